/*
 * Checks how the bus moves between its two lanes and how its body bobs. Lane changes are asked for
 * by tapping the button or by sending GoTop straight to the bus, then followed frame by frame at
 * 60 frames per second. A change runs at 1 unit per second, must end exactly on the lane mark and
 * must give way to a newer request.
 */
#include "RoadTest.h"

namespace camp {
namespace {

using LaneChangeTest = testing::RoadTest;
using testing::kBottomLane;
using testing::kTopLane;

TEST_F(LaneChangeTest, TheBusGlidesUpAndDownAndLandsExactlyOnTheLaneMarks) {
    openRoad();
    waitForFinger();
    tapButton("BtnManagement");
    // The flag is true once the bus has been sent to the top lane, and false again after it is
    // sent down.
    EXPECT_TRUE(road().busIsDown);
    // At least 18 frames rules out a jump: at 1/60 unit per frame that is 0.3 units of travel.
    EXPECT_GE(driver.runUntil([&] { return busY() == kTopLane; }, 1), 18);
    driver.frames(10);
    EXPECT_EQ(busY(), kTopLane);

    tapButton("BtnManagement");
    EXPECT_FALSE(road().busIsDown);
    EXPECT_EQ(bus().currentBusPosttionType, BusPosstionType::Bottom);
    EXPECT_GE(driver.runUntil([&] { return busY() == kBottomLane; }, 1), 18);
    driver.frames(10);
    EXPECT_EQ(busY(), kBottomLane);
}

TEST_F(LaneChangeTest, AChangeReversedMidwayGoesBackFromWhereTheBusIs) {
    openRoad();
    waitForFinger();
    tapButton("BtnManagement");
    // Six frames lift the bus by about 0.1, which leaves it between the lanes.
    driver.frames(6);
    const float midway = busY();
    ASSERT_GT(midway, kBottomLane);
    ASSERT_LT(midway, kTopLane);

    tapButton("BtnManagement");
    // Back down at 1 unit per second from where it turned, and nothing pulls it up again.
    const int frames = driver.runUntil([&] { return busY() == kBottomLane; }, 1);
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 15);
    // Half a second more would reveal an upward move that was still running.
    driver.frames(30);
    EXPECT_EQ(busY(), kBottomLane);
}

TEST_F(LaneChangeTest, ASecondRequestForTheSameLaneDoesNotRestartTheChange) {
    openRoad();
    waitForFinger();
    engine::GameObject& busObject = bus().gameObject();
    engine::sendMessage(busObject, "GoTop");
    driver.frames(10);
    const float y = busY();
    engine::sendMessage(busObject, "GoTop");
    engine::sendMessage(busObject, "GoTop");
    driver.frames(1);
    // One frame must add one step of 1/60. Changes running side by side would add more.
    EXPECT_NEAR(busY(), y + 1.0f / 60, 1e-5);
    EXPECT_GE(driver.runUntil([&] { return busY() == kTopLane; }, 1), 0);

    engine::sendMessage(busObject, "GoTop");
    driver.frames(5);
    EXPECT_EQ(busY(), kTopLane);
}

TEST_F(LaneChangeTest, TheBodyBobsWhileTheBusRides) {
    openRoad();
    engine::Transform& body = *bus().BusBody;
    // The starting values lie outside the bob, so the first frame replaces both.
    float lowest = 1;
    float highest = -1;
    for (int i = 0; i < 120; ++i) {
        driver.frames(1);
        lowest = std::min(lowest, body.localPosition().y);
        highest = std::max(highest, body.localPosition().y);
    }
    // 0.035 units per second for half a second each way.
    EXPECT_NEAR(highest - lowest, 0.0175f, 0.002f);
    // The 120 frames make two full one-second bobs, which end where they began.
    EXPECT_NEAR(body.localPosition().y, 0, 0.002f);
}

}  // namespace
}  // namespace camp
