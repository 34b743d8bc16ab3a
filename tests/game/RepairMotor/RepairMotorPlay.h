#pragma once
// Playing the engine repair view the way a child does, on the headless driver: for its own
// tests and for the trip's, which pass through it. Each step returns false when what it waits
// for does not come.

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RepairMotor/HandController.h"
#include "game/Controllers/RepairMotor/HoodController.h"
#include "game/Controllers/RepairMotor/NewDetailController.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"

namespace camp::testing {

class RepairMotorPlay {
public:
    static constexpr std::string_view kView = "Main/RepairMotor(Clone)";

    explicit RepairMotorPlay(engine::testing::Driver& driver) : driver_(&driver) {}

    RepairMotorController& view() const { return *driver_->get(kView).getComponent<RepairMotorController>(); }
    engine::PolygonCollider2D* hoodCollider() const {
        return view().Hood->gameObject().getComponent<engine::PolygonCollider2D>();
    }
    engine::Transform& panel() const { return *view().PanelFormNewItems; }
    std::vector<motor::RepairMotorItemController*> brokenSlots() const {
        std::vector<motor::RepairMotorItemController*> out;
        for (const auto& slot : view().RepairMotorItemControllers) {
            if (slot && slot->IsBroken) {
                out.push_back(slot.get());
            }
        }
        return out;
    }
    // The spare whose target is that slot's outline, or nullptr.
    motor::NewDetailController* spareFor(const motor::RepairMotorItemController& slot) const {
        for (const auto& spare : view().NewItems) {
            if (spare && spare->TargetName == slot.GetTargetName()) {
                return spare.get();
            }
        }
        return nullptr;
    }

    // Until the view exists and the shell's tap blocker is off.
    bool WaitForTaps(double seconds = 10) {
        const auto* shell = driver_->get("Main").getComponent<MainController>();
        return driver_->runUntil(
                   [&] {
                       return driver_->find(kView) != nullptr &&
                              !shell->BackgroundBlackBoxCollider->isEnabled();
                   },
                   seconds) >= 0;
    }
    // Taps the hood and runs until it has opened.
    bool OpenHood() {
        return driver_->tap("Hood") && driver_->runUntil([&] { return hoodCollider() == nullptr; }, 3) >= 0;
    }
    // Drags the slot's broken part onto the hand's palm once it is in, and lets go.
    bool HandOver(const motor::RepairMotorItemController& slot) {
        if (!driver_->drag(slot.DetailBroken->path(), view().Hand->handFinishPosition.xy(), 36)) {
            return false;
        }
        driver_->frames(1);
        return true;
    }
    // Until the panel has come down.
    bool WaitForPanel() {
        return driver_->runUntil([&] { return std::abs(panel().position().y - 0.65f) < 1e-5f; }, 2) >= 0;
    }
    // Drags the slot's spare onto its outline and lets go; the fit happens in the next frame.
    bool Fit(const motor::RepairMotorItemController& slot) {
        const motor::NewDetailController* spare = spareFor(slot);
        if (spare == nullptr ||
            !driver_->drag(spare->gameObject().path(), slot.Shadow->transform().position().xy(), 20)) {
            return false;
        }
        driver_->frames(1);
        return true;
    }
    // From the open hood to the closed one, with the lock about to slide in.
    bool RepairTheEngine() {
        const std::vector<motor::RepairMotorItemController*> slots = brokenSlots();
        for (const motor::RepairMotorItemController* slot : slots) {
            if (!HandOver(*slot)) {
                return false;
            }
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!WaitForPanel() || !Fit(*slots[i])) {
                return false;
            }
        }
        return driver_->runUntil([&] { return hoodCollider() != nullptr; }, 3) >= 0;
    }
    // Gives the lock the time to slide in (two thirds of a second), then taps the key and runs
    // until the button has grown back and acted.
    bool TurnTheKey() {
        driver_->seconds(1);
        return driver_->tap("Key") && driver_->runUntil([&] { return view().isClickedKey; }, 1) >= 0;
    }
    // The whole repair, from the view's making to the key.
    bool PlayThrough() { return WaitForTaps() && OpenHood() && RepairTheEngine() && TurnTheKey(); }

private:
    engine::testing::Driver* driver_;
};

}  // namespace camp::testing
