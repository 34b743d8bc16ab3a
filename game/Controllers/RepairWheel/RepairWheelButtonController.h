/*
 * Sets up a PressScaleButton whose one table entry pairs the button BtnBack with ClickBtnBack,
 * aimed at the object "RepairWheel(Clone)".
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class RepairWheelButtonController final : public PressScaleButton {
public:
    RepairWheelButtonController() : PressScaleButton({"RepairWheel(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
