#include <algorithm>

#include "BoatFixture.h"
#include "engine/audio/audio_source.h"

namespace camp {
namespace {

using engine::Vector3;

using BoatSailInTest = testing::BoatTest;

// The boat sails 1.44 in at 1 a second: 86 full steps and a part, so it is in place in its 87th
// frame; the lake begins to scroll in that very frame, at 1.3 a second.
TEST_F(BoatSailInTest, TheBoatSailsInAtOneUnitASecondThenTheLakeScrolls) {
    BoatController& v = OpenView();
    const float startX = boat().transform().position().x;
    driver.frames(1);
    EXPECT_NEAR(boat().transform().position().x, startX + 1.0f / 60, 1e-5);
    EXPECT_EQ(lakeX(), 0);
    ASSERT_GE(driver.runUntil([&] { return v.BoatSpeed > 0; }, 3), 0);
    EXPECT_EQ(scene().frame() - madeAt, 87) << "the start's frame included";
    EXPECT_NEAR(boat().transform().position().x, startX + 1.44f, 1e-5);
    EXPECT_FLOAT_EQ(v.BoatSpeed, 1.3f);
    EXPECT_TRUE(v.isMapMoving);
    EXPECT_NEAR(lakeX(), -1.3f / 60, 1e-6);
    const float x = boat().transform().position().x;
    driver.frames(30);
    EXPECT_NEAR(lakeX(), -1.3f * 31 / 60, 1e-4);
    EXPECT_EQ(boat().transform().position().x, x) << "the boat keeps its x";
}

TEST_F(BoatSailInTest, TheBoatBobsWhileItSailsInAndCruises) {
    OpenView();
    float lowest = 10;
    float highest = -10;
    for (int i = 0; i < 150; ++i) {
        driver.frames(1);
        lowest = std::min(lowest, boatY());
        highest = std::max(highest, boatY());
    }
    // Half a second each way at 0.035 a second.
    EXPECT_NEAR(highest - lowest, 0.035f / 2, 0.001f);
}

TEST_F(BoatSailInTest, AtTheHintLineTheLakeStopsAndTheFingerBobsWithAPrompt) {
    BoatController& v = OpenView();
    const Vector3 finger = v.FingerHint->transform().position();
    ReachTheHint();
    EXPECT_FALSE(v.isMapMoving);
    EXPECT_TRUE(v.FingerHint->activeSelf());
    EXPECT_TRUE(v.isAnimationFinger);
    EXPECT_EQ(CountOf(Effects(madeSounds), "SoundPrompts"), 1);
    const float lake = lakeX();

    // 0.25 up at a third of a unit a second (45 frames), back down, a frame's pause, and again.
    float highest = finger.y;
    float lowest = finger.y;
    int framesToTheTop = -1;
    for (int i = 0; i < 200; ++i) {
        const float y = v.FingerHint->transform().position().y;
        if (framesToTheTop < 0 && y == finger.y + 0.25f) {
            framesToTheTop = i;
        }
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        EXPECT_EQ(v.FingerHint->transform().position().x, finger.x);
        driver.frames(1);
    }
    EXPECT_NEAR(highest, finger.y + 0.25f, 1e-5);
    EXPECT_NEAR(lowest, finger.y, 1e-5);
    EXPECT_GE(framesToTheTop, 43);
    EXPECT_LE(framesToTheTop, 45);
    EXPECT_EQ(lakeX(), lake) << "the lake waits for the swipe";
    EXPECT_EQ(CountOf(Effects(madeSounds), "SoundPrompts"), 1) << "one prompt";
}

TEST_F(BoatSailInTest, SwipesBeforeTheHintDoNothing) {
    BoatController& v = OpenView();
    WaitForTaps();
    ASSERT_FALSE(v.IsHint);
    const std::size_t since = driver.sounds().size();
    SwipeUp();
    SwipeDown();
    ASSERT_GE(driver.runUntil([&] { return v.BoatSpeed > 0; }, 3), 0);
    SwipeDown();
    EXPECT_EQ(boat().CurrentIndexPosition, 1);
    EXPECT_EQ(CountOf(Effects(since), "LaneChangeSound"), 0);
    EXPECT_FALSE(v.isCanCliced);
    ReachTheHint();
    EXPECT_TRUE(v.IsHint) << "the hint still comes";
}

TEST_F(BoatSailInTest, TheFirstSwipeEndsTheHintStartsTheLakeAndChangesLane) {
    BoatController& v = OpenView();
    ReachTheHint();
    const std::size_t since = driver.sounds().size();
    SwipeDown();
    EXPECT_FALSE(v.IsHint);
    EXPECT_TRUE(v.isCanCliced);
    EXPECT_FALSE(v.isAnimationFinger);
    EXPECT_FALSE(v.FingerHint->activeSelf());
    EXPECT_TRUE(v.isMapMoving);
    EXPECT_EQ(boat().CurrentIndexPosition, 2);
    EXPECT_EQ(StartedOn(kBoat, since), std::vector<std::string>{"BoatSailsAtConstantSpeed"});
    EXPECT_TRUE(boat().Source()->loop());
    EXPECT_EQ(CountOf(Effects(since), "LaneChangeSound"), 1);
    const float lake = lakeX();
    driver.frames(10);
    EXPECT_NEAR(lakeX(), lake - 1.3f * 10 / 60, 1e-4);
}

// One scroll at a time: starting the lake while it scrolls, or stopping and starting it in one
// frame, keeps it at its one speed (two scrolls made it twice as fast).
TEST_F(BoatSailInTest, StartingTheLakeAgainWhileItScrollsKeepsItsSpeed) {
    BoatController& v = OpenView();
    ReachTheHint();
    SwipeUp();
    for (int i = 0; i < 3; ++i) {
        v.BoatInPlace();
        v.BoatItWasCut();
        v.BoatInPlace();
        const float lake = lakeX();
        driver.frames(1);
        EXPECT_NEAR(lakeX() - lake, -1.3f / 60, 1e-5) << i;
    }
    v.BoatItWasCut();
    driver.frames(1);
    v.BoatInPlace();  // a new scroll, a step at once
    const float lake = lakeX();
    driver.frames(1);
    EXPECT_NEAR(lakeX() - lake, -1.3f / 60, 1e-5);
}

// Inside a buoy zone (what the boat's contact with one does) the hint's swipe is refused.
TEST_F(BoatSailInTest, AtTheHintASwipeInsideABuoyZoneIsIgnoredAndTheHintStays) {
    BoatController& v = OpenView();
    ReachTheHint();
    v.isCanChangeBoatPosition = false;
    const std::size_t since = driver.sounds().size();
    SwipeUp();
    EXPECT_TRUE(v.IsHint);
    EXPECT_TRUE(v.FingerHint->activeSelf());
    EXPECT_FALSE(v.isMapMoving);
    EXPECT_EQ(boat().CurrentIndexPosition, 1);
    EXPECT_TRUE(Effects(since).empty());
    v.isCanChangeBoatPosition = true;
    SwipeUp();
    EXPECT_FALSE(v.IsHint);
    EXPECT_EQ(boat().CurrentIndexPosition, 0);
}

}  // namespace
}  // namespace camp
