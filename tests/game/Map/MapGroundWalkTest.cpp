/*
 * Taps bare ground on the map and checks the walk that follows: pose, facing, speed and end point.
 * Each test first enters the map with the arrival over, then taps and steps frames by hand, so at
 * one unit a second and 60 frames a second a distance becomes a frame count. The two figures show
 * the state: side takes over from front when a walk starts, and front comes back when the target
 * is reached.
 */
#include "MapFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using MapGroundWalkTest = testing::MapTest;

TEST_F(MapGroundWalkTest, ATapOnTheGroundWalksThereAndStandsInTheFrontPose) {
    EnterArrivedMap();
    const Vector2 tap = kGroundLeft;
    const Vector3 start = walker().position();
    tapGround(tap);
    EXPECT_TRUE(side().activeSelf());
    EXPECT_FALSE(front().activeSelf());
    EXPECT_EQ(side().transform().localScale(), (Vector3{-0.8f, 0.8f, 0.1f}));
    EXPECT_TRUE(map().isCharacterDirectionLeft);

    const Vector2 target = WalkTargetOf(tap);
    const float distance = Vector2::distance(start.xy(), target) - 1.0f / 60;  // one step is done
    const int frames = walkUntilAt(target);
    // A step is 1/60 of a unit, so 2 units left would take about 120 frames; the margin of 1.5
    // covers the shorter last step and rounding.
    EXPECT_NEAR(frames, distance * 60, 1.5);
    EXPECT_TRUE(front().activeSelf());
    EXPECT_FALSE(side().activeSelf());
    EXPECT_EQ(front().transform().position(), side().transform().position());
}

TEST_F(MapGroundWalkTest, TheWalkerFacesTheTapRightOnlyWhenItIsNotLeftOfIt) {
    EnterArrivedMap();
    const float x = side().transform().position().x;
    struct Case {
        float dx;
        float facing;
    };
    // A dx of 0 is the boundary: a tap level with the walker counts as right, so the scale is +0.8
    // and the flag stays false.
    for (const Case c : {Case{-0.5f, -0.8f}, Case{0, 0.8f}, Case{0.5f, 0.8f}}) {
        tapGround({x + c.dx, kGroundLeft.y});
        EXPECT_FLOAT_EQ(side().transform().localScale().x, c.facing) << c.dx;
        EXPECT_EQ(map().isCharacterDirectionLeft, c.dx < 0) << c.dx;
    }
}

TEST_F(MapGroundWalkTest, ANewTapReplacesTheWalkAndTurnsTheWalkerAtOnce) {
    EnterArrivedMap();
    tapGround(kGroundRight);
    driver.frames(20);
    tapGround(kGroundLeft);
    EXPECT_FLOAT_EQ(side().transform().localScale().x, -0.8f);
    ASSERT_GE(walkUntilAt(WalkTargetOf(kGroundLeft)), 0);
    // Half a second more would carry the walker about half a unit away if the walk to the right
    // were still running.
    driver.frames(30);
    EXPECT_EQ(walker().position().xy(), WalkTargetOf(kGroundLeft)) << "the first walk is gone";
}

TEST_F(MapGroundWalkTest, GroundTapsAreIgnoredDuringACrossing) {
    EnterArrivedMap();
    tapPart("Pirs2");
    ASSERT_TRUE(map().IsBoatMoving);
    const Vector2 pier = at("Pirs2/Pris2").xy() + Vector2{0.05f, 0};
    const float before = Vector2::distance(walker().position().xy(), pier);
    tapGround(kGroundLeft);
    driver.frames(8);
    // Ten steps are expected for eight frames, as the tap itself takes up two.
    EXPECT_NEAR(Vector2::distance(walker().position().xy(), pier), before - 10.0f / 60, 1e-3)
        << "still on its way to the pier";
    EXPECT_FALSE(map().isCharacterDirectionLeft);
}

TEST_F(MapGroundWalkTest, AWalkStopsWhereItIsWhenTheFamilyIsHeld) {
    EnterArrivedMap();
    tapGround(kGroundLeft);
    driver.frames(10);
    map().isMovingCharacter = false;
    // This frame lets the walk notice the cleared flag before the resting place is read.
    driver.frames(1);
    const Vector2 stopped = walker().position().xy();
    driver.frames(10);
    EXPECT_EQ(walker().position().xy(), stopped);
    EXPECT_TRUE(side().activeSelf()) << "in the walking pose";
}

}  // namespace
}  // namespace camp
