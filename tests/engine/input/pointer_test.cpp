/*
 * Sends presses, moves and releases through a scene with a camera and box colliders, and reads
 * from a shared log which handlers ran and in what order. Pointer input takes effect when a frame
 * runs, so a test queues input, runs frames and then looks at the log. The driver's calls here
 * take world points, while the pointer itself takes screen pixels counted from the bottom left. A
 * press picks its object once, and later drags and the release go to that object wherever the
 * pointer is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// Writes the object's name and the event to the log. The log pointer must be set before the first
// event, as the handlers use it unchecked.
class Tappable final : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void onPointerDown() override { log->push_back(gameObject().name() + ":down"); }
    void onPointerDrag() override { log->push_back(gameObject().name() + ":drag"); }
    void onPointerUp() override { log->push_back(gameObject().name() + ":up"); }
};

class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        GameObject& cam = scene.createObject("Camera");
        // Looking from z -10, the camera has objects with a smaller z in front of those with a
        // larger one.
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>();
    }
    // Makes a tappable box at a world point, its size in world units; the default view is two
    // units high.
    GameObject& button(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
        GameObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider2D>(size);
        o.addComponent<Tappable>().log = &log;
        return o;
    }

    // Declared before the driver so that it outlives the scene's objects, which hold a pointer to
    // it.
    std::vector<std::string> log;
    testing::Driver driver;
    Scene& scene = driver.scene();
};

TEST_F(PointerTest, ThePressGoesToTheFrontMostColliderOnly) {
    button("Back", {0, 0, 0});
    button("Front", {0, 0, -1});
    driver.tap(Vector2{0, 0});
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
}

// A portrait display showing a 16:9 screen: bars of 437 and 438 pixels above and below a
// 720 x 405 screen. The pointer speaks screen pixels; the bars lie outside the screen.
TEST_F(PointerTest, APressOnTheBarsDoesNothingAndAHeldPointerMayCrossThem) {
    scene.screen().setSize(720, 1280);
    // The narrowest shape allowed is 16:9, so a width of 720 gets a height of 720 * 9 / 16 = 405,
    // and the other 875 pixels become bars.
    scene.screen().setAspectRange({16.0f / 9, 21.0f / 9});
    button("Tall", {0, 0, 0}, {3, 2.5f});  // reaches past the screen's edges (y ±1)
    Pointer& pointer = scene.pointer();
    const struct {
        const char* what;
        Vector2 at;
    } bars[] = {{"above", {360, 405.5f}}, {"below", {360, -0.5f}}, {"far above", {360, 842}}};
    // The screen covers y from 0 to 405, so the first two points miss it by half a pixel and the
    // third lies at the far end of the bar. The box reaches past the edges, so it is the bar and
    // not a missed collider that stops the press.
    for (const auto& bar : bars) {
        pointer.press(bar.at);
        driver.frames(1);
        EXPECT_FALSE(pointer.isHeld()) << bar.what;
        pointer.release();
        driver.frames(1);
        EXPECT_TRUE(log.empty()) << bar.what;
    }

    pointer.press({360, 300});
    driver.frames(1);
    // Bars refuse new presses only; one that began on the screen goes on being held and dragged.
    pointer.moveTo({360, 600});  // onto the bar above
    driver.frames(1);
    EXPECT_TRUE(pointer.isHeld());
    pointer.release();
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Tall:down", "Tall:drag", "Tall:up"}));

    scene.screen().setSize(1280, 720);  // no bars: a press off the screen is pressed as before
    pointer.press({640, 800});
    driver.frames(1);
    EXPECT_TRUE(pointer.isHeld());
}

TEST_F(PointerTest, AColliderWithoutHandlersStillSwallowsThePress) {
    button("Under", {0, 0, 0});
    GameObject& blocker = scene.createObject("Blocker");
    blocker.transform().setPosition({0, 0, -5});
    // With no handler of its own it still is the front-most hit, and the press does not go on to
    // the next object behind.
    blocker.addComponent<BoxCollider2D>(Vector2{40, 40});
    driver.tap(Vector2{0, 0});
    driver.frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, DisabledOrPointerBlindCollidersLetThePressThrough) {
    button("Under", {0, 0, 0});
    GameObject& trigger = scene.createObject("Trigger");
    trigger.transform().setPosition({0, 0, -5});
    // Both boxes lie in front of the button, so they must be left out before the front-most hit is
    // chosen.
    trigger.addComponent<BoxCollider2D>(Vector2{4, 4}).setTakesPointer(false);
    GameObject& off = scene.createObject("Off");
    off.transform().setPosition({0, 0, -6});
    off.addComponent<BoxCollider2D>(Vector2{4, 4}).setEnabled(false);
    driver.tap(Vector2{0, 0});
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Under:down", "Under:up"}));
}

TEST_F(PointerTest, DragEveryHeldFrameAndReleaseReachesAMovedOffButNotAHiddenObject) {
    GameObject& b = button("Btn", {0, 0, 0});
    driver.press(Vector2{0, 0});
    driver.frames(1);
    driver.move(Vector2{5, 3});
    // The point (5, 3) is far off the 1 x 1 box, yet both frames bring a drag. The frame of the
    // press brings none.
    driver.frames(2);
    // The release is not hit-tested again, so it arrives even with the collider off.
    b.getComponent<Collider2D>()->setEnabled(false);
    driver.release();
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Btn:down", "Btn:drag", "Btn:drag", "Btn:up"}));
    EXPECT_FALSE(scene.pointer().isHeld());

    log.clear();
    b.getComponent<Collider2D>()->setEnabled(true);
    driver.press(Vector2{0, 0});
    driver.frames(1);
    // A hidden object, unlike one with its collider off, gets no release; the press simply ends.
    b.setActive(false);
    driver.release();
    driver.frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"Btn:down"});
}

TEST_F(PointerTest, ScreenAndWorldPointsRoundTripThroughTheCamera) {
    const Camera& cam = *scene.mainCamera();
    // The default size is 1: a screen two units high.
    EXPECT_EQ(cam.orthographicSize(), 1);
    const Vector3 left = cam.screenToWorld({0, 0, 0});
    // Pixel (0, 0) is the bottom left corner: one unit below the centre and 16/9, about 1.78, to
    // the left.
    EXPECT_NEAR(left.x, -1920.0f / 1080.0f, 1e-4);
    EXPECT_NEAR(left.y, -1, 1e-4);
    const Vector3 back = cam.worldToScreen({1.5f, -0.4f, 0});
    // The z given here is the distance from the camera, so 10 from z -10 lands on the plane z = 0.
    EXPECT_EQ(cam.screenToWorld({back.x, back.y, 10}), (Vector3{1.5f, -0.4f, 0}));
}

TEST_F(PointerTest, ABoxWithNoSpriteToFitAndNoSizeCatchesNothingUntilGivenOne) {
    button("Under", {0, 0, 0});
    GameObject& bare = scene.createObject("Bare");
    bare.transform().setPosition({0, 0, -5});
    auto& box = bare.addComponent<BoxCollider2D>();
    bare.addComponent<Tappable>().log = &log;
    // The size stays zero, and such a box is not hit even at its centre, so it does not block the
    // button behind it.
    EXPECT_EQ(box.size(), (Vector2{0, 0}));
    driver.tap(Vector2{0, 0});  // its very centre
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Under:down", "Under:up"}));
    log.clear();
    box.setSize({0.2f, 0.2f});
    driver.tap(Vector2{0, 0});
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Bare:down", "Bare:up"}));
}

TEST_F(PointerTest, RotatedAndScaledShapesAreHitWhereTheyAreDrawn) {
    GameObject& o = button("Bar", {0, 0, 0}, {4, 0.5f});
    // Turned upright, the 4 x 0.5 bar spans 0.25 to either side in x and 2 up and down in y.
    o.transform().setRotation(Quaternion::euler(0, 0, 90));
    driver.tap(Vector2{1.5f, 0});  // where the bar was before turning
    driver.frames(1);
    EXPECT_TRUE(log.empty());
    driver.tap(Vector2{0, 1.5f});
    driver.frames(1);
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    // The scale acts along the bar's own length before the turn: 4 * 0.25 = 1, so it now reaches y
    // 0.5 up and down. That misses 1.5 and hits -0.4, and the minus sign must not turn the box
    // inside out.
    o.transform().setLocalScale({-0.25f, 1, 1});  // mirrored, a quarter of the length
    driver.tap(Vector2{0, 1.5f});
    driver.frames(1);
    EXPECT_TRUE(log.empty());
    driver.tap(Vector2{0, -0.4f});
    driver.frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PointerTest, PointsFarBeyondAnyScreenAreRefusedWithAWarningAndChangeNothing) {
    button("Everywhere", {0, 0, 0}, {40, 40});
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Huge but finite values, infinities, a NaN and a point one percent past the limit.
    const Vector2 refused[] = {{1e19f, 0},
                               {0, -1e19f},
                               {3e38f, 3e38f},
                               {kInf, 0},
                               {0, -kInf},
                               {std::nanf(""), 5},
                               {Pointer::kMaxScreenCoordinate * 1.01f, 0}};
    Pointer& pointer = scene.pointer();
    // A press at a known point comes first, so that a refused point that moved or restarted it
    // would show.
    pointer.press({960, 540});
    driver.frames(1);
    log.clear();
    driver.clearLogs();
    for (const Vector2 p : refused) {
        pointer.moveTo(p);
        pointer.press(p);
    }
    driver.frames(1);
    EXPECT_EQ(pointer.screenPosition(), (Vector2{960, 540}));
    EXPECT_EQ(log, (std::vector<std::string>{"Everywhere:drag"}));  // still the first press
    // Each point is refused twice, as a move and as a press: 7 points make 14 warnings, the first
    // being the move to the first point.
    ASSERT_EQ(driver.logs().size(), 2 * std::size(refused));
    EXPECT_EQ(driver.logs()[0].text,
              "pointer: ignored a move at (1e+19, 0): screen points must be finite and within 1e+07 pixels "
              "of the origin");
    pointer.moveTo({-Pointer::kMaxScreenCoordinate, Pointer::kMaxScreenCoordinate});  // the edge is taken
    driver.frames(1);
    EXPECT_EQ(pointer.screenPosition(),
              (Vector2{-Pointer::kMaxScreenCoordinate, Pointer::kMaxScreenCoordinate}));
}

TEST_F(PointerTest, AFramesPressesAndReleasesAreKeptInOrderForThatFrame) {
    using Changes = std::vector<Pointer::Change>;
    Pointer& pointer = scene.pointer();
    // Copies the frame's changes into a vector so that they can be compared as a whole.
    const auto changes = [&] {
        const auto c = pointer.thisFramesChanges();
        return Changes(c.begin(), c.end());
    };
    pointer.press({100, 200});
    pointer.release();
    driver.frames(1);
    EXPECT_FALSE(pointer.isHeld());
    EXPECT_EQ(changes(), (Changes{{true, {100, 200}}, {false, {100, 200}}})) << "a tap within one frame";

    pointer.moveTo({300, 400});
    driver.frames(1);
    // A move is not a change; only presses and releases are listed.
    EXPECT_EQ(changes(), Changes{}) << "for that frame only";

    pointer.press({300, 400});
    driver.frames(1);
    pointer.moveTo({350, 450});
    pointer.release();
    pointer.press({500, 600});
    driver.frames(1);
    EXPECT_TRUE(pointer.isHeld());
    // The release carries the point the pointer had moved to, not the one where it was pressed,
    // and the later press leaves the pointer held.
    EXPECT_EQ(changes(), (Changes{{false, {350, 450}}, {true, {500, 600}}}))
        << "a release and the next press";
}

}  // namespace
}  // namespace engine
