#include <gtest/gtest.h>

#include <string>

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

// A layout that serves 16:9 to 21:9, on displays of other shapes: the screen keeps to the
// nearest served shape, centred, and a camera of size 1 sees the same world it sees on a
// display of that shape. A display point goes to the world through the screen's place.
TEST(LetterboxedCamera, MapsScreenPointsToTheWorldThroughTheScreensPlaceOnTheDisplay) {
    struct Case {
        int width;
        int height;
        PixelRect viewport;
        float halfWidth;  // of the view, in world units
    };
    const Case cases[] = {
        {720, 1280, {0, 437, 720, 405}, 16.0f / 9},    // portrait: bars above and below
        {1024, 768, {0, 96, 1024, 576}, 16.0f / 9},    // 4:3
        {2560, 1080, {20, 0, 2520, 1080}, 21.0f / 9},  // wider than 21:9: bars beside
        {3440, 1440, {40, 0, 3360, 1440}, 21.0f / 9},
        {1920, 1080, {0, 0, 1920, 1080}, 16.0f / 9},  // served shapes fill the display
        {2520, 1080, {0, 0, 2520, 1080}, 21.0f / 9},
        {2000, 1000, {0, 0, 2000, 1000}, 2.0f},
    };
    for (const Case& c : cases) {
        testing::Driver driver;
        Scene& scene = driver.scene();
        scene.screen().setSize(c.width, c.height);
        scene.screen().setAspectRange({16.0f / 9, 21.0f / 9});
        GameObject& object = scene.createObject("Camera");
        object.transform().setPosition({1, 0.5f, -10});
        const Camera& camera = object.addComponent<Camera>();
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);

        const Screen& screen = scene.screen();
        EXPECT_EQ(screen.viewport(), c.viewport) << what;
        EXPECT_EQ(screen.width(), c.viewport.width) << what;
        EXPECT_EQ(screen.height(), c.viewport.height) << what;
        EXPECT_EQ(screen.hasBars(), c.viewport.width != c.width || c.viewport.height != c.height) << what;
        EXPECT_NEAR(camera.halfWidth(), c.halfWidth, 2e-3) << what;

        // The screen's corners are the view's corners, and back.
        const auto w = static_cast<float>(c.viewport.width);
        const auto h = static_cast<float>(c.viewport.height);
        const Vector3 low = camera.screenToWorld({0, 0, 0});
        const Vector3 high = camera.screenToWorld({w, h, 0});
        EXPECT_NEAR(low.x, 1 - c.halfWidth, 2e-3) << what;
        EXPECT_NEAR(low.y, -0.5f, 1e-5) << what;
        EXPECT_NEAR(high.x, 1 + c.halfWidth, 2e-3) << what;
        EXPECT_NEAR(high.y, 1.5f, 1e-5) << what;
        const Vector3 back = camera.worldToScreen({1.5f, 1, 0});
        EXPECT_NEAR(back.x, w / 2 + 0.5f / (2 * camera.halfWidth()) * w, 1e-2) << what;
        EXPECT_NEAR(back.y, h * 0.75f, 1e-2) << what;
        // The display's centre is the camera's point, within half a pixel (an odd number of bar
        // rows puts the one over on top).
        const Vector3 centre =
            camera.screenToWorld({static_cast<float>(c.width) / 2 - static_cast<float>(c.viewport.x),
                                  static_cast<float>(c.height) / 2 - static_cast<float>(c.viewport.y), 0});
        EXPECT_NEAR(centre.x, 1, 1.01f / static_cast<float>(c.viewport.height)) << what;
        EXPECT_NEAR(centre.y, 0.5f, 1.01f / static_cast<float>(c.viewport.height)) << what;
    }
}

// The shapes belong to the scene that is loaded: a scene that names none (the logo splash, a
// test scene) follows the display's real size and orientation.
TEST(LetterboxedCamera, TheLoadedScenesShapesHoldUntilTheNextLoad) {
    testing::Driver driver;
    Scene& scene = driver.scene();
    scene.screen().setSize(720, 1280);
    scene.registerScene(0, [](Scene&) {});
    scene.registerScene(
        1, [](Scene& s) { EXPECT_EQ(s.screen().width(), 720) << "set before the build"; },
        AspectRange{16.0f / 9, 21.0f / 9});

    driver.loadScene(1);
    EXPECT_EQ(scene.screen().viewport(), (PixelRect{0, 437, 720, 405}));
    EXPECT_NEAR(scene.screen().aspect(), 16.0f / 9, 1e-3);
    EXPECT_EQ(scene.screen().orientation(), ScreenOrientation::Portrait) << "the device is still upright";
    scene.screen().setSize(1280, 720);
    EXPECT_EQ(scene.screen().viewport(), (PixelRect{0, 0, 1280, 720})) << "a resize refits";
    scene.screen().setSize(720, 1280);

    driver.loadScene(0);
    EXPECT_EQ(scene.screen().viewport(), (PixelRect{0, 0, 720, 1280}));
    EXPECT_FALSE(scene.screen().hasBars());

    driver.loadScene(1);
    scene.clear();
    EXPECT_FALSE(scene.screen().hasBars()) << "clear forgets the shapes";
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
