#include <cmath>

#include "HideAndSeekFixture.h"
#include "engine/core/quaternion.h"
#include "engine/render/line_renderer.h"
#include "support/KiteSupport.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

using HideAndSeekWalkTest = testing::HideAndSeekTest;

struct TapCase {
    Vector2 tap;
    float facing;  // the side figure's x scale
};

class HideAndSeekWalkToTapTest : public HideAndSeekWalkTest, public ::testing::WithParamInterface<TapCase> {};

// The side figure faces the tap, the root walks at 1 u/s to 0.2 below it, and the front figure
// stands there on arrival.
TEST_P(HideAndSeekWalkToTapTest, TheChildFacesTheTapAndWalksToJustBelowIt) {
    const TapCase c = GetParam();
    HideAndSeekController& v = OpenForTheSearch();
    const Vector2 target{c.tap.x, c.tap.y - 0.2f};
    TapGround(c.tap);
    EXPECT_EQ(side().localScale(), (Vector3{c.facing, 0.8f, 0.1f}));
    EXPECT_EQ(v.isCharacterDirectionLeft, c.facing < 0);
    EXPECT_TRUE(side().gameObject().activeSelf());
    EXPECT_FALSE(front().gameObject().activeSelf());
    Vector2 last = child().position().xy();
    const int ran = driver.runUntil(
        [&] {
            const Vector2 now = child().position().xy();
            EXPECT_LE(Vector2::distance(now, last), 1.0f / 60 + 1e-5f);
            last = now;
            return front().gameObject().activeSelf();
        },
        10);
    ASSERT_GE(ran, 0);
    EXPECT_EQ(child().position().xy(), target);
    EXPECT_EQ(side().position().xy(), target);
    EXPECT_FALSE(side().gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, HideAndSeekWalkToTapTest,
                         ::testing::Values(TapCase{{-0.6f, -0.1f}, -0.8f}, TapCase{{1.2f, -0.3f}, 0.8f}));

// A new tap replaces the walk under way.
TEST_F(HideAndSeekWalkTest, ANewTapReplacesTheWalk) {
    OpenForTheSearch();
    TapGround({-1.0f, -0.2f});
    driver.frames(20);
    TapGround({1.0f, -0.3f});
    EXPECT_EQ(side().localScale().x, 0.8f);
    ASSERT_GE(driver.runUntil([&] { return front().gameObject().activeSelf(); }, 10), 0);
    EXPECT_EQ(child().position().xy(), (Vector2{1.0f, -0.5f}));
}

// The camera takes the child's x only strictly inside the scene's edges less half a screen, and
// stays put outside; the left border keeps to the screen's left edge every frame.
TEST_F(HideAndSeekWalkTest, TheCameraFollowsInsideTheEdgesAndTheLeftBorderKeepsToTheScreen) {
    HideAndSeekController& v = OpenForTheSearch();
    const float half = camera().halfWidth();
    EXPECT_NEAR(v.MapPositionLeftX, -10.3f, 0.01f);
    EXPECT_NEAR(v.MapPositionRightX, 16.0f / 9.0f, 0.01f);
    float expected = camera().transform().position().x;
    const auto checkFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The camera's routine runs before the walk's in a frame: it sees where the child
            // stood at the end of the last one.
            const float x = v.ObjectForCameraMoving->position().x;
            driver.frames(1);
            if (x > v.MapPositionLeftX + half && x < v.MapPositionRightX - half) {
                expected = x;
            }
            EXPECT_FLOAT_EQ(camera().transform().position().x, expected);
            EXPECT_FLOAT_EQ(v.LeftBorder->position().x, camera().transform().position().x - half);
        }
    };
    TapGround({-1.0f, -0.2f});
    checkFrames(90);
    EXPECT_LT(expected, 0);
    TapGround({1.5f, -0.2f});
    checkFrames(200);
    EXPECT_LT(camera().transform().position().x, 0) << "it does not snap to the edge";
    EXPECT_GT(child().position().x, 0);
}

// Each cloud drifts 0.001 a frame; past x 2 it comes back at -10.5.
TEST_F(HideAndSeekWalkTest, SkiesDriftAFrameAtATimeAndWrapPastTwo) {
    HideAndSeekController& v = OpenView();
    engine::Transform& a = *v.Skys.at(0);
    engine::Transform& b = *v.Skys.at(1);
    a.setPosition({1.9995f, 0.8f, 9});
    const Vector3 bWas = b.position();
    driver.frames(1);
    EXPECT_EQ(a.position(), (Vector3{-10.5f, 0.8f, 9}));
    EXPECT_NEAR(b.position().x - bWas.x, 0.001f, 1e-6f);
    EXPECT_EQ(b.position().y, bWas.y);
}

// The kite hangs 1 left of and 1 above the child at 0.4 on its string, then trails 0.7 behind
// it, 1 above its side figure, at 1 u/s, leaning away from it.
TEST_F(HideAndSeekWalkTest, TheKiteTrailsBehindTheChildAndLeansAway) {
    engine::Transform& kite = testing::MakeFinishedKite(scene());
    kite.gameObject().setActive(false);
    HideAndSeekController& v = OpenView();
    EXPECT_TRUE(kite.gameObject().activeSelf());
    EXPECT_EQ(kite.localScale(), (Vector3{0.4f, 0.4f, 0.4f}));
    EXPECT_TRUE(v.Thread->gameObject().activeSelf());
    // Hung at the followed figure's x - 1 and y + 1; its follow has made a step since.
    const Vector2 hung{front().position().x - 1, front().position().y + 1};
    EXPECT_LE(Vector2::distance(kite.position().xy(), hung), 1.0f / 60 + 1e-5f);
    ASSERT_GE(driver.runUntil([&] { return v.isCanClickedForMoveCharated; }, 15), 0);

    for (const TapCase& c : {TapCase{{-1.0f, -0.2f}, -0.8f}, TapCase{{1.2f, -0.3f}, 0.8f}}) {
        SCOPED_TRACE(c.facing);
        TapGround(c.tap);
        Vector3 last = kite.position();
        for (int i = 0; i < 60 * 8; ++i) {
            driver.frames(1);
            EXPECT_LE(Vector3::distance(kite.position(), last), 1.0f / 60 + 1e-5f);
            last = kite.position();
        }
        const float behind = c.facing < 0 ? 0.7f : -0.7f;
        const Vector3 s = side().position();
        EXPECT_EQ(kite.position(), (Vector3{front().position().x + behind, s.y + 1, s.z - 0.3f}));
        const float lean = kite.rotation().zDegrees();
        EXPECT_NEAR(lean, c.facing < 0 ? -19 : 19, 0.5f);
        EXPECT_EQ(v.Thread->position(1), (kite.position() + Vector3{0, 0, 0.5f}));
    }
}

// Without a kite there is no string.
TEST_F(HideAndSeekWalkTest, WithoutAKiteTheStringStaysHidden) {
    HideAndSeekController& v = OpenForTheSearch();
    EXPECT_FALSE(v.Thread->gameObject().activeSelf());
}

}  // namespace
}  // namespace camp
