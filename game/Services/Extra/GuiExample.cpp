/*
 * Draws a column of test buttons from a table that pairs each label with a member function, and
 * runs the handler of the button clicked. The handlers fetch the service anew on each click
 * instead of keeping a pointer to it. The rating is logged straight from the return value, whereas
 * popup and camera answers come back through callbacks that hold a Ref to the panel. onStart has
 * to run before the first onGui, since the button size is 0 until then.
 */
#include "game/Services/Extra/GuiExample.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "game/Services/Extra/MarnExtra.h"

namespace Marn::Extra {

namespace {

// The screen in buttons: a third wide, a ninth high.
constexpr int kColumns = 3;
constexpr int kRows = 9;

Platforms::IMarnExtra* Service() {
    return MarnExtra::getInstance();
}

}  // namespace

struct GuiExample::Button {
    const char* label;
    void (GuiExample::*click)();  // nullptr: the button does nothing
};

void GuiExample::onStart() {
    // Fractions of a pixel are dropped: a 1000 by 500 screen gives buttons of 333 by 55.
    m_width = scene().screen().width() / kColumns;
    m_height = scene().screen().height() / kRows;
    MarnExtra::Init();
}

void GuiExample::onGui(engine::Gui& gui) {
    // The index of an entry sets its height on the screen, so the blank eighth one keeps TryQuit
    // in the ninth row: with buttons 55 high it starts at 8 * 55 = 440. Fewer than kRows entries
    // would still compile and leave rows with a null label.
    static constexpr std::array<Button, kRows> kButtons{{
        {"GetRateValue", &GuiExample::ClickGetRateValue},
        {"ShowRate", &GuiExample::ClickShowRate},
        {"Site", &GuiExample::ClickSite},
        {"MoreGames", &GuiExample::ClickMoreGames},
        {"Toast", &GuiExample::ClickToast},
        {"Popups _3", &GuiExample::ClickPopups},
        {"RP_Camera", &GuiExample::ClickCamera},
        {"", nullptr},
        {"TryQuit", &GuiExample::ClickTryQuit},
    }};
    const auto w = static_cast<float>(m_width);
    const auto h = static_cast<float>(m_height);
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
        const Button& b = kButtons[k];
        // The button call stands first so that the blank row is drawn too; with the null test in
        // front it would be skipped.
        if (gui.button(b.label, {0, static_cast<float>(k) * h, w, h}) && b.click != nullptr) {
            (this->*b.click)();
        }
    }
}

std::string GuiExample::PopupsLine(EButtonResponse _eButtonResponse) {
    // Stays null for a number outside the enum, which turns into the empty line that ClickPopups
    // does not log.
    const char* name = nullptr;
    switch (_eButtonResponse) {
        case EButtonResponse::YES:
            name = "Yes";
            break;
        case EButtonResponse::NO:
            name = "Cancel";
            break;
        case EButtonResponse::LAITER:
            name = "Latter";
            break;
        case EButtonResponse::ESC:
            name = "Esc";
            break;
    }
    return name != nullptr ? std::string("OnPopupsShow pressed the button \"") + name + "\"" : std::string();
}

// Falls back to digits when Name knows no spelling: 1 ends in "_NO", while 7 ends in "7".
std::string GuiExample::CameraLine(EButtonResponse _eButtonResponse) {
    const std::string_view name = Name(_eButtonResponse);
    return "OnCheckPermissionCamera: " +
           (name.empty() ? std::to_string(static_cast<int>(_eButtonResponse)) : std::string(name));
}

void GuiExample::ClickGetRateValue() {
    if (Platforms::IMarnExtra* extra = Service()) {
        const int value = extra->GetRateValue();
        engine::log::error("GetRateValue: " + std::to_string(value));
    }
}

void GuiExample::ClickShowRate() {
    if (Platforms::IMarnExtra* extra = Service()) {
        // With no callback given, the panel logs nothing about the rating chosen.
        extra->ShowRate(nullptr);
    }
}

void GuiExample::ClickSite() {
    if (Platforms::IMarnExtra* extra = Service()) {
        extra->ShowSite();
    }
}

void GuiExample::ClickMoreGames() {
    if (Platforms::IMarnExtra* extra = Service()) {
        extra->ShowMoreGames();
    }
}

void GuiExample::ClickToast() {
    if (Platforms::IMarnExtra* extra = Service()) {
        extra->ShowToastShort("Toast test");
    }
}

void GuiExample::ClickPopups() {
    if (Platforms::IMarnExtra* extra = Service()) {
        // Five texts select the overload with three buttons: title and message, then the yes, no
        // and later labels.
        extra->PopupsShow(
            [panel = engine::Ref<GuiExample>(*this)](EButtonResponse r) {
                if (const std::string line = PopupsLine(r); panel && !line.empty()) {
                    engine::log::error(line);
                }
            },
            "title", "mess", "ok", "cancel", "laiter");
    }
}

void GuiExample::ClickCamera() {
    if (Platforms::IMarnExtra* extra = Service()) {
        // The answer can come after the panel's scene has gone, so the callback holds a Ref it can
        // test, not a bare this.
        extra->CheckPermissionCamera([panel = engine::Ref<GuiExample>(*this)](EButtonResponse r) {
            if (panel) {
                engine::log::error(CameraLine(r));
            }
        });
    }
}

void GuiExample::ClickTryQuit() {
    if (Platforms::IMarnExtra* extra = Service()) {
        extra->AppTryQuit();
    }
}

}  // namespace Marn::Extra
