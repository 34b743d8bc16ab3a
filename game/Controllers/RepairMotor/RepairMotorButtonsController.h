/*
 * Ties the repair view's back button and key, by object name, to the messages sent to the view
 * object, looked up at creation.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"
#include "game/Controllers/RepairMotor/RepairMotorMessages.h"

namespace camp {

class RepairMotorButtonsController final : public PressScaleButton {
public:
    RepairMotorButtonsController() : PressScaleButton({motor::kViewObject, kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", motor::kClickBtnBackAction},
        {"Key", motor::kClickKey},
    };
};

}  // namespace camp
