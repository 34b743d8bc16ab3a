/*
 * Ties the back button's name to ClickBtnBack, a message that ButterfliesController lists in its
 * handler table under the same spelling.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class ButterfliesButtonController final : public PressScaleButton {
public:
    ButterfliesButtonController() : PressScaleButton({"Butterflies(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
