#pragma once
// The engine repair view on the whole game, opened through the shell as the road trip opens it,
// with helpers that play its phases the way a child does and read what it played.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RepairMotorPlay.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/Controllers/RepairMotor/BrokenDetailController.h"
#include "game/Controllers/RepairMotor/HandController.h"
#include "game/Controllers/RepairMotor/HoodController.h"
#include "game/Controllers/RepairMotor/NewDetailController.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"
#include "support/GameTest.h"

namespace camp::testing {

class RepairMotorTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/RepairMotor(Clone)";

    RepairMotorTest() = default;
    explicit RepairMotorTest(engine::testing::DriverOptions options) : GameTest(options) {}

    // Asks the shell for the view, as the road trip does, and runs until it is made; its set-up
    // runs in the next frame.
    RepairMotorController& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::RepairMotor);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }), 0);
        madeAt = scene().frame();
        return view();
    }
    // The same, then until the shell's tap blocker is off.
    RepairMotorController& OpenViewForTaps() {
        OpenView();
        EXPECT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);
        return view();
    }

    RepairMotorController& view() { return *get(kView).getComponent<RepairMotorController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    motor::HoodController& hood() { return *view().Hood; }
    motor::HandController& hand() { return *view().Hand; }
    engine::Transform& panel() { return *view().PanelFormNewItems; }
    engine::Transform& lock() { return *view().Lock; }
    engine::Transform& key() { return lock().child(0); }
    engine::PolygonCollider2D* hoodCollider() { return play.hoodCollider(); }

    std::vector<motor::RepairMotorItemController*> brokenSlots() { return play.brokenSlots(); }
    motor::BrokenDetailController& part(motor::RepairMotorItemController& slot) {
        return *slot.DetailBroken->getComponent<motor::BrokenDetailController>();
    }
    std::string partPath(motor::RepairMotorItemController& slot) { return slot.DetailBroken->path(); }
    motor::NewDetailController& spareFor(motor::RepairMotorItemController& slot) {
        motor::NewDetailController* spare = play.spareFor(slot);
        if (spare == nullptr) {
            throw std::runtime_error("no spare for " + slot.GetTargetName());
        }
        return *spare;
    }

    void OpenHood() { ASSERT_TRUE(play.OpenHood()); }
    // Presses the slot's broken part and holds it: the press reaches the view in the next frame.
    void PressPart(motor::RepairMotorItemController& slot) {
        ASSERT_TRUE(driver.press(partPath(slot)));
        driver.frames(1);
    }
    void HandOver(motor::RepairMotorItemController& slot) { ASSERT_TRUE(play.HandOver(slot)); }
    void HandOverAll() {
        for (motor::RepairMotorItemController* slot : brokenSlots()) {
            HandOver(*slot);
        }
    }
    void WaitForPanel() { ASSERT_TRUE(play.WaitForPanel()); }
    void Fit(motor::RepairMotorItemController& slot) { ASSERT_TRUE(play.Fit(slot)); }
    // From a fresh view to the closed hood with the lock sliding in.
    void RepairUntilTheLock() {
        OpenHood();
        ASSERT_TRUE(play.RepairTheEngine());
    }
    void TurnTheKey() { ASSERT_TRUE(play.TurnTheKey()); }

    // Index into the sound log, for "since now" questions.
    std::size_t mark() const { return driver.sounds().size(); }
    // The clips the view started since the mark, in order.
    std::vector<std::string> ViewClips(std::size_t since = 0) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == kView) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }
    int Starts(std::string_view clip, std::size_t since = 0) const {
        const std::vector<std::string> clips = ViewClips(since);
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // The frame of the first start of that clip on the view's source since the mark, or -1.
    std::int64_t StartOf(std::string_view clip, std::size_t since = 0) const {
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == kView &&
                log[i].clip == clip) {
                return log[i].frame;
            }
        }
        return -1;
    }
    static bool IsSparkle(std::string_view clip) { return clip.rfind("MagicSound", 0) == 0; }

    RepairMotorPlay play{driver};
    std::int64_t madeAt = 0;  // the frame the view was made in
};

}  // namespace camp::testing
