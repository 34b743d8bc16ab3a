/*
 * Tests how the driver treats pointer positions that are too large or not finite, both when called
 * directly and through a text scenario. The fixture sets up a camera and a ball that follows the
 * pointer while dragged, so a bad point that slipped through would show up in the ball's position.
 * Refused points have to throw before any input is queued, and the scenario runner turns each
 * throw into a failure of that line and carries on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"

namespace engine::testing {
namespace {

// While dragged, walks towards the pointer at most one unit a frame.
class Chaser final : public Behaviour {
public:
    void onPointerDrag() override {
        const Vector2 to = scene().pointer().worldPosition().xy();
        // The one-unit step makes the number of dragged frames readable from the distance covered.
        transform().setPosition(Vector3{moveTowards(transform().position().xy(), to, 1.0f)});
    }
};

class DriverPointerTest : public ::testing::Test {
protected:
    // The camera sits back on z and looks at the origin, where the ball starts with a radius of
    // 0.5, so a press on "Ball" has a collider to hit.
    DriverPointerTest() {
        GameObject& eye = driver.scene().createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setOrthographicSize(1);
        GameObject& ball = driver.scene().createObject("Ball");
        ball.addComponent<CircleCollider2D>(0.5f);
        ball.addComponent<Chaser>();
    }
    Vector3 ball() { return driver.get("Ball").transform().position(); }
    bool ballIsFinite() { return std::isfinite(ball().x) && std::isfinite(ball().y); }

    Driver driver;
};

TEST_F(DriverPointerTest, PointsOutsideTheWorldThrowNamingThePointAndQueueNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    // Covers huge values of either sign, infinity, NaN, and a point just one percent past the
    // limit.
    const Vector2 refused[] = {
        {1e19f, 0}, {0, -1e19f}, {inf, 0}, {std::nanf(""), 0}, {Driver::kMaxWorldCoordinate * 1.01f, 0}};
    for (const Vector2 p : refused) {
        EXPECT_THROW(driver.press(p), std::invalid_argument) << p.x << " " << p.y;
        EXPECT_THROW(driver.move(p), std::invalid_argument);
        EXPECT_THROW(driver.tap(p), std::invalid_argument);
        EXPECT_THROW(driver.drag("Ball", p), std::invalid_argument);
    }
    try {
        driver.press(Vector2{1e19f, 0});
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "pointer point (1e+19, 0) refused: world points must be finite and within 10000 units "
                     "of the origin, and on screen within 1e+07 pixels");
    }
    // Gives any input queued in spite of the exception time to take effect before the checks.
    driver.frames(2);
    EXPECT_FALSE(driver.scene().pointer().isHeld());
    EXPECT_EQ(ball(), Vector3{});
    // The limit itself is accepted. At one unit a frame, three frames bring the ball to x = 3, far
    // short of the target.
    driver.drag("Ball", Vector2{Driver::kMaxWorldCoordinate, 0}, 3);  // the edge is taken
    EXPECT_EQ(ball(), (Vector3{3, 0, 0}));
}

TEST_F(DriverPointerTest, AScenarioPointingFarOutsideTheWorldFailsThatLineAndLeavesPositionsFinite) {
    std::ostringstream out;
    const auto result = ScenarioRunner(driver, out)
                            .run(
                                "press Ball\n"
                                "frames 1\n"
                                "move 1e19 0\n"
                                "frames 1\n"
                                "move 0 -1e39\n"
                                "frames 1\n"
                                "release\n"
                                "drag Ball to 1e20 1e20\n"
                                "press 1e300 0\n"
                                "expect position Ball 0 0\n");
    // The four failures are the two moves, the drag and the press with far points. The one pass is
    // the final expect: the ball is still at the origin, as no refused point ever reached it.
    EXPECT_EQ(result.failed, 4) << out.str();
    EXPECT_EQ(result.passed, 1) << out.str();
    EXPECT_NE(
        out.str().find("FAIL line 3: move 1e19 0: pointer point (1e+19, 0) refused: world points must be "
                       "finite"),
        std::string::npos)
        << out.str();
    // The text -1e39 is beyond the range of a float, so the message shows the point as -inf.
    EXPECT_NE(out.str().find("FAIL line 5: move 0 -1e39: pointer point (0, -inf) refused"), std::string::npos)
        << out.str();
    EXPECT_TRUE(ballIsFinite());
}

}  // namespace
}  // namespace engine::testing
