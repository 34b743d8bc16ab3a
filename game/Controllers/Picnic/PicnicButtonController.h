/*
 * Ties the picnic view's back button to the ClickBtnBack message, with a one-row table handed to
 * the base class.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class PicnicButtonController final : public PressScaleButton {
public:
    PicnicButtonController() : PressScaleButton({"Picnic(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
