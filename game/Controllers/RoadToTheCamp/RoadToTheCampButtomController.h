/*
 * Maps each road button's name to a message the road view handles; the strings must match the
 * template's names and the handler table.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class RoadToTheCampButtomController final : public PressScaleButton {
public:
    RoadToTheCampButtomController()
        : PressScaleButton({"RoadToTheCamp(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBackAction"},
        {"BtnManagement", "ClickBtnManagement"},
    };
};

}  // namespace camp
