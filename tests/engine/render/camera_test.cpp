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

// The follow range of a scene from -10 to 10 on this screen: the camera's x lies strictly
// between -10 + 16/9 and 10 - 16/9. At or past a limit the camera keeps its last x.
TEST_F(CameraTest, TheCameraFollowsAnXStrictlyInsideTheScenesEdges) {
    const float half = 16.0f / 9.0f;
    camera.transform().setPosition({1, 0.5f, -10});
    struct Case {
        float x;
        bool takes;
        float cameraX;  // afterwards
    };
    for (const Case c : {Case{3, true, 3}, Case{-10 + half + 0.001f, true, -10 + half + 0.001f},
                         Case{-10 + half, false, -10 + half + 0.001f}, Case{-20, false, -10 + half + 0.001f},
                         Case{10 - half - 0.001f, true, 10 - half - 0.001f},
                         Case{10 - half, false, 10 - half - 0.001f}, Case{0, true, 0}}) {
        EXPECT_EQ(camera.followX(c.x, -10, 10), c.takes) << c.x;
        EXPECT_FLOAT_EQ(camera.transform().position().x, c.cameraX) << c.x;
        EXPECT_EQ(camera.transform().position().y, 0.5f);
        EXPECT_EQ(camera.transform().position().z, -10.0f);
    }
}

// A scene narrower than the view has no follow range: the camera never moves.
TEST_F(CameraTest, AShortSceneLeavesTheCameraWhereItIs) {
    camera.transform().setPosition({0.5f, 0, -10});
    for (float x : {-1.0f, 0.0f, 0.5f, 1.0f}) {
        EXPECT_FALSE(camera.followX(x, -1, 1)) << x;
    }
    EXPECT_EQ(camera.transform().position().x, 0.5f);
}

}  // namespace
}  // namespace engine
