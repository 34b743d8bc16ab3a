/*
 * Plays the tent view up to its top view and follows two movements there frame by frame: the panel
 * sliding in with its instrument, and the hint fading in and out. Two taps on the tent lead there,
 * and each case then waits for the flag that marks its movement as running. The first step is
 * taken in the same frame the flag goes up, so the expected values start one step in.
 */
#include "TentFixture.h"

namespace camp {
namespace {

using engine::Vector3;
using TentTopViewTest = testing::TentTest;

TEST_F(TentTopViewTest, ThePanelSlidesPointSevenInAtOneUnitASecondCarryingPoleZero) {
    const TentController& v = OpenView();
    TapTent();
    TapTent();
    ASSERT_GE(driver.runUntil([&] { return v.isAnimationShowPanelInstruments; }, 2), 0);
    const Vector3 start = v.StartPanelInstrumentsPositin;
    const float step = 1.0f / 60;
    // The slide-out goes back to where the first slide-in step left the panel.
    EXPECT_EQ(v.StartPositionPanelForInstruments, (start - Vector3{step, 0, 0}));

    const Vector3 goal = start - Vector3{0.7f, 0, 0};
    int frames = 0;
    // The panel must land on the goal exactly to end the loop; the cap of 100 frames turns a miss
    // into a failed count, not an endless run.
    while (panel().position() != goal && frames < 100) {
        const Vector3 before = panel().position();
        // The instrument is set from the panel's x in the same frame, 0.054 to its right, while
        // its height and depth stay fixed.
        EXPECT_EQ(instrument().position(), (Vector3{before.x + 0.054f, -0.4f, v.ItemPosZ}));
        EXPECT_EQ(instrument().localScale(), Vector3::one() * 0.8f);
        driver.frames(1);
        ++frames;
        EXPECT_NEAR(before.x - panel().position().x, step, 1e-5);
    }
    // 0.7 at 1/60 a frame is 42 steps, and one was taken before the loop.
    EXPECT_EQ(frames, 41) << "0.7 s, the first step taken with the view";
    EXPECT_TRUE(get(kInstrument).activeSelf());
}

TEST_F(TentTopViewTest, TheGhostOfPoleZeroBlinksFromClearToHalfSeenByPointZeroZeroEightAFrame) {
    const TentController& v = OpenView();
    TapTent();
    TapTent();
    ASSERT_GE(driver.runUntil([&] { return v.isAnimationHint; }, 2), 0);
    const engine::Transform& ghost = v.Hint->transform();
    EXPECT_EQ(ghost.position(), (Vector3{-0.1375f, 0.1755f, -4}));
    EXPECT_NEAR(ghost.rotation().zDegrees(), 43, 1e-3);
    EXPECT_EQ(v.Hint->getComponent<engine::SpriteRenderer>()->sprite(), "TentPole");
    const auto* trigger = v.Hint->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->takesContacts() && !trigger->takesPointer());

    std::vector<float> alphas;
    for (int i = 0; i < 200; ++i) {
        // Read before the frame advances, so the first sample is the state in which the wait
        // ended.
        alphas.push_back(v.Hint->getComponent<engine::SpriteRenderer>()->color().a);
        driver.frames(1);
    }
    EXPECT_NEAR(alphas.front(), 0.008f, 1e-6) << "from clear, the first step taken at once";
    int rising = 0;
    int falling = 0;
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        const float d = alphas[i] - alphas[i - 1];
        EXPECT_TRUE(std::abs(std::abs(d) - 0.008f) < 1e-5 || d == 0) << i << ": " << d;
        (d > 0 ? rising : falling) += d != 0 ? 1 : 0;
        // A turn may overshoot by one step: 63 steps of 0.008 make 0.504.
        EXPECT_LE(alphas[i], 0.5f + 0.008f);
        EXPECT_GE(alphas[i], -0.008f);
    }
    // One rise takes about 63 steps, so more than 100 proves that the hint rises a second time.
    EXPECT_GT(rising, 100);
    EXPECT_GT(falling, 60);
}

}  // namespace
}  // namespace camp
