#include "FishingFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using CastTest = testing::FishingTest;

// Which way a cast goes: right when the tap lies right of the line's start, else left, also
// straight below it. The line's start then leaves the rod toward the home point at 2 units a
// second to the right and 1.5 to the left.
struct DirectionCase {
    const char* name;
    float dx;  // the tap's x from the rod's tip
    float startSpeed;
};

class CastDirectionTest : public testing::FishingTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(CastDirectionTest, TheLinesStartLeavesTheRodAsFastAsItsSideSays) {
    const DirectionCase& c = GetParam();
    PlayToTheWater();
    ParkTheFish();
    FishingController& v = view();
    const Vector3 tip = rod().position();
    const Vector3 home = v.RodPoint();
    const Vector3 hookAt = hook().position();
    v.ThrowheFishingRod({tip.x + c.dx, -0.5f, -10});
    EXPECT_TRUE(IsLineShown());
    EXPECT_NEAR(Vector3::distance(line().position(0), tip), c.startSpeed / 60, 1e-5);
    EXPECT_LT(Vector3::distance(line().position(0), home), Vector3::distance(tip, home));
    // The line's end starts 2 deeper than the hook and moves 2 units a second, depth included.
    const Vector3 end0{hookAt.x, hookAt.y, hookAt.z - 2};
    EXPECT_NEAR(Vector3::distance(line().position(1), end0), 2.0f / 60, 1e-5);
    EXPECT_EQ(hook().position(), (Vector3{line().position(1).x, line().position(1).y, -3}));
}

INSTANTIATE_TEST_SUITE_P(Sides, CastDirectionTest,
                         ::testing::Values(DirectionCase{"Right", 0.8f, 2},
                                           DirectionCase{"Left", -0.8f, 1.5f},
                                           DirectionCase{"StraightBelow", 0, 1.5f}),
                         [](const auto& row) { return std::string(row.param.name); });

// The hook follows the line's end out to the tapped point and back; home, the hook rests on
// the rod point and the line hides.
TEST_F(CastTest, TheLineRunsOutToTheTapAndBackAndTheHookComesHome) {
    PlayToTheWater();
    ParkTheFish();
    FishingController& v = view();
    // The cast starts before this frame's bobbing step: its home is the rod point now.
    const Vector3 home = v.RodPoint();
    TapWater(kWaterRight);
    EXPECT_FALSE(TakesTaps()) << "one cast at a time";
    bool reached = false;
    ASSERT_GE(driver.runUntil(
                  [&] {
                      reached = reached || line().position(1).xy() == kWaterRight;
                      if (IsLineShown()) {
                          EXPECT_EQ(hook().position().xy(), line().position(1).xy());
                      }
                      return !IsLineShown();
                  },
                  6),
              0);
    EXPECT_TRUE(reached);
    // Put there in the last frame; the ship has bobbed a step since.
    EXPECT_LT(Vector3::distance(hook().position(), home), 1e-3f);
}

// The training cast's end starts the countdown: "3", "2", "1" a second apart, then 0.5 s, and
// the clock starts with the count at "0", "FishStartSignal" and "00:59"; the water takes taps.
TEST_F(CastTest, TheTrainingCastLeadsToTheCountdownAndTheClock) {
    PlayToTheWater();
    ParkTheFish();
    FishingController& v = view();
    EXPECT_TRUE(v.isTraining);
    TapWater(kWaterRight);
    WaitForTheLine();
    EXPECT_FALSE(v.isTraining);
    EXPECT_FALSE(TakesTaps()) << "not during the countdown";
    engine::GameObject& countdown = v.CountdownTime->gameObject();
    ASSERT_TRUE(countdown.activeSelf());
    EXPECT_EQ(v.CountdownTime->text(), "3");
    const std::size_t since = driver.sounds().size();
    driver.seconds(1);
    EXPECT_EQ(v.CountdownTime->text(), "2");
    driver.seconds(1);
    EXPECT_EQ(v.CountdownTime->text(), "1");
    driver.seconds(1);
    EXPECT_FALSE(countdown.activeSelf());
    EXPECT_FALSE(v.GameResults->activeSelf());
    driver.seconds(0.5);
    EXPECT_TRUE(v.GameResults->activeSelf());
    EXPECT_EQ(v.CountFishCollected->text(), "0");
    EXPECT_EQ(v.TextTime->text(), "00:59");
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"FishStartSignal"});
    EXPECT_TRUE(TakesTaps());
    EXPECT_TRUE(v.IsCanFreeHook);
    EXPECT_EQ(v.TimeCount, 59);
}

// A cast with no fish gives the water back 0.1 s after the line is back.
TEST_F(CastTest, ACastWithoutACatchGivesTheWaterBackATenthOfASecondAfterTheLine) {
    PlayToTheClock();
    TapWater(kWaterLeft);
    // A second tap while the line is out goes nowhere.
    driver.frames(10);
    const Vector3 end = line().position(1);
    TapWater(kWaterRight);
    EXPECT_NE(line().position(1), end);
    EXPECT_LT(line().position(1).x, end.x + 0.01f) << "the cast to the left goes on";
    WaitForTheLine();
    const std::int64_t back = scene().frame();
    ASSERT_GE(driver.runUntil([&] { return TakesTaps(); }, 1), 0);
    EXPECT_EQ(scene().frame() - back, Frames(0.1));
}

// "00:59" at once; yellow from "00:39", red from "00:19"; "00:00" 59 s after the start and the
// end a second later. The clock never shows "00:60".
TEST_F(CastTest, TheClockCountsDownTurningYellowThenRed) {
    PlayToTheClock();
    FishingController& v = view();
    const engine::Color start = v.TextTime->color();
    const engine::Color yellow{1, 0.92f, 0.016f, 1};
    const engine::Color red{1, 0, 0, 1};
    for (int left = 59; left >= 0; --left) {
        char text[6];
        std::snprintf(text, sizeof text, "00:%02d", left);
        ASSERT_EQ(v.TextTime->text(), text);
        const engine::Color expected = left >= 40 ? start : left >= 20 ? yellow : red;
        EXPECT_EQ(v.TextTime->color(), expected) << text;
        if (left > 0) {
            driver.seconds(1);
        }
    }
    EXPECT_EQ(v.TimeCount, 0);
    EXPECT_TRUE(v.TextTime->gameObject().activeSelf()) << "the end comes a second later";
    driver.seconds(1);
    // The line's end comes in to the rod first, which takes till the ship rests a frame.
    ASSERT_GE(driver.runUntil([&] { return !v.TextTime->gameObject().activeSelf(); }, 0.9), 0);
    EXPECT_FALSE(v.ResultTime->gameObject().activeSelf());
    EXPECT_TRUE(v.GameResults->activeSelf()) << "the count stays";
}

}  // namespace
}  // namespace camp
