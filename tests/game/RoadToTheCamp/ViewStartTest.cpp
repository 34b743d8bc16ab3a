/*
 * Opens the road through the shell and checks its scenery from the first frames on: the left
 * border moved to the screen's left edge with its buttons, and the skies' drift and wrap.
 */
#include "RoadTest.h"

#include "engine/render/camera.h"

namespace camp {
namespace {

using ViewStartTest = testing::RoadTest;

TEST_F(ViewStartTest, TheLeftBorderWithItsButtonsGoesToTheScreensLeftEdge) {
    openRoad();
    driver.frames(1);
    const float xL = scene().mainCamera()->screenToWorld({0, 0, 0}).x;
    EXPECT_EQ(road().LeftBorder->position(), (engine::Vector3{xL, 0, 0}));
    EXPECT_TRUE(
        get("Main/RoadToTheCamp(Clone)/LeftBorder/BtnBack").transform().isChildOf(*road().LeftBorder));
    EXPECT_TRUE(
        get("Main/RoadToTheCamp(Clone)/LeftBorder/BtnManagement").transform().isChildOf(*road().LeftBorder));
}

TEST_F(ViewStartTest, TheSkiesDriftAThousandthPerFrameAndComeBackFromTheLeftPast28) {
    openRoad();
    engine::Transform& drifting = *road().Skys[0];
    engine::Transform& wrapping = *road().Skys[1];
    const engine::Vector3 start = drifting.localPosition();
    wrapping.setLocalPosition({27.9995f, 2.5f, 0});
    driver.frames(1);
    // The wrap comes a frame after the limit is passed: 27.9995 + 0.001 = 28.0005 still shows, and
    // the next frame sets exactly -1.937, with no step added.
    EXPECT_NEAR(wrapping.localPosition().x, 28.0005f, 1e-5);
    driver.frames(1);
    EXPECT_EQ(wrapping.localPosition(), (engine::Vector3{-1.937f, 2.5f, 0}));
    // 1 + 1 + 98 = 100 frames at 0.001 make 0.1.
    driver.frames(98);
    EXPECT_NEAR(drifting.localPosition().x, start.x + 0.1f, 1e-4);
    EXPECT_EQ(drifting.localPosition().y, start.y);
}

}  // namespace
}  // namespace camp
