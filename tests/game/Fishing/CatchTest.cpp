#include <cmath>

#include "FishingFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class CatchTest : public testing::FishingTest {
protected:
    // A cast at a fish waiting at the tapped point, until it bites.
    FishController& CastAtAFish(Vector2 at = kWaterRight, int i = 0) {
        FishController& f = FishAt(i, at);
        TapWater(at);
        EXPECT_GE(driver.runUntil([&] { return f.transform().parent() == &hook(); }, 3), 0);
        return f;
    }
};

// A fish touching the free hook hangs on it ("SoundDrawsFish") and the line turns back at once.
TEST_F(CatchTest, AFishOnTheFreeHookHangsOnAndTheLineComesBack) {
    PlayToTheClock();
    FishingController& v = view();
    const std::size_t since = driver.sounds().size();
    FishController& f = CastAtAFish();
    EXPECT_FALSE(f.isMoving);
    EXPECT_FALSE(v.IsCanFreeHook);
    EXPECT_TRUE(HasPlayed("SoundDrawsFish", since));
    const float out = Vector2::distance(line().position(1).xy(), v.RodPoint().xy());
    driver.frames(2);
    EXPECT_LT(Vector2::distance(line().position(1).xy(), v.RodPoint().xy()), out) << "on its way back";
    const Vector3 offset = f.transform().position() - hook().position();
    driver.frames(10);
    EXPECT_LT(Vector3::distance(f.transform().position() - hook().position(), offset), 1e-4f)
        << "it rides with it";
}

// Home, the fish leaves the hook and flies above the bucket (y 0.45) at a unit a second,
// "SoundFishInBucket", sinks in at half that, and the count goes up by one; the water takes
// taps again 0.5 s after the line is back.
TEST_F(CatchTest, ALandedFishFliesIntoTheBucketAndIsCounted) {
    PlayToTheClock();
    FishingController& v = view();
    FishController& f = CastAtAFish();
    WaitForTheLine();
    EXPECT_EQ(f.transform().parent(), v.ParentForFish.get());
    EXPECT_EQ(hook().childCount(), 0);
    const Vector3 bucketAt = bucket().position();
    const std::size_t since = driver.sounds().size();
    Vector3 previous = f.transform().position();
    ASSERT_GE(driver.runUntil(
                  [&] {
                      const Vector3 at = f.transform().position();
                      if (!HasPlayed("SoundFishInBucket", since)) {
                          EXPECT_LE(Vector3::distance(at, previous), 1.0f / 60 + 1e-5f);
                      }
                      previous = at;
                      return HasPlayed("SoundFishInBucket", since);
                  },
                  2),
              0);
    // Above the bucket; the way in has taken its first step.
    EXPECT_LT(f.transform().position().y, 0.45f);
    EXPECT_GT(f.transform().position().y, 0.45f - 0.5f / 60 - 1e-5f);
    EXPECT_NEAR(f.transform().position().x, bucketAt.x + 0.05f, 0.02f);
    EXPECT_LT(f.transform().position().z, v.CurrentShip.Bucket->transform().position().z)
        << "in front of its back";
    EXPECT_GT(f.transform().position().z, v.CurrentShip.ForegroundBucket->transform().position().z)
        << "behind its front";
    EXPECT_EQ(v.CountFishCollected->text(), "0");
    ASSERT_GE(driver.runUntil([&] { return v.CountFishCollected->text() == "1"; }, 2), 0);
    EXPECT_LT(Vector2::distance(f.transform().position().xy(), bucket().position().xy() + Vector2{-0.02f, 0}),
              0.02f);
    EXPECT_TRUE(v.IsCanFreeHook);
    EXPECT_TRUE(TakesTaps());
}

TEST_F(CatchTest, TheWaterTakesTapsHalfASecondAfterTheLineBringsAFish) {
    PlayToTheClock();
    CastAtAFish();
    WaitForTheLine();
    const std::int64_t back = scene().frame();
    ASSERT_GE(driver.runUntil([&] { return TakesTaps(); }, 1), 0);
    EXPECT_EQ(scene().frame() - back, Frames(0.5));
}

// The landed fish shrinks by 0.1 every 0.1 s, eleven times from 1.3 (either facing), waits
// 1.2 s, and swims in again from 0.2 left of the left border at depth -5.5.
class CatchShrinkTest : public testing::FishingTest, public ::testing::WithParamInterface<float> {};

TEST_P(CatchShrinkTest, ALandedFishShrinksElevenTimesAndSwimsInAgainFromTheLeft) {
    PlayToTheClock();
    FishingController& v = view();
    FishController& f = FishAt(0, kWaterRight);
    f.transform().setLocalScale({GetParam(), 1.3f, 1});
    TapWater(kWaterRight);
    WaitForTheLine();
    const std::int64_t left = scene().frame();
    engine::Transform& t = f.transform();
    int steps = 0;
    float x = GetParam();  // the first step came with the landing
    while (f.gameObject().activeSelf() && steps < 20) {
        driver.frames(1);
        if (t.localScale().x != x && f.gameObject().activeSelf() && t.parent() == v.ParentForFish.get() &&
            !f.isMoving) {
            ++steps;
            EXPECT_NEAR(std::abs(t.localScale().x - x), 0.1f, 1e-4);
            x = t.localScale().x;
        }
        if (f.isMoving) {
            break;  // back in the water
        }
    }
    EXPECT_EQ(steps, 11);
    EXPECT_NEAR(std::abs(x), 0.2f, 1e-4);
    // Eleven steps of 0.1 s, then 1.2 s.
    EXPECT_EQ(scene().frame() - left, Frames(1.1 + 1.2));
    EXPECT_TRUE(f.isMoving);
    EXPECT_EQ(t.parent(), v.ParentForFish.get());
    EXPECT_NEAR(std::abs(t.localScale().x), 1.3f, 1e-5) << "full size again as it swims";
    const Vector3 border = v.LeftBorder->position();
    EXPECT_NEAR(t.position().x, border.x - 0.2f, 0.01f);
    EXPECT_NEAR(t.position().y, border.y, 0.01f);
    EXPECT_NEAR(t.position().z, -5.5f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Facings, CatchShrinkTest, ::testing::Values(1.3f, -1.3f), [](const auto& row) {
    return row.param > 0 ? std::string("Left") : std::string("Right");
});

// Two fish on the free hook in one physics step: the first bites, the other swims on; a hook
// that holds a fish takes no other.
TEST_F(CatchTest, OnlyOneFishBitesAndAHookWithAFishTakesNone) {
    PlayToTheClock();
    FishController& second = FishAt(1, kWaterRight);
    FishController& first = CastAtAFish();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.transform().parent() == &hook() || second.transform().parent() == &hook());
    FishController& swimmer = first.transform().parent() == &hook() ? second : first;
    EXPECT_TRUE(swimmer.isMoving);
    EXPECT_NE(swimmer.transform().parent(), &hook());
    EXPECT_EQ(hook().childCount(), 1);

    FishController& third = FishAt(2, {-6, -4});
    for (int frame = 0; frame < 10; ++frame) {
        third.transform().setPosition(hook().position() + Vector3{0, -0.05f, 0});
        driver.frames(1);
    }
    EXPECT_NE(third.transform().parent(), &hook());
    EXPECT_TRUE(third.isMoving);
    EXPECT_EQ(hook().childCount(), 1);
}

// A fish that touches the hook resting at the rod bites too, and comes in with the next cast.
TEST_F(CatchTest, AFishOnTheRestingHookComesInWithTheNextCast) {
    PlayToTheClock();
    FishingController& v = view();
    FishController& f = FishAt(0, (hook().position() + Vector3{0, -0.05f, 0}).xy());
    driver.frames(1);
    ASSERT_EQ(f.transform().parent(), &hook());
    EXPECT_FALSE(v.IsCanFreeHook);
    TapWater(kWaterLeft);
    EXPECT_TRUE(v.IsCanFreeHook) << "the cast frees it, but the hook holds a fish";
    bool wentOut = false;
    ASSERT_GE(driver.runUntil(
                  [&] {
                      wentOut = wentOut || line().position(1).xy() == kWaterLeft;
                      return !IsLineShown();
                  },
                  6),
              0);
    EXPECT_TRUE(wentOut) << "all the way out, with the fish";
    ASSERT_GE(driver.runUntil([&] { return v.CountFishCollected->text() == "1"; }, 2), 0);
}

// A fish on its way to the bucket is not swimming: a hook that passes it does not take it
// again, so it is counted once.
TEST_F(CatchTest, AFishOnItsWayToTheBucketIsNotCaughtTwice) {
    PlayToTheClock();
    FishingController& v = view();
    FishController& f = CastAtAFish();
    WaitForTheLine();
    v.ThrowheFishingRod({kWaterLeft.x, kWaterLeft.y, -10});
    for (int frame = 0; frame < 10; ++frame) {
        f.transform().setPosition(hook().position() + Vector3{0, -0.05f, 0});
        driver.frames(1);
        ASSERT_NE(f.transform().parent(), &hook()) << frame;
    }
    EXPECT_TRUE(v.IsCanFreeHook);
    driver.seconds(3);
    EXPECT_EQ(v.CountFishCollected->text(), "1");
}

// A fish of the training cast counts; the clock's start sets the count back to "0".
TEST_F(CatchTest, AFishOfTheTrainingCastCountsUntilTheClockStarts) {
    PlayToTheWater();
    ParkTheFish();
    FishingController& v = view();
    CastAtAFish();
    WaitForTheLine();
    ASSERT_GE(driver.runUntil([&] { return v.CountFishCollected->text() == "1"; }, 2), 0);
    EXPECT_FALSE(v.GameResults->activeSelf());
    ASSERT_GE(driver.runUntil([&] { return v.GameResults->activeSelf(); }, 5), 0);
    EXPECT_EQ(v.CountFishCollected->text(), "0");
}

// The count is read defensively: a text that is no whole number, or one at the largest
// number, stays as it is.
class OddCountTest : public CatchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OddCountTest, ACountThatIsNoNumberStaysAsItIs) {
    PlayToTheClock();
    FishingController& v = view();
    v.CountFishCollected->setText(GetParam());
    CastAtAFish();
    WaitForTheLine();
    driver.seconds(1.5);
    EXPECT_TRUE(v.IsCanFreeHook) << "landed";
    EXPECT_EQ(v.CountFishCollected->text(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, OddCountTest, ::testing::Values("lots", "", "3 fish", "2147483647"));

}  // namespace
}  // namespace camp
