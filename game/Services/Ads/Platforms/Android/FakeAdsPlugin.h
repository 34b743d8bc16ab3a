#pragma once
// The maker's ads plugin as the fake plays it, on the desktop and in tests
// (engine/platform/fake_plugin.h): its two classes at the protocol's signatures, the registry
// that "getInstance" hands out, and "Starting" answered by "OnStarting" on the client proxy
// from a worker thread. Every other request answers its type's zero: "BannerGetHeight" 0,
// "InterstitialShow" false, "RewardGetTimeToShowing" 0. Nothing else is ever reported.

#include "engine/platform/fake_plugin.h"

namespace engine {
class Platform;
}

namespace Marn::Ads::Platforms::Android {

void DefineFakeAdsPlugin(engine::Platform& platform);

// From now on "Starting" is answered at that timing, in place of what it was.
void AnswerStartingWith(engine::FakePlugin& fake, engine::ReactionTiming timing);

}  // namespace Marn::Ads::Platforms::Android
