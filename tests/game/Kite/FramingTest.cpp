#include <algorithm>

#include "KiteViewTest.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class KiteFramingTest : public testing::KiteViewTest {
protected:
    // Chosen, until the first rail is offered (the stick starts its slide-in then).
    void ChooseTheDiamond() {
        OpenForTheChoice();
        ASSERT_TRUE(driver.tap(std::string(kView) + "/Examples/DiamondKite"));
        ASSERT_GE(driver.runUntil([&] { return rails("DiamondKite")[0]->gameObject().activeSelf(); }, 3), 0);
    }
    kite::RailController& rail(int i) { return *rails("DiamondKite")[static_cast<std::size_t>(i)]; }
    // Takes the stick, holds it for a frame, then lets it go exactly at `at` (x and y).
    void ReleaseStickAt(Vector2 at) {
        ASSERT_TRUE(driver.press(std::string(kView) + "/Stick"));
        driver.frames(1);
        ASSERT_TRUE(stick().IsMoving);
        driver.release();
        const float z = stickAt().position().z;
        stickAt().setPosition({at.x, at.y, z});
        driver.frames(1);
    }
};

TEST_F(KiteFramingTest, TheStickSlidesInAndCanBeTakenOnlyOnceItIsThere) {
    ChooseTheDiamond();
    EXPECT_FALSE(stick().isCanMoving);
    EXPECT_EQ(stick().TartgetItemPosition, rail(0).transform().position());
    EXPECT_EQ(stickAt().localScale(), rail(0).transform().localScale()) << "the stick is the rail's size";
    const Vector3 before = stickAt().position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, stickAt().position()), 1.5f / 60, 1e-5);

    // A press on the way does nothing.
    ASSERT_TRUE(driver.press(std::string(kView) + "/Stick"));
    driver.frames(2);
    EXPECT_FALSE(stick().IsMoving);
    driver.release();
    driver.frames(1);

    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    const Vector3 rest{0.7f, -0.467f, -1.1f};
    EXPECT_EQ(stickAt().position(), rest);
    EXPECT_EQ(stick().StartPostion, rest);
    ASSERT_TRUE(driver.press(std::string(kView) + "/Stick"));
    driver.frames(1);
    EXPECT_TRUE(stick().IsMoving);
    EXPECT_FLOAT_EQ(stickAt().position().z, rest.z - 1) << "taken, it comes toward the camera";
}

TEST_F(KiteFramingTest, TheOfferedRailBlinksBetweenZeroAndAHalf) {
    ChooseTheDiamond();
    engine::SpriteRenderer& r = *rail(0).Renderer();
    EXPECT_FLOAT_EQ(r.color().a, 0.5f - 0.008f) << "it starts at the top and takes one step at once";
    float low = 1;
    float high = 0;
    float last = r.color().a;
    int pauses = 0;
    for (int i = 0; i < 400; ++i) {
        driver.frames(1);
        const float a = r.color().a;
        const float step = std::abs(a - last);
        // One step a frame (the 0.001 s wait is a frame), and a frame's pause between cycles.
        EXPECT_TRUE(std::abs(step - 0.008f) < 1e-4f || step == 0) << step;
        pauses += step == 0 ? 1 : 0;
        low = std::min(low, a);
        high = std::max(high, a);
        last = a;
    }
    EXPECT_GE(pauses, 2);
    EXPECT_LE(pauses, 4);
    EXPECT_LE(low, 0);
    EXPECT_GT(low, -0.008f);
    EXPECT_GE(high, 0.5f);
    EXPECT_LT(high, 0.508f);
    EXPECT_EQ(r.color().r, 1);
}

TEST_F(KiteFramingTest, ADropNearerThanAFifthFitsTheStickAtAFifthItGoesBack) {
    struct Case {
        Vector2 off;
        bool fits;
    };
    ChooseTheDiamond();
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    const Vector2 target = rail(0).transform().position().xy();
    ASSERT_EQ(target, (Vector2{0, 0}));
    for (const Case c : {Case{{0.2f, 0}, false}, Case{{0, -0.2f}, false}, Case{{0.19f, 0}, true}}) {
        SCOPED_TRACE(c.off.x + c.off.y);
        const std::size_t since = driver.sounds().size();
        ReleaseStickAt(target + c.off);
        const auto clips = ViewClips(since);
        EXPECT_EQ(CountOf(clips, "PutAnObject"), c.fits ? 1 : 0);
        EXPECT_EQ(CountOf(clips, "ReturnSound"), c.fits ? 0 : 1);
        if (!c.fits) {
            ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
        }
    }
}

TEST_F(KiteFramingTest, AFittedStickTurnsOntoItsRailWhichTurnsRedAndTheNextRailComes) {
    ChooseTheDiamond();
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    ReleaseStickAt({0.1f, 0.05f});
    // The spine stands at 90 degrees: the stick turns up by 2 a frame, starting at the release.
    EXPECT_NEAR(stickAt().rotation().zDegrees(), 2, 1e-3);
    const Vector3 dropped = stickAt().position();
    int turns = 1;
    while (stickAt().position() == dropped && turns < 100) {
        const float before = stickAt().rotation().zDegrees();
        driver.frames(1);
        if (stickAt().position() == dropped) {
            EXPECT_NEAR(stickAt().rotation().zDegrees() - before, 2, 1e-3);
            ++turns;
        }
    }
    EXPECT_EQ(turns, 45);
    const float turned = stickAt().rotation().zDegrees();
    EXPECT_GE(turned, 89.999f);
    EXPECT_LT(turned, 92);
    // Then onto the rail at 2 a second (this frame was the first step).
    EXPECT_NEAR(Vector3::distance(dropped, stickAt().position()), 2.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return rail(0).isOpen; }, 2), 0);

    EXPECT_TRUE(rail(0).gameObject().activeSelf());
    EXPECT_EQ(rail(0).Renderer()->color(), (engine::Color{255, 0, 0, 255}));
    // Parked off the right edge, level; its slide-in to the next rail took its first step.
    EXPECT_NEAR(stickAt().position().x, 2.614f - 1.5f / 60, 1e-5);
    EXPECT_FLOAT_EQ(stickAt().position().y, -0.467f);
    EXPECT_FLOAT_EQ(stickAt().position().z, rail(0).transform().position().z);
    EXPECT_EQ(stickAt().rotation(), Quaternion::identity());
    // The spar is offered next; the stick slides in again, its size.
    EXPECT_TRUE(rail(1).gameObject().activeSelf());
    EXPECT_EQ(stick().TartgetItemPosition, rail(1).transform().position());
    EXPECT_EQ(stickAt().localScale(), rail(1).transform().localScale());
    EXPECT_TRUE(view().isRailBlinking);
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    // The fitted rail stays opaque: its blink goes on from 255.
    EXPECT_GT(rail(0).Renderer()->color().a, 250);
}

// Rails are fitted in order: over the spar while the spine is offered, the stick goes back.
TEST_F(KiteFramingTest, ADropOnALaterRailOrAwayGlidesBackAndTheStickCannotBeTakenMeanwhile) {
    ChooseTheDiamond();
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    const Vector3 rest = stickAt().position();
    const Vector2 overTheSpar = rail(1).transform().position().xy() + Vector2{0.3f, 0};
    const std::size_t since = driver.sounds().size();
    DropStickAt(overTheSpar);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ReturnSound"});
    EXPECT_FALSE(rail(1).isOpen);
    EXPECT_FALSE(rail(0).isOpen);

    // On the way back it goes at 3 a second, at its rest depth; presses and drags do nothing.
    const Vector3 before = stickAt().position();
    EXPECT_FLOAT_EQ(before.z, rest.z);
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, stickAt().position()), 3.0f / 60, 1e-5);
    ASSERT_TRUE(driver.press(std::string(kView) + "/Stick"));
    driver.frames(1);
    driver.move(Vector2{-1, 0.5f});
    driver.frames(3);
    EXPECT_FALSE(stick().IsMoving);
    driver.release();
    driver.frames(1);
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    EXPECT_EQ(stickAt().position(), rest);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ReturnSound"})
        << "the presses on the way played nothing";
}

// A level rail with the stick already level, and a rail whose quaternion's z is negative, leave
// the stick unturned: it slides onto the rail as it is, and the rail counts as fitted.
class KiteUnturnedStickTest : public KiteFramingTest, public ::testing::WithParamInterface<float> {};

TEST_P(KiteUnturnedStickTest, TheStickGoesOntoTheRailAsItIs) {
    ChooseTheDiamond();
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 3), 0);
    rail(0).transform().setRotation(Quaternion::euler(0, 0, GetParam()));
    ReleaseStickAt({0.05f, 0});
    EXPECT_EQ(stickAt().rotation(), Quaternion::identity());
    const Vector3 dropped = stickAt().position();
    EXPECT_NE(dropped, (Vector3{0.05f, 0, stickAt().position().z})) << "it moves at once";
    ASSERT_GE(driver.runUntil([&] { return rail(0).isOpen; }, 2), 0);
    EXPECT_EQ(rail(0).Renderer()->color(), (engine::Color{255, 0, 0, 255}));
    EXPECT_TRUE(rail(1).gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LevelOrBackward, KiteUnturnedStickTest, ::testing::Values(0.0f, -30.0f));

}  // namespace
}  // namespace camp
