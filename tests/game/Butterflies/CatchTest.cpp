#include <cstdint>
#include <string>

#include "ButterfliesFixture.h"
#include "engine/core/quaternion.h"

namespace camp {
namespace {

using engine::Vector3;
using ButterfliesCatchTest = testing::ButterfliesTest;

// The frame of the first start of that clip at or after `since`, or -1.
std::int64_t StartFrame(const engine::testing::Driver& driver, std::string_view clip, std::size_t since) {
    const auto& log = driver.sounds();
    for (std::size_t i = since; i < log.size(); ++i) {
        if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip) {
            return log[i].frame;
        }
    }
    return -1;
}

// A tap on the butterfly asked for holds it at once; the child walks up to it, and 0.03 s after
// it stops the catch begins, its steps timed from there: the swing, the net and its sound at
// 0.5 s, the butterfly gone at 0.7 s, and at 1.8 s the swing over, the icon in the first slot,
// the next picture on the panel and the sound of it.
TEST_F(ButterfliesCatchTest, ACatchOfTheButterflyAskedForStepByStep) {
    ButterfliesController& v = OpenView();
    const std::string name = AskedFor();
    engine::GameObject& b = butterfly(name);
    const Vector3 childAt = at(standing());
    TapButterfly(name);
    const Vector3 tapped = at(b);
    EXPECT_FALSE(flyer(name).IsCanMoving);
    EXPECT_EQ(v.CurrentDownButterfly, &flyer(name));
    EXPECT_EQ(v.TmpButterfly, &flyer(name));

    const float dx = tapped.x < childAt.x ? 0.4f : -0.4f;
    const Vector3 stop{tapped.x + dx, tapped.y - 0.15f, childAt.z};
    ASSERT_GE(WalkUntilAt(stop), 0);
    EXPECT_EQ(at(b), tapped) << "held where it was tapped";
    EXPECT_FALSE(v.isTimer);
    ASSERT_GE(driver.runUntil([&] { return v.isTimer; }, 0.1), 0);
    const std::int64_t start = scene().frame();
    const std::size_t sounds = driver.sounds().size();
    EXPECT_TRUE(Flag(side(), "Play"));
    EXPECT_FALSE(v.CharacterSizeAudio->isEnabled());
    EXPECT_TRUE(side().activeSelf());
    EXPECT_FALSE(standing().activeSelf());
    EXPECT_FALSE(v.Sachok->activeSelf());

    driver.frames(29);
    EXPECT_FALSE(v.Sachok->activeSelf()) << "0.48 s";
    driver.frames(1);
    EXPECT_TRUE(v.Sachok->activeSelf()) << "0.5 s";
    EXPECT_EQ(StartFrame(driver, "SoundWavedTheNettle", sounds), start + 30);
    driver.frames(11);
    EXPECT_TRUE(b.activeSelf()) << "0.68 s";
    driver.frames(1);
    EXPECT_FALSE(b.activeSelf()) << "0.7 s";

    driver.frames(65);
    EXPECT_TRUE(v.isTimer) << "1.78 s";
    EXPECT_TRUE(Flag(side(), "Play"));
    driver.frames(1);
    EXPECT_FALSE(v.isTimer) << "1.8 s";
    EXPECT_FALSE(Flag(side(), "Play"));
    EXPECT_TRUE(v.CharacterSizeAudio->isEnabled());
    EXPECT_EQ(StartFrame(driver, "SoundOfTheButterflyHasMovedToThePanel", sounds), start + 108);
    EXPECT_EQ(v.TargetItemSpritesCollected[0]->sprite(), name + "SmallIcon");
    EXPECT_NEAR(v.TargetItemSpritesCollected[0]->transform().rotation().zDegrees(), -33, 1e-3);
    EXPECT_EQ(v.TargetItemSpritesCollected[1]->sprite(), "ButterflyIcon");
    EXPECT_EQ(v.CurrentTargetitemIndex, 1);
    EXPECT_EQ(v.TargetItemSprite->sprite(), v.TargetItemNames[1]);
    EXPECT_TRUE(standing().activeSelf());
    EXPECT_FALSE(side().activeSelf());
    EXPECT_FALSE(v.Sachok->activeSelf());
    EXPECT_EQ(at(standing()), stop);
    EXPECT_FALSE(Flag(standing(), "IsHappy"));
}

struct SideCase {
    const char* what;
    Vector3 child;
    Vector3 stop;
};

// The child stops 0.4 short of the butterfly on the side it comes from, 0.15 below it, and
// faces it; from there (about 0.43 away) the catch always follows.
TEST_F(ButterfliesCatchTest, TheChildStopsShortOnTheSideItComesFromAndCatches) {
    const SideCase cases[] = {
        {"from the left", {-1.2f, -0.6f, -1}, {0.1f, -0.05f, -1}},
        {"from the right", {1.5f, -0.7f, -1}, {0.9f, -0.05f, -1}},
    };
    OpenView();
    for (const SideCase& c : cases) {
        const std::string name = AskedFor();
        ClearTheGround({name});
        Place(name, {0.5f, 0.1f, -2}, c.child);
        TapButterfly(name);
        ASSERT_GE(WalkUntilAt(c.stop), 0) << c.what;
        EXPECT_EQ(side().transform().localScale().x, c.child.x < 0.5f ? 1 : -1) << c.what;
        driver.frames(1);
        EXPECT_EQ(side().transform().localScale().x, c.child.x < 0.5f ? 1 : -1) << "faces it " << c.what;
        ASSERT_GE(driver.runUntil([&] { return view().isTimer; }, 0.1), 0) << c.what;
        ASSERT_GE(driver.runUntil([&] { return !view().isTimer; }, 2), 0);
    }
    EXPECT_EQ(view().CurrentTargetitemIndex, 2);
}

struct ReachCase {
    float distance;
    bool caught;
};

// When the walk ends, the butterfly asked for is caught only when it is nearer than 0.6.
TEST_F(ButterfliesCatchTest, OnlyAButterflyNearerThanPointSixIsCaught) {
    const ReachCase cases[] = {{0.6f, false}, {0.59f, true}};
    OpenView();
    for (const ReachCase& c : cases) {
        const std::string name = AskedFor();
        ClearTheGround({name});
        Place(name, {0.5f, 0.1f, -2}, {-1.2f, -0.6f, -1});
        TapButterfly(name);
        ASSERT_GE(WalkUntilAt({0.1f, -0.05f, -1}), 0);
        driver.frames(1);  // turned, resting
        // Both where the measure is exact: x 0.25 and 0.25 + the distance, at one height.
        side().transform().setPosition({0.25f, 0, -1});
        standing().transform().setPosition({0.25f, 0, -1});
        butterfly(name).transform().setPosition({0.25f + c.distance, 0, -2});
        driver.frames(3);
        EXPECT_EQ(view().isTimer, c.caught) << c.distance;
        EXPECT_EQ(standing().activeSelf(), !c.caught) << c.distance;
        EXPECT_EQ(Flag(side(), "Play"), c.caught) << c.distance;
        ASSERT_GE(driver.runUntil([&] { return !view().isTimer; }, 2), 0);
    }
    EXPECT_EQ(view().CurrentTargetitemIndex, 1);
}

// A tap on a butterfly that is not asked for lets the held one go, walks the child to where that
// butterfly was, and leaves it standing there: nothing is caught.
TEST_F(ButterfliesCatchTest, ATapOnAnotherButterflyWalksThereAndCatchesNothing) {
    ButterfliesController& v = OpenView();
    const std::string asked = AskedFor();
    const std::string other = v.TargetItemNames[1];
    ClearTheGround({asked, other});
    Place(asked, {-1.2f, 0.4f, -2}, {0, -0.8f, -1});
    Place(other, {1.0f, 0.3f, -2}, {0, -0.8f, -1});
    flyer(other).IsCanMoving = true;
    TapButterfly(asked);
    EXPECT_FALSE(flyer(asked).IsCanMoving);
    driver.frames(10);

    const Vector3 tapped = at(butterfly(other));
    const Vector3 from = at(standing());
    TapButterfly(other);
    EXPECT_TRUE(flyer(asked).IsCanMoving) << "the held one flies again";
    EXPECT_TRUE(flyer(other).IsCanMoving) << "only the one asked for is held";
    EXPECT_EQ(v.TmpButterfly, &flyer(other));
    const Vector3 stop{tapped.x + (tapped.x < from.x ? 0.4f : -0.4f), tapped.y - 0.15f, from.z};
    ASSERT_GE(WalkUntilAt(stop), 0);
    ASSERT_GE(driver.runUntil([&] { return standing().activeSelf(); }, 0.1), 0);
    EXPECT_FALSE(v.isTimer);
    EXPECT_FALSE(Flag(side(), "Play"));
    EXPECT_EQ(at(standing()), stop);
    driver.seconds(2);
    EXPECT_EQ(v.CurrentTargetitemIndex, 0);
    EXPECT_EQ(v.TargetItemSpritesCollected[0]->sprite(), "ButterflyIcon");
    EXPECT_TRUE(butterfly(other).activeSelf());
}

// A tap on the ground while the child walks to the held butterfly lets it fly again and sends
// the child to the ground's point instead.
TEST_F(ButterfliesCatchTest, AGroundTapOnTheWayLetsTheHeldButterflyFly) {
    ButterfliesController& v = OpenView();
    const std::string asked = AskedFor();
    ClearTheGround({asked});
    Place(asked, {1.4f, 0.5f, -2}, {-1.2f, -0.6f, -1});
    TapButterfly(asked);
    driver.frames(15);
    TapGround({-0.5f, -0.2f});
    EXPECT_TRUE(flyer(asked).IsCanMoving);
    ASSERT_GE(WalkUntilAt({-0.5f, -0.35f, -1}), 0);
    EXPECT_FALSE(v.isTimer);
    ASSERT_GE(driver.runUntil([&] { return standing().activeSelf(); }, 0.1), 0);
    // Off again once its rest is over.
    driver.seconds(2.5);
    EXPECT_FALSE(at(butterfly(asked)) == (Vector3{1.4f, 0.5f, -2}));
    EXPECT_EQ(v.CurrentTargetitemIndex, 0);
}

// While a catch runs, taps on the ground and on butterflies do nothing.
TEST_F(ButterfliesCatchTest, TapsDuringACatchDoNothing) {
    ButterfliesController& v = OpenView();
    const std::string asked = AskedFor();
    const std::string other = v.TargetItemNames[1];
    ClearTheGround({asked, other});
    Place(asked, {0.5f, 0.1f, -2}, {-1.2f, -0.6f, -1});
    Place(other, {-1.0f, 0.5f, -2}, {-1.2f, -0.6f, -1});
    TapButterfly(asked);
    ASSERT_GE(driver.runUntil([&] { return v.isTimer; }, 10), 0);
    const Vector3 stop = at(side());

    driver.frames(20);
    TapGround({-1.5f, -0.8f});
    TapButterfly(other);
    driver.frames(20);
    EXPECT_EQ(at(side()), stop);
    EXPECT_TRUE(side().activeSelf());
    EXPECT_EQ(v.TmpButterfly, &flyer(asked));
    EXPECT_FALSE(flyer(other).IsCanMoving) << "still as the test put it";
    ASSERT_GE(driver.runUntil([&] { return !v.isTimer; }, 2), 0);
    EXPECT_EQ(at(standing()), stop);
    EXPECT_EQ(v.CurrentTargetitemIndex, 1);
}

}  // namespace
}  // namespace camp
