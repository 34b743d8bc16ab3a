/*
 * Checks what becomes of an item released at the bag or away from it: the wanted one is carried in
 * when it is closer than half a unit, and otherwise an item glides home. SetUp opens the view and
 * waits for the father and then the bag, so each test starts with an item wanted and nothing
 * packed. The motions are followed frame by frame through ExpectStep, and ExpectGlideHome checks
 * the whole way back. The "Busy" tag tells an item on its way in from one that was refused.
 */
#include <set>

#include "GatheringThingsFixture.h"
#include "engine/render/particle_system.h"

namespace camp {
namespace {

class BagDropTest : public testing::GatheringThingsTest {
protected:
    void SetUp() override {
        OpenView();
        WaitForArrival(CharacterType::Father);
        WaitForBagOut();
    }

    engine::Vector3 BagAt() { return get("Bag").transform().position(); }
    engine::Transform& Thing(const std::string& name) { return get(name).transform(); }

    // An item that is not wanted now.
    std::string Unwanted() {
        // Gives the first item with another name. The tests ask before anything is packed, so the
        // item is still in play.
        for (const auto& i : view().AllItems) {
            if (i->name() != Wanted()) {
                return i->name();
            }
        }
        return {};
    }

    // The distinct frames in which "ReturnSound" started since the mark: one frame is heard once.
    std::set<std::int64_t> ReturnFrames(std::size_t mark) {
        const auto frames = StartFrames("ReturnSound", mark);
        return {frames.begin(), frames.end()};
    }

    // One frame of a motion toward `target`: a full step, or the last bit onto the target.
    static void ExpectStep(engine::Vector3 from, engine::Vector3 to, engine::Vector3 target, float step) {
        // The last step is cut short to land exactly on the target, so only its upper limit can be
        // checked. At 2 units a second a full step is 0.033; with 0.01 left to go, a step of 0.01
        // is right.
        const float moved = engine::Vector3::distance(from, to);
        if (to == target) {
            EXPECT_LE(moved, step + 1e-4f);
        } else {
            EXPECT_NEAR(moved, step, 1e-4f);
        }
    }

    // Runs the way home of an item released away from home and checks it: at most 2 units per
    // second toward its home at z -8, then exactly onto its home.
    void ExpectGlideHome(const std::string& name) {
        engine::Transform& t = Thing(name);
        const auto* item = get(name).getComponent<backpack::ItemController>();
        const engine::Vector3 home = item->startPos;
        // The glide ends at the home's x and y but at z -8; the home's own z is taken in one jump
        // in the frame after.
        const engine::Vector3 low{home.x, home.y, -8};
        EXPECT_FALSE(item->isCanMoving);
        engine::Vector3 last = t.position();
        int frames = 0;
        // The limit of 600 frames, ten seconds, turns an item that never arrives into a failed
        // assertion below.
        while (t.position() != low && frames++ < 600) {
            driver.frames(1);
            ExpectStep(last, t.position(), low, 2.0f / 60);
            last = t.position();
        }
        ASSERT_EQ(t.position(), low);
        driver.frames(1);
        EXPECT_EQ(t.position().x, home.x);
        EXPECT_EQ(t.position().y, home.y);
        EXPECT_EQ(t.position().z, home.z);
        // The item can be moved again only once it is home; the check before the loop saw the
        // opposite.
        EXPECT_TRUE(item->isCanMoving);
        EXPECT_FALSE(GameCore::IsScaling);
    }
};

TEST_F(BagDropTest, TheWantedItemReleasedHalfAUnitFromTheBagIsRefusedAndGlidesHome) {
    const std::string name = Wanted();
    const std::size_t mark = driver.sounds().size();
    const engine::Vector3 at = BagAt();
    const engine::Vector3 released{at.x + 0.5f, at.y, -8.5f};
    // Guards the test itself: rounding in the addition could put the point just under half a unit,
    // and the release would then test the other side of the limit. Exactly 0.5 is refused, while
    // the next test's 0.49 is accepted.
    ASSERT_EQ(engine::Vector2::distance(at.xy(), released.xy()), 0.5f);
    ReleaseAt(name, released);

    EXPECT_EQ(ReturnFrames(mark).size(), 1u);
    EXPECT_FALSE(get(name).compareTag("Busy"));
    EXPECT_TRUE(GameCore::IsScaling);
    ExpectGlideHome(name);
    EXPECT_EQ(Wanted(), name);
}

TEST_F(BagDropTest, TheWantedItemReleasedJustInsideHalfAUnitIsCarriedIntoTheBag) {
    const std::string name = Wanted();
    engine::Transform& t = Thing(name);
    const std::size_t mark = driver.sounds().size();
    const engine::Vector3 at = BagAt();
    // Half the sprite's height is added to the bag's centre to find its top, so the test follows
    // the bag's size.
    const float halfHeight = get("Bag").getComponent<engine::SpriteRenderer>()->bounds().size.y / 2;
    ReleaseAt(name, {at.x + 0.49f, at.y, -8.5f});

    EXPECT_TRUE(get(name).compareTag("Busy"));
    EXPECT_FALSE(GameCore::ItemApproached);
    EXPECT_FALSE(GameCore::IsScaling);
    EXPECT_TRUE(ReturnFrames(mark).empty());

    // Up to the bag's top at 1.2 units per second, keeping its z.
    const engine::Vector3 top{at.x, at.y + halfHeight, -8.5f};
    engine::Vector3 last = t.position();
    while (t.position() != top) {
        driver.frames(1);
        // 1.2 units a second make 0.02 a frame.
        ExpectStep(last, t.position(), top, 1.2f / 60);
        last = t.position();
    }
    // TopPosition carries the bag's own z, while the item flies to the same x and y at the z it
    // was released at.
    EXPECT_EQ(bag().TopPosition, (engine::Vector3{at.x, at.y + halfHeight, at.z}));

    // Behind the bag's front, and the sparkle 0.1 s (6 frames) after the top.
    driver.frames(1);
    EXPECT_EQ(t.position().z, -6.05f);
    // Marked after the frame that changed z, so the 0.1 s are counted from there: five silent
    // frames, then the sound in the sixth.
    const std::size_t atTop = driver.sounds().size();
    driver.frames(5);
    EXPECT_TRUE(driver.clipsStarted(atTop).empty());
    driver.frames(1);
    const auto sparkle = driver.clipsStarted(atTop);
    ASSERT_EQ(sparkle.size(), 1u);
    // Only the start of the name is compared, as rfind with position 0 matches nowhere else; which
    // of the clips is played is left open.
    EXPECT_EQ(sparkle[0].rfind("MagicSound_", 0), 0u);
    const auto& burst = *view().Particle;
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_EQ(burst.transform().position(), (engine::Vector3{at.x + 0.1f, at.y + 0.4f, -9}));

    // Down into the bag, then out of the game.
    const engine::Vector3 inside{at.x - 0.2f, at.y - 0.2f, -6.05f};
    ASSERT_GE(driver.runUntil([&] { return t.position() == inside; }, 5), 0);
    EXPECT_TRUE(get(name).activeSelf());
    // Reaching the place inside the bag does not count yet. The next frame hides the item and
    // moves the index on together, and only then is another item wanted.
    EXPECT_EQ(view().currentItemIndex, 0);
    driver.frames(1);
    EXPECT_FALSE(get(name).activeSelf());
    EXPECT_EQ(view().currentItemIndex, 1);
    EXPECT_NE(Wanted(), name);
}

TEST_F(BagDropTest, AnItemThatIsNotWantedGoesHomeFromTheBag) {
    const std::string wanted = Wanted();
    const std::string other = Unwanted();
    const std::size_t mark = driver.sounds().size();
    DragToBag(other);
    driver.frames(1);

    EXPECT_EQ(ReturnFrames(mark).size(), 1u);
    EXPECT_FALSE(get(other).compareTag("Busy"));
    // Already clear here, whereas the wanted item refused at the bag's edge still has it set right
    // after its release.
    EXPECT_FALSE(GameCore::IsScaling);
    ExpectGlideHome(other);
    EXPECT_EQ(Wanted(), wanted);
    EXPECT_EQ(view().currentItemIndex, 0);
}

TEST_F(BagDropTest, AnItemGoingIntoTheBagTakesNoMoreInput) {
    const std::string name = Wanted();
    DragToBag(name);
    driver.frames(1);
    ASSERT_TRUE(get(name).compareTag("Busy"));

    const std::size_t mark = driver.sounds().size();
    // The press has to hit the item, yet leave no trace: no clip, and no change in the number of
    // entries in ItemTapped.
    const std::size_t tapped = GameCore::ItemTapped.size();
    ASSERT_TRUE(driver.press(name));
    driver.frames(1);
    const engine::Vector3 carried = Thing(name).position();
    // Far from the bag, so an item that still followed the finger would be plainly off its course.
    driver.move({-6, 3});
    driver.frames(1);
    driver.release();
    driver.frames(1);

    EXPECT_TRUE(driver.clipsStarted(mark).empty());
    EXPECT_EQ(GameCore::ItemTapped.size(), tapped);
    // Still on its way in, nowhere near the finger.
    EXPECT_GT(engine::Vector2::distance(Thing(name).position().xy(), {-6, 3}), 3);
    // Two frames have run since the position was taken; on the climb that is about 0.04, well
    // inside the limit.
    EXPECT_LT(engine::Vector2::distance(Thing(name).position().xy(), carried.xy()), 0.1f);
    ASSERT_GE(driver.runUntil([&] { return !get(name).activeSelf(); }, 5), 0);
}

TEST_F(BagDropTest, PressingAnItemOnItsWayHomeDoesNothingButItsReleaseSendsItHomeAgain) {
    const std::string other = Unwanted();
    const engine::Vector3 home = get(other).getComponent<backpack::ItemController>()->startPos;
    // About 4.1 units from home, some two seconds of gliding. The 20 frames below cover only about
    // 0.67 of it, so the press meets the item on its way.
    ReleaseAt(other, {home.x + 4, home.y + 1, -8.5f});
    driver.frames(20);
    // Taken after the first release, so that its return sound is not counted with the second one.
    const std::size_t mark = driver.sounds().size();

    ASSERT_TRUE(driver.press(other));
    driver.frames(1);
    EXPECT_TRUE(driver.clipsStarted(mark).empty()) << "the press on the way home is ignored";
    driver.release();
    driver.frames(1);
    EXPECT_EQ(ReturnFrames(mark).size(), 1u);
    ExpectGlideHome(other);
}

}  // namespace
}  // namespace camp
