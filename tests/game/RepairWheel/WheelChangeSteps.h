#pragma once
// The wheel change played like a child plays it, step by step, on the headless driver: used by
// the view's tests, the whole-trip test and the frame benchmark.

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/scene/game_object.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RepairWheel/RepairWheelController.h"

namespace camp::testing {

class WheelChangeSteps {
public:
    static constexpr std::string_view kView = "Main/RepairWheel(Clone)";
    // Where the wrench sits from the finger that drags it, and a panel bolt.
    static constexpr engine::Vector2 kWrenchFromFinger{-0.5f, 0};
    static constexpr engine::Vector2 kBoltFromFinger{-0.13f, 0.17f};

    explicit WheelChangeSteps(engine::testing::Driver& driver) : driver_(&driver) {}

    bool IsOpen() const { return driver_->find(kView) != nullptr; }
    RepairWheelController& view() const { return *driver_->get(kView).getComponent<RepairWheelController>(); }
    engine::GameObject& inView(std::string_view path) const {
        return driver_->get(std::string(kView) + "/" + std::string(path));
    }
    engine::Vector3 boltPosition(int i) const {
        return view().BoldsInWheel.at(static_cast<std::size_t>(i))->transform().position();
    }

    // Holds the rotating arrows and moves the finger on them for that many frames, one step a
    // frame, then lets go (the release reaches the game in the next frame that runs).
    bool TurnArrows(int movingFrames, const std::function<void()>& eachFrame = {}) {
        const auto at = driver_->aimPoint("Arrows");
        if (!at) {
            return false;
        }
        driver_->press(*at);
        driver_->frames(1);
        for (int i = 1; i <= movingFrames; ++i) {
            const float a = 0.3f * static_cast<float>(i);
            driver_->move({at->x + 0.05f * std::cos(a), at->y + 0.05f * std::sin(a)});
            driver_->frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
        driver_->release();
        return true;
    }

    // The wrench may be dragged: its flag is up and its collider on (a flight may raise the flag
    // while the wrench is still on its way home).
    bool WrenchIsReady() const {
        const RepairWheelController& v = view();
        return v.isCanMovingWrench && v.WrenchCollider && v.WrenchCollider->isActiveCollider();
    }

    // Drags the wrench so that its ring ends on that point.
    bool DragWrenchTo(engine::Vector2 ring, int frames = 20) {
        return driver_->drag("WrenchIcon", ring - kWrenchFromFinger, frames);
    }
    // Drags the first active panel bolt so that it ends on that point.
    bool DragPanelBoltTo(engine::Vector2 at, int frames = 20) {
        return driver_->drag("PlaceForBold", at - kBoltFromFinger, frames);
    }

    // --- phases, each run until the view waits for the next input
    // The icon takes its tap once the panel is in and the shell's tap blocker is off.
    bool WaitForJackIcon() {
        const MainController& shell = *driver_->get("Main").getComponent<MainController>();
        return Until(
            [&] { return view().isCanClicekdJackIcon && !shell.BackgroundBlackBoxCollider->isEnabled(); }, 5);
    }
    bool BringTheJack() {
        return WaitForJackIcon() && driver_->tap("JackIcon") &&
               Until([&] { return view().isRaiseJack && view().isArrowRotatitngMoving; }, 5);
    }
    bool RaiseTheBus() {
        return BringTheJack() && TurnArrows(130) &&
               Until([&] { return view().isCanClickedWrechIcon && view().isClickOnInstumentPanel; }, 5);
    }
    // Up to the wrench's tap: the wrench is in use and the bolt panel is in.
    bool TakeTheWrench() {
        return RaiseTheBus() && driver_->tap("WrenchIcon") &&
               Until([&] { return driver_->get("WrenchIcon").tag() == "WrenchAndArrow"; }, 5) &&
               driver_->tap("WrenchIcon") && Until([&] { return WrenchIsReady(); }, 5);
    }
    // One bolt: the wrench dropped on it, the arrows turned until it is out and has landed.
    bool UnscrewBolt(int i) {
        const int landed = view().countBoldcollected;
        return Until([&] { return WrenchIsReady(); }, 5) && DragWrenchTo(boltPosition(i).xy()) &&
               Until([&] { return view().IsWrenchIsTriggered && view().isArrowRotatitngMoving; }, 5) &&
               TurnArrows(180) && Until([&] { return view().countBoldcollected == landed + 1; }, 5);
    }
    bool UnscrewAllBolts() {
        for (int i = 0; i < 4; ++i) {
            if (!UnscrewBolt(i)) {
                return false;
            }
        }
        return true;
    }
    bool ChangeTheWheel() {
        return driver_->tap("Wheel") && Until([&] { return view().isCanClickedBoldsInPanel; }, 5) &&
               Until([&] { return view().IsCanMovingFreeBold; }, 3);
    }
    bool PutTheBoltsBack() {
        for (int i = 0; i < 4; ++i) {
            if (!Until([&] { return driver_->findPressable("PlaceForBold") != nullptr; }, 3) ||
                !DragPanelBoltTo(boltPosition(i).xy())) {
                return false;
            }
            driver_->frames(1);
        }
        return Until([&] { return WrenchIsReady(); }, 5);
    }
    bool TightenBolt(int i) {
        const engine::Vector3 bolt = boltPosition(i);
        return Until([&] { return WrenchIsReady(); }, 5) && DragWrenchTo({bolt.x + 0.25f, bolt.y}) &&
               Until([&] { return view().IsWrenchIsTriggered && view().isArrowRotatitngMoving; }, 5) &&
               TurnArrows(180) &&
               Until([&] { return view().countWrech == 0 && !view().IsWrenchIsTriggered; }, 5);
    }
    bool TightenAllBolts() {
        for (int i = 0; i < 4; ++i) {
            if (!TightenBolt(i)) {
                return false;
            }
        }
        return Until([&] { return view().IsLoveringJack && view().isArrowRotatitngMoving; }, 5);
    }
    bool LowerTheBus() { return TurnArrows(130); }

    // The whole view, from its creation to the hand-over to the road.
    bool PlayThrough() {
        return TakeTheWrench() && UnscrewAllBolts() && ChangeTheWheel() && PutTheBoltsBack() &&
               TightenAllBolts() && LowerTheBus();
    }

    template <class Pred>
    bool Until(Pred pred, double seconds) {
        return driver_->runUntil(pred, seconds) >= 0;
    }

private:
    engine::testing::Driver* driver_;
};

}  // namespace camp::testing
