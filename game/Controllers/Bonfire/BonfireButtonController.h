/*
 * Supplies PressScaleButton with the bonfire view's button names and their actions.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class BonfireButtonController final : public PressScaleButton {
public:
    BonfireButtonController() : PressScaleButton({"Bonfire(Clone)", kTable, Lookup::AtCreation}) {}

private:
    // Static, so the table already exists when the base constructor receives it.
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
        {"BtnNext", "ClickBtnNext"},
    };
};

}  // namespace camp
