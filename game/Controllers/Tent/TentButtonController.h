/*
 * Ties the tent view's back button to its message through a one-row table handed to the base
 * class.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class TentButtonController final : public PressScaleButton {
public:
    TentButtonController() : PressScaleButton({"Tent(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
