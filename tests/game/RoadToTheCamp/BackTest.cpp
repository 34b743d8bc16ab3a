/*
 * Checks leaving the road view through its Back button: during the ride, before the finger shows,
 * after a crash and after the finish drive. The tests tap Back at the chosen moment, then let time
 * run past the point where pending work would have acted, and look for its traces.
 */
#include "RoadTest.h"

namespace camp {
namespace {

using testing::kBusSource;
using testing::kViewSource;

class BackTest : public testing::RoadTest {
protected:
    bool menuShownAgain() {
        // runUntil returns the number of frames it ran, or a negative number when the limit passes
        // first, so 0 also counts as success.
        return driver.runUntil([&] { return get("Main/MainMenu").activeSelf(); }, 10) >= 0;
    }
};

TEST_F(BackTest, BackLeavesForTheMenuAndSilencesTheView) {
    openRoad();
    waitForFinger();
    tapButton("BtnManagement");
    // Marked after the lane tap, so that tap's own LaneChangeSound stays outside the window that
    // the later tap must leave empty.
    const std::size_t since = mark();
    tapButton("BtnBack");
    EXPECT_EQ(starts(kViewSource, "BtnBack", since), 1);
    EXPECT_FALSE(road().isCanPlaySound);
    EXPECT_FALSE(road().isCanCliced);
    EXPECT_FALSE(get(kBusSource).getComponent<engine::AudioSource>()->isEnabled());

    tapButton("BtnManagement");
    EXPECT_FALSE(anyStart("LaneChangeSound", since));
    EXPECT_TRUE(menuShownAgain());
    EXPECT_EQ(find(testing::kRoad), nullptr);
}

TEST_F(BackTest, TheLaneButtonStaysOffWhenBackCameBeforeTheFinger) {
    openRoadForTaps();
    tapButton("BtnBack");
    driver.seconds(1);
    EXPECT_FALSE(road().isCanCliced);
    EXPECT_FALSE(get("Main/RoadToTheCamp(Clone)/LeftBorder/FingerHint").activeSelf());
}

TEST_F(BackTest, BackRightAfterACrashCancelsTheSwitchToARepair) {
    openRoad();
    waitForFinger();
    tapButton("BtnManagement");
    ASSERT_GE(rideUntilCrash(), 0);
    // A crash switches to a repair 60 frames later, so after 20 frames the switch is still
    // pending.
    driver.frames(20);
    tapButton("BtnBack");
    EXPECT_TRUE(menuShownAgain());
    driver.seconds(3);
    EXPECT_EQ(find("RepairMotor(Clone)"), nullptr);
    EXPECT_EQ(find("RepairWheel(Clone)"), nullptr);
    EXPECT_FALSE(GameCore::isRefurbishedMotor || GameCore::isRefurbishedWheel);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
}

TEST_F(BackTest, BackAfterTheFinishDriveCancelsTheSwitchToTheMap) {
    setRepairs(true, true);
    openRoad();
    const float x = busTransform().position().x;
    // The bus keeps its x while the road scrolls under it, so the first increase marks the start
    // of the finish drive.
    ASSERT_GE(driver.runUntil([&] { return busTransform().position().x > x; }, 20), 0);
    // Back in the pause after the drive: the map's turn would come while the shell still waits.
    driver.frames(78);
    // Counted from the gate, the drive's end is noticed at frame 60 and the map is due at 102, so
    // frame 78 lies 18 frames into the pause.
    tapButton("BtnBack");
    EXPECT_TRUE(menuShownAgain());
    driver.seconds(3);
    EXPECT_EQ(find("Map(Clone)"), nullptr);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
}

}  // namespace
}  // namespace camp
