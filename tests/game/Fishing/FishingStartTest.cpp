#include <cmath>

#include "FishingFixture.h"
#include "engine/render/camera.h"

namespace camp {
namespace {

using engine::Vector3;
using FishingStartTest = testing::FishingTest;

TEST_F(FishingStartTest, TheViewStartsWithShipOneTheMusicAndATrainingCastAhead) {
    FishingController& v = OpenView();
    driver.frames(1);
    ASSERT_TRUE(v.CurrentShip.ShipItself);
    EXPECT_EQ(v.CurrentShip.ShipItself->gameObject().name(), "Ship 01");
    EXPECT_EQ(v.TmpShip, &v.CurrentShip.ShipItself->transform());
    for (const fishing::Ship& ship : v.Ships) {
        EXPECT_EQ(ship.ShipItself->gameObject().activeSelf(), ship.ShipItself == v.CurrentShip.ShipItself)
            << ship.ShipItself->gameObject().name();
    }
    EXPECT_TRUE(v.Background->isPlaying());
    EXPECT_EQ(v.Background->clip().name().rfind("BackgroundMusic", 0), 0u) << v.Background->clip().name();
    EXPECT_EQ(v.TimeCount, 60);
    EXPECT_TRUE(v.isTraining);
    EXPECT_TRUE(v.isZoomIn);
    EXPECT_TRUE(v.IsCanFreeHook);
    EXPECT_TRUE(v.isMoveSkys);
    EXPECT_FALSE(TakesTaps()) << "the water takes no taps before the panels have gone";
    EXPECT_FALSE(v.Control->Finger->gameObject().activeSelf());
    EXPECT_FALSE(IsLineShown());
    for (const auto& f : v.Fishes) {
        EXPECT_TRUE(f->isMoving);
    }
}

TEST_F(FishingStartTest, TheBordersStandAtTheScreensEdgesTheLeftOneKeepingItsHeight) {
    FishingController& v = OpenView();
    driver.frames(1);
    const float edge = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left);
    EXPECT_NEAR(edge, -16.0f / 9.0f, 1e-4);
    EXPECT_EQ(v.LeftBorder->position(), (Vector3{edge, -0.5f, 0}));
    EXPECT_EQ(v.RightBorder->position(), (Vector3{-edge, 0, 0}));
}

// From the template's pose the scene grows to full size at 0.4 a second and moves to
// (-0.3, 0.3) at 0.3125 units a second, both as vectors (the scale's three axes together);
// 0.7 s after it is in place the panel slides 0.6 in at 1.4 units a second, and then takes taps.
TEST_F(FishingStartTest, TheSceneZoomsInAndThePanelSlidesInAfterIt) {
    FishingController& v = OpenView();
    const Vector3 scale0 = group().localScale();
    const Vector3 place0 = group().position();
    ASSERT_LT(scale0.x, 1.0f);
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(group().localScale(), scale0), 0.4f / 60, 1e-5)
        << "the first step comes with the start";
    EXPECT_NEAR(Vector3::distance(group().position(), place0), 0.3125f / 60, 1e-5);
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(group().localScale(), scale0), 2 * 0.4f / 60, 1e-5);

    ASSERT_GE(driver.runUntil([&] { return group().position() == Vector3{-0.3f, 0.3f, place0.z}; }, 3), 0);
    const std::int64_t arrived = scene().frame();
    const float panelX = panel().position().x;
    ASSERT_GE(driver.runUntil([&] { return StartOf("RodePanelForItems", madeSounds) >= 0; }, 2), 0);
    // The move ends in the frame after the one that arrived; the wait of 0.7 s follows.
    EXPECT_EQ(StartOf("RodePanelForItems", madeSounds) - arrived, Frames(0.7) + 1);
    driver.frames(1);
    EXPECT_NEAR(panelX - panel().position().x, 2 * 1.4f / 60, 1e-5);
    EXPECT_FALSE(v.isCanSelectedItem) << "not while it slides";
    ASSERT_GE(driver.runUntil([&] { return v.isCanSelectedItem; }, 1), 0);
    EXPECT_NEAR(panel().position().x, panelX - 0.6f, 1e-5);
    EXPECT_EQ(group().localScale(), Vector3::one()) << "the scale got there before";
    EXPECT_FLOAT_EQ(v.PositionXPanel2Hide, panel().position().x);
    EXPECT_FLOAT_EQ(v.PositionXPanel2Show, panel().position().x - 0.5f);
    EXPECT_EQ(panel2().position().x, panel().position().x) << "the second panel lies behind it";
}

// The hull rises 0.013 at 1/30 units a second and falls back: each phase takes 0.39 s, and of
// each cycle's frames the hull rests in exactly one, at the bottom.
TEST_F(FishingStartTest, TheShipBobsWithOneRestingFrameACycle) {
    FishingController& v = OpenView();
    ASSERT_GE(driver.runUntil([&] { return v.isMovingShip; }, 3), 0);
    const float lineY = line().position(0).y;
    float previous = hull().position().y;
    float lowest = previous;
    float highest = previous;
    int still = 0;
    const int cycle = 2 * 24 + 1;  // 0.013 at 1/1800 a frame is 23.4 steps: 24 up, 24 down, a rest
    for (int frame = 0; frame < 2 * cycle; ++frame) {
        driver.frames(1);
        const float y = hull().position().y;
        EXPECT_LE(std::abs(y - previous), 1.0f / 1800 + 1e-6f);
        if (y == previous) {
            ++still;
            EXPECT_NEAR(y, lowest, 1e-5) << "it rests at the bottom";
        }
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        previous = y;
    }
    EXPECT_EQ(still, 2) << "one rest each cycle";
    EXPECT_NEAR(highest - lowest, 0.013f, 1e-5);
    EXPECT_NEAR(line().position(0).y, lineY - 0.02f, 1e-4) << "the line's start sinks 0.01 a fall";
}

// Measured once the scene holds still: the wave and the clouds ride with it.
TEST_F(FishingStartTest, TheWaveRunsToMinusFourAndBackAtAUnitASecond) {
    FishingController& v = OpenToThePanel();
    const Vector3 at = v.Wave->position();
    driver.frames(1);
    EXPECT_NEAR(at.x - v.Wave->position().x, 1.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return std::abs(v.Wave->position().x + 4) < 1e-5f; }, 5), 0);
    driver.frames(2);
    EXPECT_GT(v.Wave->position().x, -4) << "on its way back";
    ASSERT_GE(driver.runUntil([&] { return std::abs(v.Wave->position().x) < 1e-5f; }, 5), 0);
    driver.frames(2);
    EXPECT_LT(v.Wave->position().x, 0) << "and out again";
}

// Each frame every cloud moves 0.001 right; one past x 2 comes back at -1.8 in that frame.
TEST_F(FishingStartTest, TheCloudsDriftRightAndComeBackFromTheLeft) {
    FishingController& v = OpenToThePanel();
    engine::Transform& cloud = *v.Skys[0];
    const Vector3 at = cloud.position();
    driver.frames(1);
    EXPECT_NEAR(cloud.position().x - at.x, 0.001f, 1e-6);
    cloud.setPosition({1.9995f, at.y, at.z});
    driver.frames(1);
    EXPECT_NEAR(cloud.position().x, -1.8f, 1e-5);
    EXPECT_NEAR(cloud.position().y, at.y, 1e-5);
}

}  // namespace
}  // namespace camp
