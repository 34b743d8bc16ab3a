/*
 * Gives PressScaleButton the table for the "Boat(Clone)" view: four button names, each with the
 * method it stands for and, for three, an argument.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class BoatButtonController final : public PressScaleButton {
public:
    BoatButtonController() : PressScaleButton({"Boat(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
        {"BtnGameTop", "ChangeBatPosition", "Top"},
        {"BtnGameMiddle", "ChangeBatPosition", "Middle"},
        {"BtnGameDown", "ChangeBatPosition", "Down"},
    };
};

}  // namespace camp
