/*
 * Checks the detour made when a walk leads into the picnic area: isCharacterAvoid goes up, the
 * walker heads for PicnicDetourPoint, and then the interrupted walk goes on to its own target.
 * isCanTriggered goes up with the detour but outlasts it, as a lock that keeps another from
 * starting, and the capsule is switched on when the lock ends. The tests reach the area by a tap
 * beyond it, by a tap on a spot, or by setting the walker's position.
 */
#include "MapFixture.h"
#include "engine/physics/collider.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class MapPicnicDetourTest : public testing::MapTest {
protected:
    Vector2 detourPoint() { return at("GarderForPicnic/PicnicDetourPoint").xy(); }
    bool capsuleOn() { return map().ObjecForMovingWithOutPicnicCapsule->isEnabled(); }
    // From where the walker stepped out, down to the right across the picnic area.
    static constexpr Vector2 kBeyondThePicnic{0.4f, -0.75f};
    void walkAcrossThePicnic() { tapGround(kBeyondThePicnic); }
    Vector2 picnicArea() { return at("GarderForPicnic").xy(); }
};

TEST_F(MapPicnicDetourTest, WalkingIntoThePicnicTheWalkerGoesRoundByTheDetourPoint) {
    EnterArrivedMap();
    ASSERT_FALSE(capsuleOn());
    walkAcrossThePicnic();
    ASSERT_GE(driver.runUntil([&] { return map().isCharacterAvoid; }), 0);
    EXPECT_TRUE(map().isCanTriggered);
    EXPECT_TRUE(side().activeSelf());

    const Vector3 before = walker().position();
    driver.frames(1);
    // If the first walk kept running beside the detour, the two together could move the walker by
    // more than one step.
    EXPECT_NEAR(Vector3::distance(before, walker().position()), 1.0f / 60, 1e-4) << "one walk at a time";
    const std::size_t since = driver.sounds().size();
    tapGround(kGroundRight);
    EXPECT_TRUE(map().isCharacterAvoid) << "a ground tap during the detour does nothing";
    EXPECT_TRUE(driver.clipsStarted(since).empty());

    ASSERT_GE(walkUntilAt(detourPoint()), 0);
    driver.frames(1);
    EXPECT_FALSE(map().isCharacterAvoid);
    EXPECT_TRUE(map().isCanTriggered);
    EXPECT_NE(walker().position().xy(), detourPoint()) << "the interrupted walk goes on";

    // With the frame already run this makes about 1.47 seconds since the detour point, and the
    // next wait brings it to about 1.57, so the lock must end between the two.
    driver.seconds(1.45);
    EXPECT_TRUE(map().isCanTriggered);
    EXPECT_FALSE(capsuleOn());
    driver.seconds(0.1);
    EXPECT_FALSE(map().isCanTriggered);
    EXPECT_TRUE(capsuleOn());
    ASSERT_GE(walkUntilAt(WalkTargetOf(kBeyondThePicnic)), 0);
}

TEST_F(MapPicnicDetourTest, NoSecondDetourStartsWithinTheLock) {
    EnterArrivedMap();
    walkAcrossThePicnic();
    ASSERT_GE(driver.runUntil([&] { return map().isCharacterAvoid; }), 0);
    ASSERT_GE(walkUntilAt(detourPoint()), 0);
    driver.frames(1);
    // Straight back into the area at once: the lock holds.
    ASSERT_TRUE(side().activeSelf());
    // The walker is still walking when it is put here, so only the lock can be what prevents the
    // detour.
    walker().setPosition({picnicArea().x, picnicArea().y, walker().position().z});
    driver.frames(2);
    EXPECT_FALSE(map().isCharacterAvoid);
}

TEST_F(MapPicnicDetourTest, AStandingWalkerMakesNoDetour) {
    EnterArrivedMap();
    ASSERT_FALSE(side().activeSelf());
    // The same place as in the lock test, but with no walk running: being in the area does not
    // start a detour by itself.
    walker().setPosition({picnicArea().x, picnicArea().y, walker().position().z});
    driver.frames(2);
    EXPECT_FALSE(map().isCharacterAvoid);
}

TEST_F(MapPicnicDetourTest, TheWalkToASpotWaitsDuringTheDetour) {
    EnterArrivedMap();
    tapPart("BBQ");
    ASSERT_GE(driver.runUntil([&] { return map().isCharacterAvoid; }), 0);
    ASSERT_GE(walkUntilAt(detourPoint()), 0);
    // The walk to the spot must survive the detour and still end at its own stopping place.
    ASSERT_GE(walkUntilAt(at("BBQ").xy() + Vector2{0, -0.5f}), 0);
    ASSERT_GE(driver.runUntil([&] { return find("Main/BBQ(Clone)") != nullptr; }), 0);
}

}  // namespace
}  // namespace camp
