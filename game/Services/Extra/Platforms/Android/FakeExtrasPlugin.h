#pragma once
// The maker's extras plugin as the fake plays it, on the desktop and in tests
// (engine/platform/fake_plugin.h): "com.marn.extras.MarnExtra" at the protocol's signatures.
// "GetRateValue" answers 0. The rate dialog, a popup, the camera check and the quit dialog are
// each answered 0 on the client proxy, from a worker thread: so on the desktop a rating of 0
// opens no store page, and the menu's exit button quits. The permission requests and toasts
// are never answered.

#include "engine/platform/fake_plugin.h"

namespace Marn::Extra::Platforms::Android {

void DefineFakeExtrasPlugin(engine::FakePlugin& fake);

// From now on the four dialogs are answered at that timing, in place of what they were.
void AnswerExtrasWith(engine::FakePlugin& fake, engine::ReactionTiming timing);
// From now on they are never answered (the test answers them itself).
void StopAnsweringExtras(engine::FakePlugin& fake);

}  // namespace Marn::Extra::Platforms::Android
