#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

// Also on the family members: a press on an object tagged "Character" does not shrink it,
// but its release still grows it toward 1 and acts.
class WePutInTheCarButtonsConrtoller final : public PressScaleButton {
public:
    WePutInTheCarButtonsConrtoller()
        : PressScaleButton({"WePutInTheCar(Clone)", kTable, Lookup::AtCreation}) {}

protected:
    bool TakesPress() override { return !gameObject().compareTag("Character"); }

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBackToMainMenuAction"},
        {"Father", "ClickOnFather"},
        {"Mother", "ClickOnMather"},
        {"Panda", "ClickOnSon"},
    };
};

}  // namespace camp
