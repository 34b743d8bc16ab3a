#include "BoatFixture.h"
#include "engine/audio/audio_source.h"

namespace camp {
namespace {

class BoatFinishTest : public testing::BoatTest {
protected:
    void SetUp() override {
        UseBareCourse();
        OpenView();
        StartTheRace();
        SettleInLane();
        music = get(kMusic).getComponent<engine::AudioSource>();
    }
    // Brings the finish line up to the bow and runs until the boat touches it; the frame it did.
    std::int64_t ReachTheFinish() {
        BringAhead(onLake("LineFinish"), 0.05f);
        since = driver.sounds().size();
        EXPECT_GE(driver.runUntil([&] { return view().IsBoatItWasCut; }, 1), 0);
        return scene().frame();
    }
    // The frame the shell was asked to leave: the first in which the view's music fades.
    std::int64_t UntilTheShellIsAsked() {
        EXPECT_GE(driver.runUntil([&] { return music->volume() < 1; }, 5), 0);
        return scene().frame();
    }
    engine::AudioSource* music = nullptr;
    std::size_t since = 0;
};

TEST_F(BoatFinishTest, TheFinishSilencesTheBoatStopsTheLakeAndLeavesForTheMap2point5SecondsLater) {
    const std::int64_t finished = ReachTheFinish();
    EXPECT_FALSE(boat().Source()->isPlaying());
    EXPECT_FALSE(view().isMapMoving);
    EXPECT_EQ(Effects(since), std::vector<std::string>{"FinishSound"});
    EXPECT_EQ(UntilTheShellIsAsked() - finished, 150);
    // The shell's finish: its sound and bursts after 0.5 s, then the kept map.
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_EQ(StartedOn("Main", since).size(), 1u) << "one finish, one finish sound";
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }, 1), 0);
}

// A lane change after the finish sets the lake going again, the boat silent; the switch to the
// map still comes 2.5 s after the line.
TEST_F(BoatFinishTest, ALaneChangeAfterTheFinishMovesTheLakeButTheSwitchKeepsItsTime) {
    const std::int64_t finished = ReachTheFinish();
    driver.frames(30);
    SwipeDown();
    ASSERT_GE(driver.runUntil([&] { return view().isMapMoving; }, 1), 0);
    EXPECT_FALSE(boat().Source()->isPlaying());
    driver.seconds(0.5);
    SwipeDown();
    EXPECT_EQ(UntilTheShellIsAsked() - finished, 150);
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_EQ(StartedOn("Main", since).size(), 1u);
}

}  // namespace
}  // namespace camp
