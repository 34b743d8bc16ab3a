#pragma once
// The game's way into the extras service: MarnExtra makes it from the template "_MarnExtra",
// hands it out, and carries out the quit dialog's answer. The logo splash makes it when the ads
// plugin reports its start; the extras test panel in the test scene.
//
// - Init returns true only for the call that made the service, and getInstance is set once it
//   has returned. A later Init returns false and does nothing else.
// - Init makes the "_MarnExtra" object (kept across scene loads), takes the extras platform
//   (Extra::InitLocal), which makes the plugin's extras object at its first use, and logs
//   "Create _MarnExtra ...".
// - Without the template, or with one whose component is not a MarnExtra, Init logs an error,
//   returns false and getInstance stays empty.
// - The quit answer yes tells the ads plugin that the app quits (without an ads service a
//   warning says it cannot), then quits; any other answer logs the error
//   "pressed the button Continue" and the game goes on.

#include "engine/scene/ref.h"
#include "game/Services/Extra/Extra.h"
#include "game/Services/Extra/Platforms/IOnMarnExtra.h"

namespace Marn::Extra {

class MarnExtra final : public Extra, public Platforms::IOnMarnExtra {
public:
    std::string_view typeName() const override { return "MarnExtra"; }

    static bool Init();
    // The extras service, or nullptr before the first Init.
    static Platforms::IMarnExtra* getInstance() { return mi_marnExtra.get(); }

    void OnAppTryQuit(EButtonResponse _eButtonResponse) override;

    static void ResetForTests() { mi_marnExtra = nullptr; }

private:
    static inline engine::Ref<MarnExtra> mi_marnExtra;
};

}  // namespace Marn::Extra
