#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// A size-1 camera on a 16:9 screen sees 2 units high and 32/9 units wide.
class CameraTest : public ::testing::Test {
protected:
    static testing::DriverOptions Screen1600x900() {
        testing::DriverOptions options;
        options.screenWidth = 1600;
        options.screenHeight = 900;
        return options;
    }
    testing::Driver driver{Screen1600x900()};
    Scene& scene = driver.scene();
    Camera& camera = [this]() -> Camera& {
        GameObject& object = scene.createObject("Camera");
        object.transform().setPosition({0, 0, -10});
        Camera& c = object.addComponent<Camera>();
        c.setOrthographicSize(1);
        return c;
    }();
};

TEST_F(CameraTest, TheScreensEdgesLieHalfAViewWidthEitherSideOfTheCamera) {
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Left), -16.0f / 9.0f);
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Right), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Left), camera.screenToWorld({0, 0, 0}).x);
}

TEST_F(CameraTest, TheEdgesFollowTheCameraTheScreenAndTheSize) {
    camera.transform().setPosition({5, 2, -10});
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Left), 5 - 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Right), 5 + 16.0f / 9.0f);

    scene.screen().setSize(800, 800);
    camera.setOrthographicSize(2);
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Left), 3);
    EXPECT_FLOAT_EQ(camera.screenEdgeX(ScreenEdge::Right), 7);
}

}  // namespace
}  // namespace engine
