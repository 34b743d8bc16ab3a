/*
 * Takes the walker across the lake in both directions and checks each stage: the walk to the pier,
 * boarding, the sail, landing and the last steps ashore. During the sail the walker is a child of
 * the boat, which is how the tests tell the stages apart. The boat's tag names the pier it is at
 * or heading for, and the coast flag, the step sounds, the camera's target and the boat's flip
 * must all agree with the side reached. A test that starts from the right coast first has to make
 * the crossing there.
 */
#include <algorithm>

#include "MapFixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class MapCrossingTest : public testing::MapTest {
protected:
    engine::Transform& boat() { return *map().Boat; }
    float pierWidth(const char* pier) {
        return part(pier).getComponent<engine::SpriteRenderer>()->bounds().size.x;
    }
    bool isSeated() { return walker().parent() == &boat(); }
    bool stepsOn(const char* side) { return get(side).getComponent<engine::AudioSource>()->isEnabled(); }
    // Not the opposite of boatUnflipped(): if only one of the two sprites is flipped, both return
    // false, so a half-turned boat fails either check.
    bool boatFlipped() {
        return map().BoatSpriteRenderer->flipX() && map().BoatForegroundSpriteRenderer->flipX();
    }
    bool boatUnflipped() {
        return !map().BoatSpriteRenderer->flipX() && !map().BoatForegroundSpriteRenderer->flipX();
    }
};

TEST_F(MapCrossingTest, FromPier2TheWalkerRowsOverToTheRightCoast) {
    EnterArrivedMap();
    ASSERT_EQ(boat().gameObject().tag(), "NearPirs2");
    // Kept so that landing can be checked to put the walker back under the same parent.
    engine::Transform* characters = walker().parent();
    tapPart("BoatForMoving");
    // The tag changes with the tap, before the boat moves, so it names the destination during the
    // whole crossing.
    EXPECT_EQ(boat().gameObject().tag(), "NearPirs1");
    EXPECT_TRUE(map().IsBoatMoving);
    EXPECT_FALSE(map().isMovingCharacter);
    EXPECT_TRUE(side().activeSelf());

    // To pier 2's standing point, then into the boat at half speed, facing right.
    const Vector2 pier = at("Pirs2/Pris2").xy() + Vector2{0.05f, 0};
    ASSERT_GE(walkUntilAt(pier), 0);
    // One frame lets the next leg begin, so that the step measured after it is a full one at the
    // slower speed.
    driver.frames(1);
    EXPECT_FLOAT_EQ(side().transform().localScale().x, 0.8f);
    const Vector3 before = walker().position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, walker().position()), 0.5f / 60, 1e-4);

    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return isSeated(); }), 0);
    EXPECT_TRUE(front().activeSelf());
    EXPECT_FALSE(side().activeSelf());
    // The side figure is now inactive, so the camera has to follow the front one.
    EXPECT_EQ(map().ObjectForCameraMoving.get(), &front());
    EXPECT_TRUE(map().effectsSource()->loop());
    const auto started = driver.clipsStarted(since);
    EXPECT_NE(std::find(started.begin(), started.end(), "SplashOfWater"), started.end());

    // The boat carries the walker to pier 1's mooring point at 0.5 units a second.
    const Vector3 boatBefore = boat().position();
    const Vector3 walkerBefore = walker().position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(boatBefore, boat().position()), 0.5f / 60, 1e-4);
    // The walker makes no steps of its own on the water: its shift in a frame equals the boat's.
    EXPECT_EQ(walker().position() - walkerBefore, boat().position() - boatBefore);
    // The mooring point lies below the pier's centre by half the pier sprite's width, so a width
    // of 0.8 puts it 0.4 lower.
    const Vector2 mooring = at("Pirs1").xy() - Vector2{0, pierWidth("Pirs1") * 0.5f};
    ASSERT_GE(driver.runUntil([&] { return !isSeated(); }), 0);
    EXPECT_EQ(boat().position().xy(), mooring);
    EXPECT_EQ(walker().parent(), characters);
    EXPECT_FALSE(map().effectsSource()->loop());
    EXPECT_EQ(map().ObjectForCameraMoving.get(), &walker().gameObject());
    EXPECT_TRUE(side().activeSelf());
    // Landing swaps the step sounds: the coast just reached is heard and the one left behind falls
    // silent.
    EXPECT_TRUE(stepsOn("Rabbit_Side"));
    EXPECT_FALSE(stepsOn("Father_Side"));
    EXPECT_TRUE(stepsOn("Panda_Side")) << "the walker's own steps stay as they were";

    ASSERT_GE(walkUntilAt(at("Pirs1/Pris1").xy() + Vector2{0, 0.03f}), 0);
    EXPECT_TRUE(front().activeSelf());
    EXPECT_FALSE(side().activeSelf());
    EXPECT_TRUE(map().isMovingCharacter);
    EXPECT_FALSE(map().IsBoatMoving);
    EXPECT_FALSE(map().isLeftCoast);
    EXPECT_TRUE(boatFlipped());
}

TEST_F(MapCrossingTest, FromPier1TheWalkerRowsBackToTheLeftCoast) {
    EnterArrivedMap();
    tapPart("Pirs2");
    // A tap on the far pier makes the whole crossing too. It takes longer than the other waits,
    // hence the 40 s limit.
    ASSERT_GE(driver.runUntil([&] { return !map().IsBoatMoving; }, 40), 0);
    ASSERT_FALSE(map().isLeftCoast);

    tapPart("BoatForMoving");
    EXPECT_EQ(boat().gameObject().tag(), "NearPirs2");
    EXPECT_FLOAT_EQ(side().transform().localScale().x, -0.8f);
    // Only the side figure is mirrored to face left; the front one keeps its positive scale.
    EXPECT_EQ(front().transform().localScale(), (Vector3{0.8f, 0.8f, 0.1f}));
    ASSERT_GE(walkUntilAt(at("Pirs1/Pris1").xy() + Vector2{0.05f, 0.05f}), 0);
    const Vector3 before = walker().position();
    driver.frames(1);
    // Boarding from this pier goes at 0.25 units a second, half the speed used at pier 2.
    EXPECT_NEAR(Vector3::distance(before, walker().position()), 0.25f / 60, 1e-4);
    ASSERT_GE(driver.runUntil([&] { return isSeated(); }), 0);
    EXPECT_EQ(map().ObjectForCameraMoving.get(), &front());

    ASSERT_GE(driver.runUntil([&] { return !isSeated(); }), 0);
    // A different divisor from pier 1's: a width of 1.2 puts the boat 0.5 below the pier's centre.
    const Vector2 mooring = at("Pirs2").xy() - Vector2{0, pierWidth("Pirs2") / 2.4f};
    EXPECT_EQ(boat().position().xy(), mooring);
    // After this crossing the camera follows the side figure, whereas landing on the right coast
    // hands it the walker's root.
    EXPECT_EQ(map().ObjectForCameraMoving.get(), &side());
    EXPECT_FLOAT_EQ(side().transform().localScale().x, -0.8f);
    EXPECT_TRUE(stepsOn("Father_Side"));
    EXPECT_FALSE(stepsOn("Rabbit_Side"));

    ASSERT_GE(walkUntilAt(at("Pirs2/Pris2").xy() + Vector2{0, 0.05f}), 0);
    EXPECT_TRUE(map().isLeftCoast);
    EXPECT_TRUE(boatUnflipped());
    EXPECT_FALSE(map().IsBoatMoving);
    EXPECT_TRUE(front().activeSelf());
}

TEST_F(MapCrossingTest, TapsOnSpotsPiersAndTheGroundAreDroppedWhileTheBoatIsUnderWay) {
    EnterArrivedMap();
    tapPart("Pirs2");
    // Waiting until the walker is seated makes sure that the taps below come during the sail.
    ASSERT_GE(driver.runUntil([&] { return isSeated(); }), 0);
    const std::size_t since = driver.sounds().size();
    tapPart("Kite");
    tapPart("Pirs1");
    tapGround(kGroundRight);
    // An accepted tap could show up as a click, a changed tag or a walker out of the boat; none of
    // these may happen.
    EXPECT_TRUE(driver.clipsStarted(since).empty());
    EXPECT_EQ(boat().gameObject().tag(), "NearPirs1");
    EXPECT_TRUE(isSeated());
}

TEST_F(MapCrossingTest, ATapOnPier1FromTheLeftCoastGoesToPier1AndThenToTheBoatWhereverItIs) {
    EnterArrivedMap();
    tapPart("Pirs1");
    // The tag stays as it was, because the boat already lies at the pier of the coast the walker
    // is on.
    EXPECT_EQ(boat().gameObject().tag(), "NearPirs2");
    const Vector3 moored = boat().position();
    ASSERT_GE(walkUntilAt(at("Pirs1/Pris1").xy() + Vector2{0.05f, 0.05f}), 0);
    // Back to the boat at pier 2, which is already at its mooring point: the sail is over at once.
    ASSERT_GE(walkUntilAt(at("Pirs2/Pris2").xy() + Vector2{0, 0.05f}), 0);
    EXPECT_EQ(boat().position(), moored);
    EXPECT_TRUE(map().isLeftCoast);
}

}  // namespace
}  // namespace camp
