/*
 * Ties the barbecue view's back button to the ClickBtnBack message by a one-row table handed to
 * PressScaleButton.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class BBQButtonController final : public PressScaleButton {
public:
    BBQButtonController() : PressScaleButton({"BBQ(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
