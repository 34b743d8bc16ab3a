/*
 * Checks how the map treats the finished kite left in GameCore::Kite: where it appears, how it
 * follows and rolls, how its string is drawn and when it hides. flyAKite brings each test to the
 * same start by walking to the Kite spot, waiting for its view, building a kite and asking the
 * shell for the map again. The tests then tap, or place the kite by hand, and step frames to read
 * the reaction from the kite's transform and the two points of the line.
 */
#include "MapFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/Core/GameCore.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class MapKiteTest : public testing::MapTest {
protected:
    // A finished kite as the kite game hands it over: under "Main", at z -7, parts as children
    // whose colliders touch but never take taps.
    engine::Transform& makeKite() {
        engine::GameObject& kite = get("Main").addChild("TestKite");
        kite.transform().setPosition({0, 0, -7});
        for (float z : {-1.0f, -1.0f, -2.0f}) {
            engine::GameObject& part = kite.addChild("Part");
            part.transform().setLocalPosition({0, 0, z});
            auto& collider = part.addComponent<engine::BoxCollider2D>(engine::Vector2{1, 1});
            collider.setTakesContacts(true);
            // The last test relies on this: a part that took the pointer could catch the tap meant
            // for the ground below it.
            collider.setTakesPointer(false);
        }
        GameCore::Kite = kite.transform();
        return kite.transform();
    }
    // The map shown again after the kite game's finish, as the host does it.
    engine::Transform& flyAKite() {
        EnterArrivedMap();
        tapPart("Kite");
        // EXPECT is used because a googletest ASSERT can only stand in a function returning void,
        // and this one returns the kite.
        EXPECT_GE(driver.runUntil([&] { return find("Main/Kite(Clone)") != nullptr; }, 40), 0);
        // The kite has to be in GameCore::Kite before the shell is asked for the map, since it is
        // placed as the map is shown.
        engine::Transform& kite = makeKite();
        shell().NextViewInstantiate(get("Main/Kite(Clone)"), ViewsType::Map);
        EXPECT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }, 10), 0);
        return kite;
    }
    engine::LineRenderer& thread() { return *map().Thread; }
};

TEST_F(MapKiteTest, ShownWithTheMapTheKiteAppearsSmallUpAndLeftOfTheWalker) {
    engine::Transform& kite = flyAKite();
    const Vector3 f = side().transform().position();
    EXPECT_TRUE(kite.gameObject().activeSelf());
    EXPECT_EQ(kite.localScale(), (Vector3{0.4f, 0.4f, 0.4f}));
    // Placed before the showing re-sorts the family's depth, so at the walker's z from before.
    EXPECT_EQ(kite.position().xy(), (Vector2{f.x - 1, f.y + 1}));
    const Vector3 placed = kite.position();
    driver.frames(30);
    EXPECT_EQ(kite.position(), placed) << "it waits while the walker stands";
}

TEST_F(MapKiteTest, TheKiteFliesBehindTheWalkerOnTheSideItCameFrom) {
    engine::Transform& kite = flyAKite();
    WaitForTaps();
    tapGround(kGroundLeft);
    ASSERT_TRUE(map().isCharacterDirectionLeft);
    const Vector3 before = kite.position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, kite.position()), 1.0f / 60, 1e-4);
    // The kite starts a unit to the left of the walker, so it needs this time to change over to
    // the right and settle there.
    driver.seconds(6);
    const Vector3 f = side().transform().position();
    EXPECT_GT(kite.position().x, f.x) << "walking left, the kite trails on the right";
    EXPECT_GT(kite.position().y, f.y) << "and above";

    // The string runs from the hand in the side pose to just behind the kite.
    driver.frames(1);
    const Vector3 hand = map().ParentForThread->position();
    // Hand and kite are both moving, so the line may lag by one step of 1/60 in x and y; depth
    // does not change along the walk and is held to 1e-4.
    EXPECT_NEAR(thread().position(0).x, hand.x + 0.05f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(thread().position(0).y, hand.y - 0.09f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(thread().position(0).z, hand.z + 0.8f, 1e-4);
    EXPECT_NEAR(thread().position(1).x, kite.position().x, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(thread().position(1).z, kite.position().z + 0.1f, 1e-4);
}

TEST_F(MapKiteTest, StandingTheStringLeavesTheHandOnTheKitesSide) {
    engine::Transform& kite = flyAKite();
    driver.frames(1);
    ASSERT_FALSE(side().activeSelf());
    struct Case {
        float dx;  // the kite's x from the front figure
        const char* hand;
        float offset;
    };
    // A kite straight above, dx 0, falls to the same hand as one on the left. The offset changes
    // sign with the hand, so the string starts 0.05 towards the kite's side.
    for (const Case c : {Case{1, "ParentForThread3", 0.05f}, Case{-1, "ParentForThread2", -0.05f},
                         Case{0, "ParentForThread2", -0.05f}}) {
        const Vector3 f = front().transform().position();
        kite.setPosition({f.x + c.dx, f.y + 1, f.z});
        driver.frames(1);
        const Vector3 hand = get(c.hand).transform().position();
        // The string's depth comes from ParentForThread3 whichever hand holds it.
        const float z = map().ParentForThread3->position().z;
        EXPECT_EQ(thread().position(0), (Vector3{hand.x + c.offset, hand.y - 0.09f, z + 0.8f})) << c.hand;
    }
}

TEST_F(MapKiteTest, TheKiteRollsAwayFromTheWalker) {
    engine::Transform& kite = flyAKite();
    // Starting from no roll makes the whole turn 19 degrees, so being within a tenth of it means
    // at most 1.9 degrees are left.
    kite.setRotation(Quaternion::identity());
    const Vector3 f = side().transform().position();
    kite.setPosition({f.x + 2, f.y + 1, f.z});
    driver.seconds(5);
    const Quaternion right = Quaternion::euler(0, 0, -19);
    EXPECT_LT(Quaternion::angle(kite.rotation(), right),
              Quaternion::angle(Quaternion::identity(), right) * 0.1f);
    kite.setPosition({f.x - 2, f.y + 1, f.z});
    // This turn runs from nearly -19 to +19, twice as far as the first, hence the longer time and
    // the wider margin.
    driver.seconds(8);
    EXPECT_LT(Quaternion::angle(kite.rotation(), Quaternion::euler(0, 0, 19)), 4);
}

TEST_F(MapKiteTest, TheKiteHidesWithTheMapAndItsPartsLetGroundTapsThrough) {
    engine::Transform& kite = flyAKite();
    WaitForTaps();
    // A tap right on the kite, flown low over the ground, reaches the ground under it.
    const Vector2 onTheKite = walker().position().xy() + Vector2{0.5f, -0.2f};
    // Only x and y are set; the depth stays as the map left it, so the tap meets the kite in its
    // real layer.
    kite.setPosition({onTheKite.x, onTheKite.y, kite.position().z});
    tapGround(onTheKite);
    EXPECT_TRUE(side().activeSelf());
    EXPECT_EQ(map().isCharacterDirectionLeft, onTheKite.x < walker().position().x);

    tapPart("Tent");
    ASSERT_GE(driver.runUntil([&] { return find("Main/Tent(Clone)") != nullptr; }, 40), 0);
    // activeSelf reads the kite's own flag, so hiding a parent would not be enough to pass.
    EXPECT_FALSE(kite.gameObject().activeSelf());
}

}  // namespace
}  // namespace camp
