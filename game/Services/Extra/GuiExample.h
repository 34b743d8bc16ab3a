#pragma once
// The extras test panel: one column of nine buttons at the screen's left edge, over the test
// scene, each calling the extras service on a completed click; what comes back is logged.
// Nothing in the game refers to it.
//
// - When it starts, a button is a third of the screen wide and a ninth high (whole pixels,
//   kept when the screen changes later), and its own MarnExtra::Init makes the service.
// - Every button goes through MarnExtra::getInstance: without the service it does nothing.
// - The popup and camera answers are logged only while the panel lives: an answer after its
//   scene has gone is skipped.

#include <string>

#include "engine/gui/gui.h"
#include "game/Services/Extra/Common/Enums.h"

namespace Marn::Extra {

class GuiExample final : public engine::GuiBehaviour {
public:
    // One button's size in pixels.
    int m_width = 0;
    int m_height = 0;

    void onStart() override;
    void onGui(engine::Gui& gui) override;

    // What the handlers log: `OnPopupsShow pressed the button "Yes"` (Cancel, Latter, Esc; ""
    // for a number that names no button), "OnCheckPermissionCamera: _YES" (or the number).
    static std::string PopupsLine(EButtonResponse _eButtonResponse);
    static std::string CameraLine(EButtonResponse _eButtonResponse);

private:
    struct Button;

    void ClickGetRateValue();
    void ClickShowRate();
    void ClickSite();
    void ClickMoreGames();
    void ClickToast();
    void ClickPopups();
    void ClickCamera();
    void ClickTryQuit();
};

}  // namespace Marn::Extra
