/*
 * Ties the name "BtnBack" to the view's "ClickBtnBack" message, leaving the press and the lookup
 * to PressScaleButton.
 */
#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

class HideAndSeekButtonController final : public PressScaleButton {
public:
    HideAndSeekButtonController()
        : PressScaleButton({"HideAndSeek(Clone)", kTable, Lookup::BeforeFirstFrame}) {}

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
    };
};

}  // namespace camp
