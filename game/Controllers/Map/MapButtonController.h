/*
 * Ties the button "BtnBack" to the message "ClickBtnBack" for "Map(Clone)", where
 * MapController::messages lists its handler.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class MapButtonController final : public PressScaleButton {
public:
    MapButtonController() : PressScaleButton({"Map(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
