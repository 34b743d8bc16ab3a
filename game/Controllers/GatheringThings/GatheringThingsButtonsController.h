/*
 * Ties the BtnBack object to the message name that GatheringThingsController::messages() lists for
 * leaving the view; the two strings must match.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class GatheringThingsButtonsController final : public PressScaleButton {
public:
    GatheringThingsButtonsController()
        : PressScaleButton({"GatheringThings(Clone)", kTable, Lookup::AtCreation}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBackToMainMenuOfGatheringThingsViewAction"},
    };
};

}  // namespace camp
