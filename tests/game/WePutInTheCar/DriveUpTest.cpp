/*
 * Follows the boarding view from opening to the bus's arrival: the left border's place, the drive
 * at constant speed and the bob of the body. The tests step frames at 60 a second and take the
 * start of the OpenedDoor sound as the sign of arrival. A body of width w should travel w + w /
 * 2.7.
 */
#include <cmath>

#include "BusViewTest.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using BusDriveUpTest = testing::BusViewTest;

TEST_F(BusDriveUpTest, TheLeftBorderGoesToTheScreensLeftEdgeWithTheBackButton) {
    OpenView();
    const engine::Vector3 before = position("LeftBorder");
    driver.frames(1);
    // 1920 / 1080 is about 1.778, the half-width of a view whose half-height is one unit.
    EXPECT_NEAR(position("LeftBorder").x, -1920.0f / 1080.0f, 1e-4);
    EXPECT_EQ(position("LeftBorder").y, before.y);
    EXPECT_EQ(position("LeftBorder").z, before.z);
    EXPECT_TRUE(inView("LeftBorder/BtnBack").activeInHierarchy());
}

TEST_F(BusDriveUpTest, TheBusDrivesUpAtOneUnitASecondAndTheDoorOpensOnArrival) {
    WePutInTheCarConrtoller& v = OpenView();
    const engine::Vector3 start = v.Bus->position();
    const float width = inView("Bus/Body").getComponent<engine::SpriteRenderer>()->bounds().size.x;
    const float distance = width + width / 2.7f;

    driver.frames(1);
    EXPECT_EQ(StartOf("TheCarDroveUpAndStopped"), madeAt + 1);
    EXPECT_NEAR(v.Bus->position().x, start.x + 1.0f / 60.0f, 1e-5);

    ASSERT_GE(driver.runUntil([&] { return StartOf("OpenedDoor") >= 0; }), 0);
    // One step covers 1/60 unit, so 3.7 units take 222 frames. Taking off 1e-3 before rounding up
    // keeps a float product just above 222 from counting as 223.
    const std::int64_t frames = std::lround(std::ceil(distance * 60.0f - 1e-3f));
    EXPECT_EQ(StartOf("OpenedDoor"), madeAt + frames);
    EXPECT_EQ(v.Bus->position(), (engine::Vector3{start.x + distance, start.y, start.z}));
    EXPECT_FALSE(v.isEffectOfRiding);
}

TEST_F(BusDriveUpTest, TheBodyBobsUpFirstWhileTheBusDrivesAndStaysPutOnceItStops) {
    OpenView();
    const float rest = inView("Bus/Body").transform().localPosition().y;
    // The body rises 0.0175 in the first 30 frames and is back at rest height after 60.
    const float swing = 0.035f * 0.5f;
    auto lift = [&] { return inView("Bus/Body").transform().localPosition().y - rest; };

    driver.frames(30);
    EXPECT_NEAR(lift(), swing, 1e-4);
    driver.frames(30);
    EXPECT_NEAR(lift(), 0.0f, 1e-4);
    float lowest = 0;
    float highest = 0;
    driver.runUntil([&] {
        lowest = std::min(lowest, lift());
        highest = std::max(highest, lift());
        return StartOf("OpenedDoor") >= 0;
    });
    EXPECT_GT(lowest, -1e-4f);
    EXPECT_LT(highest, swing + 1e-4f);

    const float stopped = lift();
    driver.frames(90);
    EXPECT_EQ(lift(), stopped);
}

// The distance depends on the body's sprite width, measured when the bus sets off.
class BusDriveUpByBodyWidthTest : public testing::BusViewTest,
                                  public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(BusDriveUpByBodyWidthTest, TheBusDrivesTheBodysWidthAndMore) {
    const auto [width, distance] = GetParam();
    // This is a copy, so the new width counts only once the look is added back, before the view
    // opens.
    engine::SpriteLook body = scene().sprites().find("BoardingBusBody");
    body.size.x = width;
    scene().sprites().add(body);

    WePutInTheCarConrtoller& v = OpenView();
    const float start = v.Bus->position().x;
    ASSERT_GE(driver.runUntil([&] { return StartOf("OpenedDoor") >= 0; }), 0);
    EXPECT_NEAR(v.Bus->position().x - start, distance, 1e-4);
}

// 5.4 + 5.4 / 2.7 = 7.4, where a fixed margin of 1 would give 6.4.
INSTANTIATE_TEST_SUITE_P(Widths, BusDriveUpByBodyWidthTest,
                         ::testing::Values(std::pair{2.7f, 3.7f}, std::pair{5.4f, 7.4f}));

}  // namespace
}  // namespace camp
