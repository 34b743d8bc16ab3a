#pragma once

#include "engine/physics/collider.h"
#include "game/Controllers/PressScaleButton.h"

namespace camp {

// The kite view's buttons shrink at 15 and grow at 5 per second; "BtnArrow" takes one press only.
class KiteButtonController final : public PressScaleButton {
public:
    KiteButtonController() : PressScaleButton({"Kite(Clone)", kTable, Lookup::AtCreation, 15, 5}) {}

protected:
    void OnPressed() override {
        if (gameObject().name() == "BtnArrow") {
            if (auto* collider = gameObject().getComponent<engine::Collider2D>()) {
                collider->setEnabled(false);
            }
        }
    }

private:
    static constexpr ButtonAction kTable[] = {
        {"BtnBack", "ClickBtnBack"},
        {"BtnArrow", "ClickBtnArrow"},
    };
};

}  // namespace camp
