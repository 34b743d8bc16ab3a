#include <cmath>

#include "BoatFixture.h"

namespace camp {
namespace {

class BoatLaneChangeTest : public testing::BoatTest {
protected:
    void SetUp() override {
        UseBareCourse();
        OpenView();
        EndTheHint();  // the boat heads for the top lane
        SettleInLane();
    }
    float tilt() { return boat().transform().rotation().zDegrees(); }
    // Stopped as an obstacle stops it, so that only a completed lane change starts the lake.
    void StopTheLake() {
        view().BoatItWasCut();
        driver.frames(1);
        ASSERT_FALSE(view().isMapMoving);
    }
};

// Between the lanes at 1.4 a second, tilted 3.936 degrees for the first 0.2 s, with a sound.
TEST_F(BoatLaneChangeTest, EachSwipeMovesTheBoatOneLaneAtItsSpeedTilted) {
    ASSERT_EQ(boat().CurrentIndexPosition, 0);
    EXPECT_EQ(boatY(), 0.25f);
    struct Step {
        bool up;
        int lane;
        float y;
    };
    for (const Step step :
         {Step{false, 1, -0.16f}, Step{false, 2, -0.65f}, Step{true, 1, -0.16f}, Step{true, 0, 0.25f}}) {
        SCOPED_TRACE(step.lane);
        const std::size_t since = driver.sounds().size();
        const float from = boatY();
        driver.press(kSwipeFrom);
        driver.frames(1);
        driver.move({kSwipeFrom.x, kSwipeFrom.y + (step.up ? 0.4f : -0.4f)});
        driver.frames(1);
        // The lane counts at once; the boat has taken its first step.
        EXPECT_EQ(boat().CurrentIndexPosition, step.lane);
        EXPECT_EQ(CountOf(Effects(since), "LaneChangeSound"), 1);
        EXPECT_NEAR(tilt(), 3.936f, 1e-3);
        // The bob still drifts it in this frame.
        EXPECT_NEAR(std::abs(boatY() - from), 1.4f / 60, 0.035f / 60 + 1e-5f);
        driver.release();
        driver.frames(11);
        EXPECT_NEAR(tilt(), 3.936f, 1e-3) << "11 frames on";
        driver.frames(1);
        EXPECT_NEAR(tilt(), 0, 1e-4) << "0.2 s on";
        const int frames = static_cast<int>(std::ceil(std::abs(step.y - from) * 60 / 1.4f - 1e-4f));
        driver.frames(frames - 12);
        EXPECT_EQ(boatY(), step.y);
        driver.frames(30);
        EXPECT_EQ(boatY(), step.y) << "it stays on the lane: the bob shows no more";
    }
}

TEST_F(BoatLaneChangeTest, PastAnOuterLaneASwipeDoesNothingAndStartsNoStoppedLake) {
    StopTheLake();
    for (const bool up : {true, false}) {
        SailInto(up ? 0 : 2);
        StopTheLake();
        const std::size_t since = driver.sounds().size();
        up ? SwipeUp() : SwipeDown();
        driver.seconds(0.5);
        EXPECT_EQ(boat().CurrentIndexPosition, up ? 0 : 2);
        EXPECT_TRUE(Effects(since).empty());
        EXPECT_EQ(tilt(), 0);
        EXPECT_FALSE(view().isMapMoving);
        EXPECT_TRUE(view().IsBoatItWasCut);
    }
}

// Two quick swipes up from the bottom: the boat heads for the top at once, and the change is
// done 0.2 s after the second swipe only.
TEST_F(BoatLaneChangeTest, TwoQuickSwipesReachTheTopAndCompleteOnceAfterTheSecond) {
    SailInto(2);
    StopTheLake();
    SwipeUp();
    driver.frames(2);
    EXPECT_EQ(boat().CurrentIndexPosition, 1);
    driver.press(kSwipeFrom);
    driver.frames(1);
    driver.move({kSwipeFrom.x, kSwipeFrom.y + 0.4f});
    driver.frames(1);
    const std::int64_t second = scene().frame();
    driver.release();
    EXPECT_EQ(boat().CurrentIndexPosition, 0);
    ASSERT_GE(driver.runUntil([&] { return view().isMapMoving; }, 1), 0);
    EXPECT_EQ(scene().frame() - second, 12) << "0.2 s after the second swipe";
    ASSERT_GE(driver.runUntil([&] { return boatY() == 0.25f; }, 1), 0);
    // From -0.65 at 1.4 a second, 5 frames of them toward the middle, the rest toward the top.
    EXPECT_LT(scene().frame() - second, 40);
}

TEST_F(BoatLaneChangeTest, InsideABuoyZoneSwipesChangeNothing) {
    view().isCanChangeBoatPosition = false;
    const std::size_t since = driver.sounds().size();
    SwipeDown();
    driver.seconds(0.3);
    EXPECT_EQ(boat().CurrentIndexPosition, 0);
    EXPECT_EQ(boatY(), 0.25f);
    EXPECT_TRUE(Effects(since).empty());
}

TEST_F(BoatLaneChangeTest, ASwipeDuringALaneChangeTurnsTheBoatToTheNewLane) {
    SwipeDown();
    driver.frames(3);
    SwipeUp();
    EXPECT_EQ(boat().CurrentIndexPosition, 0);
    ASSERT_GE(driver.runUntil([&] { return boatY() == 0.25f; }, 1), 0);
    driver.seconds(0.5);
    EXPECT_EQ(boatY(), 0.25f);
    EXPECT_EQ(tilt(), 0);
}

}  // namespace
}  // namespace camp
