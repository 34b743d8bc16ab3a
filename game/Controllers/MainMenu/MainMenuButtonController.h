/*
 * Ties the names of the menu's four buttons to messages; each message name must match one in
 * MainMenuController's handler table.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class MainMenuButtonController final : public PressScaleButton {
public:
    MainMenuButtonController() : PressScaleButton({"MainMenu", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnPlay", "ClickBtnGoToGameAction"},
        {"BtnExit", "ClickBtnExit"},
        {"BtnRate", "ClickBtnRate"},
        {"BtnMarn", "ClickBtnMarn"},
    };
};

}  // namespace camp
