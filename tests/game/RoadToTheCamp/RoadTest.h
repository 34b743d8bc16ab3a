#pragma once
// The road trip on the whole game: opened through the shell as the bus boarding view opens it,
// with helpers to look at the road, the bus and the sounds.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/Controllers/RoadToTheCamp/BusController.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"
#include "support/GameTest.h"

namespace camp::testing {

inline constexpr float kTopLane = 0.318f;
inline constexpr float kBottomLane = -0.021f;
inline constexpr std::string_view kRoad = "RoadToTheCamp(Clone)";
inline constexpr std::string_view kViewSource = "Main/RoadToTheCamp(Clone)";
inline constexpr std::string_view kBusSource = "Main/RoadToTheCamp(Clone)/Bus";

class RoadTest : public GameTest {
protected:
    // Opens the road from the menu and runs until it exists (its creation frame).
    RoadToTheCampController& openRoad() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::RoadToTheCamp);
        EXPECT_GE(driver.runUntil([&] { return find(kRoad) != nullptr; }), 0);
        return road();
    }
    // The same, then runs until the shell's tap blocker is off again.
    RoadToTheCampController& openRoadForTaps() {
        openRoad();
        waitForTaps();
        return road();
    }
    void waitForTaps() {
        EXPECT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);
    }
    // A new trip, up to the frame in which the finger shows.
    void waitForFinger() {
        EXPECT_GE(driver.runUntil([&] { return get("FingerHint").activeSelf(); }, 3), 0);
    }
    // A tap on a button acts two frames later: the release, then the end of its growing.
    void tapButton(std::string_view name) {
        ASSERT_TRUE(driver.tap(name)) << name;
        driver.frames(2);
    }

    RoadToTheCampController& road() { return *get(kRoad).getComponent<RoadToTheCampController>(); }
    BusController& bus() { return *road().busController; }
    engine::Transform& busTransform() { return bus().transform(); }
    float busY() { return busTransform().position().y; }
    // Where the template parks the bus along the road: its lane marks stand at its x.
    float busHomeX() { return bus().BusButtomPosition->position().x; }
    // The front end of the bus's contact strip.
    float busFront() {
        const auto& strip = *busTransform().gameObject().getComponent<engine::BoxCollider2D>();
        return busTransform().position().x + strip.offset().x + strip.size().x / 2;
    }
    engine::Transform& map() { return *road().Map; }
    float mapX() { return map().position().x; }
    engine::Transform& placedObstacles() { return map().child(0); }

    // Index into the sound log, for "since now" questions.
    std::size_t mark() const { return driver.sounds().size(); }
    // Starts of that clip on that object since the mark.
    int starts(std::string_view object, std::string_view clip, std::size_t since = 0) const {
        const auto window = driver.sounds().since(since);
        return static_cast<int>(std::count_if(window.begin(), window.end(), [&](const engine::SoundEvent& e) {
            return e.kind == engine::SoundEvent::Kind::Start && e.object == object && e.clip == clip;
        }));
    }
    bool anyStart(std::string_view clip, std::size_t since = 0) const {
        const std::vector<std::string> started = driver.clipsStarted(since);
        return std::find(started.begin(), started.end(), clip) != started.end();
    }
    bool finishSoundSince(std::size_t since) const {
        const std::vector<std::string> started = driver.clipsStarted(since);
        return std::any_of(started.begin(), started.end(),
                           [](const std::string& c) { return c.rfind("FinishSound", 0) == 0; });
    }
    // Runs until the bus hits something and the view hears of it.
    int rideUntilCrash(double maxSeconds = 40) {
        const std::size_t since = mark();
        return driver.runUntil([&] { return starts(kViewSource, "CollisionSound", since) > 0; }, maxSeconds);
    }
    void setRepairs(bool motor, bool wheel) {
        GameCore::isRefurbishedMotor = motor;
        GameCore::isRefurbishedWheel = wheel;
        GameCore::IsRepairedBus = motor || wheel;
    }
};

}  // namespace camp::testing
