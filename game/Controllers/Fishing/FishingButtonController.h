/*
 * Gives the shared button base the fishing view's name and its button-to-click pairs.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class FishingButtonController final : public PressScaleButton {
public:
    FishingButtonController() : PressScaleButton({"Fishing(Clone)", kTable, Lookup::BeforeFirstFrame}) {}

private:
    // Static, since the base constructor takes it before this class's own members exist.
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
        {"BtnHidePanel", "ClickBtnHidePanel"},
    };
};

}  // namespace camp
