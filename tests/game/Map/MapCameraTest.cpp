/*
 * Checks the map's view: the camera's opening place, how it follows the walker, the border that
 * moves with it and the drifting clouds. The camera's x is held against the scene's left edge plus
 * half a screen, so the map's edge positions must be set before they are used.
 */
#include "MapFixture.h"

#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using MapCameraTest = testing::MapTest;

// The view reaches 1 unit up and down, so half its width is the screen's aspect ratio, about
// 1.778.
constexpr float kHalfWidth = 1920.0f / 1080;

float spriteWidth(engine::Transform& t) {
    return t.gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
}

TEST_F(MapCameraTest, TheViewOpensOnTheScenesLeftEdge) {
    EnterMapBySwitch();
    driver.frames(1);
    MapController& m = map();
    EXPECT_FLOAT_EQ(m.MapPositionLeftX, m.BackgroundLeft->position().x - spriteWidth(*m.BackgroundLeft) / 2);
    EXPECT_FLOAT_EQ(m.MapPositionRightX,
                    m.BackgroundRight->position().x + spriteWidth(*m.BackgroundRight) / 2);
    // Three and a half screens of 3.556 units make about 12.44; the tolerance of 0.5 allows for
    // the art not matching exactly.
    EXPECT_NEAR(m.MapPositionRightX - m.MapPositionLeftX, 3.5f * 2 * kHalfWidth, 0.5f)
        << "three and a half screens wide";
    EXPECT_FLOAT_EQ(camera().position().x, m.MapPositionLeftX + kHalfWidth);
    EXPECT_NEAR(camera().position().x, 0, 1e-3) << "the scene starts at a 16:9 screen's left edge";
    EXPECT_EQ(camera().position().z, -10.0f);
}

TEST_F(MapCameraTest, TheCameraFollowsTheWalkerOnlyInsideTheFollowRange) {
    EnterArrivedMap();
    const float left = map().MapPositionLeftX + kHalfWidth;
    ASSERT_LT(walker().position().x, left) << "the walker steps out left of the follow range";
    EXPECT_FLOAT_EQ(camera().position().x, left);

    tapGround(kGroundRight);
    ASSERT_GE(driver.runUntil([&] { return walker().position().x > 0.5f; }), 0);
    // The follow may run before the walk in a frame: it lags by at most a step.
    EXPECT_NEAR(camera().position().x, side().transform().position().x, 1.0f / 60 + 1e-4f);

    tapGround(kGroundLeft);
    ASSERT_GE(walkUntilAt(WalkTargetOf(kGroundLeft)), 0);
    // The follow stops once the walker is past the limit, leaving the camera at its last place
    // inside, less than one step of 1/60 from it.
    EXPECT_GT(camera().position().x, left) << "not clamped to the edge: it stays at the last x inside";
    EXPECT_LT(camera().position().x, left + 1.0f / 60);
}

TEST_F(MapCameraTest, TheLeftBorderKeepsToTheScreensEdgeAsTheCameraMoves) {
    EnterArrivedMap();
    engine::Transform& border = part("LeftBorder").transform();
    tapGround({2.4f, -0.3f});
    for (int i = 0; i < 5; ++i) {
        driver.seconds(1);
        EXPECT_NEAR(border.position().x, camera().position().x - kHalfWidth, 1e-4);
        EXPECT_EQ(border.position().y, 0.0f);
    }
    EXPECT_TRUE(driver.findPressable(std::string(kMap) + "/LeftBorder/BtnBack") != nullptr);
}

TEST_F(MapCameraTest, CloudsDriftAStepAFrameAndWrapPastTen) {
    EnterArrivedMap();
    engine::Transform& cloud = *map().Skys[0];
    struct Case {
        float from;
        float to;
    };
    // The limit is tested before the step: 9.9995 still moves on to 10.0005, and only the next
    // frame, starting past 10, puts the cloud back at -2.
    for (const Case c : {Case{3, 3.001f}, Case{9.9995f, 10.0005f}, Case{10.0005f, -2}}) {
        cloud.setPosition({c.from, 0.8f, 9});
        driver.frames(1);
        EXPECT_NEAR(cloud.position().x, c.to, 2e-5) << c.from;
        EXPECT_EQ(cloud.position().y, 0.8f);
    }
}

}  // namespace
}  // namespace camp
