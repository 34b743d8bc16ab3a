/*
 * Checks how PlaceBorders moves a left and a right border to the sides of the camera's view. The
 * fixture starts with both borders at the same odd position and no camera; a test adds a camera or
 * leaves it out, calls PlaceBorders once and compares positions.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/ScreenBorders.h"

namespace camp {
namespace {

class ScreenBordersTest : public ::testing::Test {
protected:
    // The order of these fields matters: Border() creates objects in scene, which itself comes
    // from driver.
    engine::testing::Driver driver;
    engine::Scene& scene = driver.scene();
    engine::Transform& left = Border("LeftBorder");
    engine::Transform& right = Border("RightBorder");

    engine::Transform& Border(const char* name) {
        engine::GameObject& border = scene.createObject(name);
        // No coordinate is zero, so a value that was kept can be told from one that was reset.
        border.transform().setPosition({0.3f, 0.4f, 0.5f});
        return border.transform();
    }
    engine::Camera& AddCamera(engine::Vector3 at) {
        engine::GameObject& object = scene.createObject("Camera");
        object.transform().setPosition(at);
        engine::Camera& camera = object.addComponent<engine::Camera>();
        camera.setOrthographicSize(1);
        return camera;
    }
};

TEST_F(ScreenBordersTest, TheLeftGoesToTheScreensLeftEdgeAndTheRightToItsMirror) {
    const engine::Camera& camera = AddCamera({0, 0, -10});
    PlaceBorders(scene, left, right);
    const float xL = camera.screenEdgeX(engine::ScreenEdge::Left);
    EXPECT_EQ(left.position(), (engine::Vector3{xL, 0, 0}));
    EXPECT_EQ(right.position(), (engine::Vector3{-xL, 0, 0}));
    // The mirror of the left edge is the right edge only because this camera stands at x 0.
    EXPECT_FLOAT_EQ(right.position().x, camera.screenEdgeX(engine::ScreenEdge::Right));
}

TEST_F(ScreenBordersTest, KeptYAndZStayAndAMissingRightBorderIsSkipped) {
    const engine::Camera& camera = AddCamera({2, 1, -10});
    // The empty argument stands for the missing right border. The camera's y of 1 differs from the
    // border's 0.4, so a y taken from the camera would show.
    PlaceBorders(scene, left, {}, BorderYZ::Kept);
    EXPECT_EQ(left.position(), (engine::Vector3{camera.screenEdgeX(engine::ScreenEdge::Left), 0.4f, 0.5f}));
    EXPECT_EQ(right.position(), (engine::Vector3{0.3f, 0.4f, 0.5f}));
}

TEST_F(ScreenBordersTest, WithoutACameraNothingMoves) {
    PlaceBorders(scene, left, right);
    EXPECT_EQ(left.position(), (engine::Vector3{0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(right.position(), (engine::Vector3{0.3f, 0.4f, 0.5f}));
}

}  // namespace
}  // namespace camp
