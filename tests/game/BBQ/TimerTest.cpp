/*
 * Checks the timer of a frying product through the width of its bar, which shrinks in fixed steps
 * until the product is burnt. Dragging the product hides its signs without stopping that timer,
 * and they return once it is home. Both tests need frying to have started, because the bar's fill
 * is null before.
 */
#include "BBQTest.h"

namespace camp {
namespace {

using BBQTimerTest = testing::BBQTest;

// The product must have its fill already; 1.75 is a full bar.
float Fill(const bbq::ItemOnGrill& p) {
    return p.SomeProgressBar->transform().localScale().x;
}

TEST_F(BBQTimerTest, ABarLeftRunningBurnsTheProductAfter195StepsOfATenthOfASecond) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[0];
    const std::int64_t started = scene().frame();  // frying started in the frame just run
    EXPECT_FLOAT_EQ(Fill(p), 1.75f - 0.009f);
    // A tenth of a second is six frames, so five change nothing and the sixth takes the second
    // step.
    driver.frames(5);
    EXPECT_FLOAT_EQ(Fill(p), 1.75f - 0.009f);
    driver.frames(1);
    EXPECT_FLOAT_EQ(Fill(p), 1.75f - 2 * 0.009f);

    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return p.isBasket; }, 25), 0);
    // After 194 steps 0.004 is left, and the 195th, at frame 1164, brings the fill to -0.005. The
    // product burns one period later: 195 * 6 = 1170.
    EXPECT_EQ(scene().frame() - started, 1170);
    EXPECT_LE(Fill(p), 0);
    EXPECT_EQ(p.IconSpriteRender->sprite(), "BBQSignBasket");
    EXPECT_TRUE(p.Icon->activeSelf());
    EXPECT_FALSE(p.ProgressBar->activeSelf());
    EXPECT_TRUE(p.isCanMoving);
    // The ticking stops.
    bool stopped = false;
    for (const engine::SoundEvent& e : driver.sounds().since(since)) {
        stopped = stopped || (e.kind == engine::SoundEvent::Kind::Stop && e.object == p.gameObject().path() &&
                              e.clip == "SoundTickingTheStopwatch");
    }
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(p.AudioSource->isPlaying());
}

TEST_F(BBQTimerTest, PressingAProductHidesItsSignsAndReleasingItBringsThemBackAtHome) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[1];
    const engine::Vector3 home = p.StartPosition;
    const std::size_t since = driver.sounds().size();
    DragProduct(p, {-0.5f, -0.8f});
    // Back at two units a second; the timer keeps running meanwhile.
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ReturnSound"});
    // The signs stay hidden on the way back, not just while the product is held.
    EXPECT_FALSE(p.Icon->activeSelf());
    EXPECT_FALSE(p.ProgressBar->activeSelf());
    const engine::Vector3 at = p.transform().position();
    driver.frames(1);
    EXPECT_NEAR((p.transform().position().xy() - at.xy()).magnitude(), 2.0f / 60, 1e-4f);
    ASSERT_GE(driver.runUntil([&] { return p.isCanMoving; }, 3), 0);
    EXPECT_EQ(p.transform().position(), home);
    EXPECT_TRUE(p.Icon->activeSelf());
    EXPECT_TRUE(p.ProgressBar->activeSelf());
    EXPECT_TRUE(p.SomeProgressBar->activeSelf());
    // Below 1.705, so more than five steps passed while the bar was out of sight.
    EXPECT_LT(Fill(p), 1.75f - 5 * 0.009f);
}

}  // namespace
}  // namespace camp
