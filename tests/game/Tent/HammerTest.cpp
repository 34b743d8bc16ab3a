#include <cmath>

#include "TentFixture.h"
#include "engine/input/pointer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using TentHammerTest = testing::TentTest;

// The background grows back to 1 at 1/6 a second and the tent shrinks to 0.8 at 1/5 a second
// (as vectors); half a second after the tent the finger points at the first peg, and by then
// holds count.
TEST_F(TentHammerTest, TheRescaleEndsWithTheFingerOnTheFirstPegAndHoldsCountingFromThen) {
    TentController& v = OpenView();
    PlayToTheHammer();
    ASSERT_EQ(item().InstType, InstrumentType::Hammer);
    const std::size_t since = driver.sounds().size();
    Vector3 grass = v.Background->localScale();
    Vector3 tent = v.SomeTent->localScale();
    bool tentArrived = false;
    std::int64_t tentAt = 0;
    for (int frames = 0; !isFingerShown(); ++frames) {
        ASSERT_LT(frames, 300);
        ASSERT_FALSE(v.isCanDown) << "holds count from the finger on, not before";
        driver.frames(1);
        const Vector3 g = v.Background->localScale();
        const Vector3 t = v.SomeTent->localScale();
        if (g != Vector3::one()) {
            EXPECT_NEAR(Vector3::distance(g, grass), 1.0f / 6 / 60, 1e-6);
        }
        if (!tentArrived && t != Vector3::one() * 0.8f) {
            EXPECT_NEAR(Vector3::distance(t, tent), 1.0f / 5 / 60, 1e-6);
        }
        if (!tentArrived && t == Vector3::one() * 0.8f) {
            tentArrived = true;
            tentAt = scene().frame();
        }
        grass = g;
        tent = t;
    }
    EXPECT_TRUE(v.isCanDown);
    EXPECT_EQ(v.Background->localScale(), Vector3::one());
    EXPECT_EQ(scene().frame() - tentAt, 30) << "0.5 s after the tent";
    EXPECT_EQ(finger().position().xy(), (Vector2{-0.63f, 0.55f}));
    EXPECT_EQ(item().TartgetItem.xy(), PegTarget(0));
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"SoundPrompts"});
}

TEST_F(TentHammerTest, AHoldBeforeTheBackgroundIsAtFullSizeDrivesNothing) {
    TentController& v = OpenView();
    PlayToTheHammer();
    // The pegs shrink with the tent; a hammer step would move one within it.
    const Vector3 peg = v.Pegs[0]->transform().localPosition();
    // The target is still the fourth peg's until the finger shows.
    Hold(PegTarget(3), 20);
    EXPECT_EQ(v.countDown, 0);
    EXPECT_EQ(v.countHammerInPeg, 0);
    EXPECT_EQ(v.Pegs[0]->transform().localPosition(), peg);
    WaitForHammer();
    EXPECT_TRUE(isFingerShown());
}

struct ReachCase {
    float distance;
    bool drives;
};

class TentHammerReachTest : public testing::TentTest, public ::testing::WithParamInterface<ReachCase> {};

// Where the finger is held, not where the hammer lies, strictly nearer than 0.5. The target is
// put at the origin so that the distance is exactly the case's.
TEST_P(TentHammerReachTest, AHoldDrivesOnlyNearerThanPointFiveToTheTarget) {
    const ReachCase c = GetParam();
    TentController& v = OpenView();
    PlayToTheHammer();
    WaitForHammer();
    item().SetTargetItem({0, 0, v.ItemPosZ});
    driver.press({c.distance, 0});
    driver.frames(1);
    ASSERT_FLOAT_EQ(scene().pointer().worldPosition().x, c.distance) << "the point goes through the screen";
    EXPECT_EQ(v.countDown, c.drives ? 1 : 0);
    EXPECT_EQ(isFingerShown(), !c.drives) << "each step hides the finger";
}

INSTANTIATE_TEST_SUITE_P(Distances, TentHammerReachTest,
                         ::testing::Values(ReachCase{0, true}, ReachCase{0.25f, true},
                                           ReachCase{0.4990234375f, true}, ReachCase{0.5f, false},
                                           ReachCase{0.75f, false}),
                         [](const auto& row) {
                             return "At" +
                                    std::to_string(static_cast<int>(row.param.distance * 10000 + 0.5f));
                         });

// Two frames of holding drive a peg in, in one hold or in two; then "HammerBlow", and the target
// moves on, so holding on there does nothing more.
TEST_F(TentHammerTest, TwoFramesOfHoldingDriveAPegInInOneHoldOrTwo) {
    TentController& v = OpenView();
    PlayToTheHammer();
    WaitForHammer();
    const Vector3 peg0 = v.Pegs[0]->transform().position();
    std::size_t since = driver.sounds().size();
    Hold(PegTarget(0), 6);
    EXPECT_EQ(v.countHammerInPeg, 1);
    EXPECT_EQ(v.Pegs[0]->transform().position(), (peg0 + Vector3{0.06f, -0.06f, 0}));
    EXPECT_EQ(item().TartgetItem.xy(), PegTarget(1));
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"HammerBlow"});
    EXPECT_FALSE(isFingerShown());

    // Half a second after the blow the finger points at the next peg.
    const std::int64_t blow = StartOf("HammerBlow", since);
    since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return isFingerShown(); }, 1), 0);
    EXPECT_EQ(scene().frame() - blow, 30);
    EXPECT_EQ(finger().position().xy(), (Vector2{0.831f, 0.55f}));
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"SoundPrompts"});

    // One frame, a release, one more frame.
    const Vector3 peg1 = v.Pegs[1]->transform().position();
    Hold(PegTarget(1), 1);
    EXPECT_EQ(v.countDown, 1);
    EXPECT_EQ(v.countHammerInPeg, 1);
    Hold(PegTarget(1), 1);
    EXPECT_EQ(v.countHammerInPeg, 2);
    EXPECT_EQ(v.Pegs[1]->transform().position(), (peg1 + Vector3{-0.06f, -0.06f, 0}));
}

// One long hold slid from peg to peg drives each in turn, two steps each; the last blow ends
// the phase once, and holding on changes nothing after it. The last peg comes within half a
// second of the one before, before its finger has shown: that finger never shows.
TEST_F(TentHammerTest, AHoldRacingOverThePegsDrivesEachInTurnTowardTheMiddle) {
    TentController& v = OpenView();
    PlayToTheHammer();
    WaitForHammer();
    Vector3 before[4];
    for (std::size_t p = 0; p < 4; ++p) {
        before[p] = v.Pegs[p]->transform().position();
    }
    const std::size_t since = driver.sounds().size();
    driver.press(PegTarget(0));
    for (int h = 0; h < 4; ++h) {
        driver.move(PegTarget(h));
        driver.frames(3);
    }
    driver.frames(10);
    driver.release();
    driver.frames(1);
    EXPECT_EQ(v.countHammerInPeg, 4);
    EXPECT_TRUE(v.isFinish);
    for (std::size_t p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const Vector3 now = v.Pegs[p]->transform().position();
        EXPECT_NEAR(Vector2::distance(now.xy(), before[p].xy()), 0.06f * std::sqrt(2.0f), 1e-5);
        EXPECT_LT(now.xy().magnitude(), before[p].xy().magnitude()) << "toward the middle";
        EXPECT_EQ(now.z, before[p].z);
    }
    const std::vector<std::string> blows{"HammerBlow", "HammerBlow", "HammerBlow", "HammerBlow"};
    EXPECT_EQ(ViewClips(since), blows);

    // The finger of the third blow's wait finds every peg driven and stays away.
    driver.seconds(0.6);
    EXPECT_FALSE(isFingerShown());
    EXPECT_EQ(ViewClips(since), blows);

    // Holding on changes nothing.
    const Vector3 last = v.Pegs[3]->transform().position();
    Hold(PegTarget(3), 10);
    EXPECT_EQ(v.Pegs[3]->transform().position(), last);
    EXPECT_EQ(ViewClips(since), blows);
}

}  // namespace
}  // namespace camp
