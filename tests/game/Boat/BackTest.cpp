#include "BoatFixture.h"

namespace camp {
namespace {

class BoatBackTest : public testing::BoatTest {
protected:
    void SetUp() override {
        UseBareCourse();
        OpenView();
    }
    // A tap on the back button; its message has reached the view when this returns.
    void TapBack() {
        ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
        ASSERT_GE(driver.runUntil([&] { return view().isClickBack; }, 1), 0);
    }
};

TEST_F(BoatBackTest, BackPlaysItsSoundAndReturnsToTheKeptMap) {
    ReachTheHint();
    const std::size_t since = driver.sounds().size();
    TapBack();
    EXPECT_EQ(Effects(since), std::vector<std::string>{"BtnBack"});
    EXPECT_TRUE(shell().isChangingLevel) << "the shell's quick return";
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_TRUE(StartedOn("Main", since).empty()) << "no finish effects";
}

// Back before the hint line: at the hint the finger shows, still and silent, and swipes stay
// ignored while the shell fades out.
TEST_F(BoatBackTest, BackBeforeTheHintLeavesTheFingerStillAndSilent) {
    WaitForTaps();
    // Late enough that the hint line comes before the shell's quick fade is over.
    ASSERT_GE(driver.runUntil([&] { return view().BoatSpeed > 0; }, 3), 0);
    driver.frames(20);
    TapBack();
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return view().FingerHint->activeSelf(); }, 3), 0);
    EXPECT_FALSE(view().IsHint);
    EXPECT_FALSE(view().isMapMoving);
    const engine::Vector3 finger = view().FingerHint->transform().position();
    driver.press(kSwipeFrom);
    driver.frames(1);
    driver.move({kSwipeFrom.x, kSwipeFrom.y + 0.4f});
    driver.frames(1);
    driver.release();
    driver.frames(5);
    EXPECT_EQ(view().FingerHint->transform().position(), finger);
    EXPECT_EQ(CountOf(Effects(since), "SoundPrompts"), 0);
    EXPECT_EQ(boat().CurrentIndexPosition, 1);
    EXPECT_FALSE(view().isMapMoving);
}

TEST_F(BoatBackTest, BackDuringTheCountdownHidesTheNumber) {
    EndTheHint();
    ASSERT_GE(driver.runUntil([&] { return view().CountdownTime->gameObject().activeSelf(); }, 10), 0);
    TapBack();
    EXPECT_FALSE(view().CountdownTime->gameObject().activeSelf());
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
}

// The back button leads from any phase to the shell's back switch, the finish's wait included.
TEST_F(BoatBackTest, BackAfterTheFinishReturnsWithoutTheFinishSwitch) {
    StartTheRace();
    BringAhead(onLake("LineFinish"), 0.05f);
    ASSERT_GE(driver.runUntil([&] { return view().IsBoatItWasCut; }, 1), 0);
    const std::size_t since = driver.sounds().size();
    driver.seconds(1);
    TapBack();
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    driver.seconds(3);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_TRUE(StartedOn("Main", since).empty()) << "no finish effects";
    EXPECT_FALSE(shell().isChangingLevel);
}

}  // namespace
}  // namespace camp
