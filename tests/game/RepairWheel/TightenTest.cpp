/*
 * Drives the tightening of the four bolts: the wrench is dragged to the wheel, glides to the
 * current bolt, turns with the arrows and goes home for the next. SetUp plays the job up to the
 * bolts being back and keeps the wrench's resting place in home, which the return checks compare
 * against. Two suites take parameters, one over drop points and one over bolts, and each case
 * starts from a fresh view. After the fourth bolt the wrench leaves and the arrows pass to the
 * jack.
 */
#include <cmath>

#include "RepairWheelTest.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

// The bolts are back on the new wheel and the wrench is home again, tagged "WrenchForTwist".
class TightenTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.TakeTheWrench());
        ASSERT_TRUE(steps.UnscrewAllBolts());
        ASSERT_TRUE(steps.ChangeTheWheel());
        ASSERT_TRUE(steps.PutTheBoltsBack());
        home = view().WrenchStartPos;
    }
    Vector3 home;
};

// Dropped anywhere on the wheel, the wrench glides to the bolt to tighten.
struct DropCase {
    const char* name;
    Vector2 fromTheHub;  // where the ring is dropped
};

class TightenDropTest : public TightenTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TightenDropTest, ADropOnTheWheelGlidesToTheNextBoltAtOneUnitASecond) {
    const Vector3 hub = view().Wheel->getComponent<engine::SpriteRenderer>()->bounds().center;
    const Vector2 drop = hub.xy() + GetParam().fromTheHub;
    const auto aim = driver.aimPoint("WrenchIcon");
    ASSERT_TRUE(aim);
    driver.press(*aim);
    driver.frames(1);
    // The pointer is held 0.5 to the right of the ring: for OnTheRim the ring is at (0.05, -0.38)
    // from the hub and the pointer at (0.55, -0.38).
    driver.move(drop + Vector2{0.5f, 0});
    driver.frames(1);
    // Dragged for tightening, it comes to the front.
    EXPECT_FLOAT_EQ(wrench().position().z, -7);
    driver.frames(1);
    const std::size_t since = mark();
    driver.release();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject"}));
    EXPECT_FALSE(view().isCanMovingWrench);
    const Vector3 b = bolt(0).transform().position();
    ASSERT_TRUE(steps.Until([&] { return view().isArrowRotatitngMoving; }, 3));
    // The glide changes x and y and keeps the front z, so the wrench stays at -7 while it turns.
    EXPECT_EQ(wrench().position(), (Vector3{b.x, b.y, -7}));
    EXPECT_TRUE(view().IsWrenchIsTriggered);
    EXPECT_TRUE(view().isCanMovingWrench);
    EXPECT_EQ(view().Arrows->transform().position().xy(), b.xy());
    EXPECT_FALSE(view().isShowingArrow);
}

INSTANTIATE_TEST_SUITE_P(Drops, TightenDropTest,
                         ::testing::Values(DropCase{"OnTheRim", {0.05f, -0.38f}},
                                           DropCase{"OnTheLastBolt", {-0.12f, 0}},
                                           DropCase{"OnTheTyreTop", {-0.3f, 0.35f}}),
                         [](const ::testing::TestParamInfo<DropCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(TightenTest, ADropOffTheWheelGlidesBackHome) {
    ASSERT_TRUE(steps.DragWrenchTo({-1.0f, 0.6f}));
    const std::size_t since = mark();
    driver.frames(1);
    // The clip is the same as for a drop on the wheel, so it does not tell where the wrench
    // landed; the trigger flag does.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject"}));
    driver.seconds(1);
    EXPECT_EQ(wrench().position(), home);
    EXPECT_FALSE(view().IsWrenchIsTriggered);
}

// Each bolt takes five passings too; the swing's direction carries over from the last bolt.
struct TightCase {
    int bolt;
    // Turning frames up to and including the one that makes the fifth passing.
    int turningFrames;
    friend void PrintTo(const TightCase& c, std::ostream* os) { *os << "bolt " << c.bolt; }
};

class TightenTurnsTest : public TightenTest, public ::testing::WithParamInterface<TightCase> {};

TEST_P(TightenTurnsTest, FivePassingsTightenTheBoltToNineTenthsAndTheWrenchReturns) {
    const TightCase& c = GetParam();
    // Bolts are worked in index order, so the earlier ones come first: for bolt 2 that means bolts
    // 0 and 1.
    for (int i = 0; i < c.bolt; ++i) {
        ASSERT_TRUE(steps.TightenBolt(i)) << i;
    }
    ASSERT_TRUE(steps.Until([&] { return steps.WrenchIsReady(); }, 5));
    ASSERT_EQ(view().CurrentBoldForWrench.get(), &bolt(c.bolt));
    ASSERT_TRUE(steps.DragWrenchTo(bolt(c.bolt).transform().position().xy()));
    ASSERT_TRUE(steps.Until([&] { return view().isArrowRotatitngMoving; }, 3));
    const std::size_t since = mark();
    // Stops one frame short: four passings are counted and the bolt still hangs on the wrench at
    // full size, so the single frame after this must do all the rest.
    ASSERT_TRUE(steps.TurnArrows(c.turningFrames - 1));
    EXPECT_EQ(view().countWrech, 4);
    EXPECT_EQ(bolt(c.bolt).transform().parent(), &wrench());
    EXPECT_GE(Starts("SoundTheKeyUntwists", since), 1);
    EXPECT_EQ(bolt(c.bolt).transform().localScale(), Vector3::one());

    ASSERT_TRUE(steps.TurnArrows(1));
    EXPECT_EQ(bolt(c.bolt).transform().localScale(), (Vector3{0.9f, 0.9f, 0.9f}));
    // The bolt goes back beside the wheel, under the same parent, so it does not follow the wrench
    // home.
    EXPECT_EQ(bolt(c.bolt).transform().parent(), view().Wheel->transform().parent());
    EXPECT_FALSE(view().isArrowRotatitngMoving);
    EXPECT_FALSE(view().IsTwistStopPending());
    EXPECT_FALSE(view().IsWrenchIsTriggered);
    EXPECT_FALSE(view().isCanMovingWrench);
    // No hint on the next bolt.
    EXPECT_FALSE(view().isShowingArrow);

    // Home at 2 units a second; after the last bolt it goes on at once (the next test).
    const Vector3 from = wrench().position();
    // Rounded up for a shorter last step: a distance of 0.51 at 1/30 a frame is 15.3 steps, so 16
    // frames.
    const int frames = static_cast<int>(std::ceil(Vector3::distance(from, home) / (2.0f / 60)));
    driver.frames(frames);
    // Bolt 3 is left out because the wrench then moves on past home.
    if (c.bolt < 3) {
        EXPECT_EQ(wrench().position(), home);
        EXPECT_TRUE(view().isCanMovingWrench);
        EXPECT_EQ(view().CurrentBoldForWrench.get(), &bolt(c.bolt + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(InWorkOrder, TightenTurnsTest,
                         ::testing::Values(TightCase{0, 171}, TightCase{1, 162}, TightCase{2, 171},
                                           TightCase{3, 162}));

TEST_F(TightenTest, AfterTheLastBoltTheWrenchGoesForGoodAndTheArrowsMoveToTheJack) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(steps.TightenBolt(i));
    }
    ASSERT_TRUE(steps.Until([&] { return steps.WrenchIsReady(); }, 5));
    ASSERT_TRUE(steps.DragWrenchTo(bolt(3).transform().position().xy()));
    ASSERT_TRUE(steps.Until([&] { return view().isArrowRotatitngMoving; }, 3));
    // This is the fourth bolt's count from the cases above and must change together with it.
    ASSERT_TRUE(steps.TurnArrows(162));
    const std::size_t since = mark();
    ASSERT_TRUE(steps.Until([&] { return view().IsLoveringJack; }, 3));
    // The jack plays this clip again when it slides away, so a test that waits for that needs a
    // mark taken after this point.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"HideJackKey"}));
    EXPECT_TRUE(view().isFinish);
    EXPECT_TRUE(view().isRaiseJack);
    EXPECT_FALSE(view().IsMovingWrench);
    EXPECT_FALSE(view().IsTightenTheBolt2);
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    const Vector3 jack = view().Jack->position();
    EXPECT_TRUE(view().Arrows->activeSelf());
    EXPECT_EQ(view().Arrows->transform().position().xy(), (Vector2{jack.x + 0.25f, jack.y - 0.2f}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bolt(i).transform().localScale(), (Vector3{0.9f, 0.9f, 0.9f})) << i;
        EXPECT_TRUE(sprite(bolt(i)).isEnabled()) << i;
    }
    driver.seconds(1);
    // The wrench ends 2 to the right of home instead of resting there as after the other bolts.
    EXPECT_EQ(wrench().position(), (home + Vector3{2, 0, 0}));
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
}

}  // namespace
}  // namespace camp
