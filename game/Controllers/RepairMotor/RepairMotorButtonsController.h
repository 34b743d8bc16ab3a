#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class RepairMotorButtonsController final : public PressScaleButton {
public:
    RepairMotorButtonsController() : PressScaleButton({"RepairMotor(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBackAction"},
        {"Key", "ClickKey"},
    };
};

}  // namespace camp
