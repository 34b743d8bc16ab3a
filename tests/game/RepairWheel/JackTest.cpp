#include <cmath>

#include "RepairWheelTest.h"

namespace camp {
namespace {

// The jack icon tapped and the jack under the bus.
class JackTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.WaitForJackIcon());
    }
};

TEST_F(JackTest, TheTapFadesTheIconSendsThePanelOutAndBringsTheJackUnderTheBus) {
    const std::size_t since = mark();
    const float panelX = view().PanelInstruments->position().x;
    const float w = spriteWidth(view().PanelInstruments);
    const float jackStart = view().Jack->position().x;
    ASSERT_TRUE(driver.press("JackIcon"));
    driver.frames(1);
    const std::int64_t tapFrame = scene().frame();
    driver.release();

    // Same frame: the icon's clip, at once replaced by the panel's.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"JackOrWhrechShow", "BackpackPanelForItems"}));
    EXPECT_EQ(StartFrames("BackpackPanelForItems", since).front(), tapFrame);
    EXPECT_FALSE(view().isShowingArrow);
    EXPECT_FALSE(view().isCanClicekdJackIcon);

    // The icon's alpha reaches 0 in 36 frames, counting the tap's.
    const engine::SpriteRenderer& icon = sprite(*view().JackIcon);
    driver.frames(34);
    EXPECT_GT(icon.color().a, 1e-5f);
    driver.frames(1);
    EXPECT_EQ(icon.color(), (engine::Color{1, 1, 1, 0}));

    // The jack stops at x -1.2 after a slide at 3.5 units a second.
    const int slideFrames = static_cast<int>(std::ceil((-1.2f - jackStart) / (3.5f / 60)));
    ASSERT_LT(slideFrames, 36);
    EXPECT_FLOAT_EQ(view().Jack->position().x, -1.2f);
    EXPECT_NEAR(view().PanelInstruments->position().x, panelX + (w + w / 5), 1e-5f);
    const std::vector<std::int64_t> arrived = StartFrames("JackBecameUnderTheCar", since);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived.front(), tapFrame + slideFrames - 1);
    EXPECT_TRUE(view().isRaiseJack);
    EXPECT_TRUE(view().Arrows->activeSelf());
    const engine::Vector3 jack = view().Jack->position();
    EXPECT_EQ(view().Arrows->transform().position().xy(), (engine::Vector2{jack.x + 0.25f, jack.y - 0.2f}));
}

TEST_F(JackTest, TheIconTakesOneTapOnly) {
    ASSERT_TRUE(driver.tap("JackIcon"));
    driver.frames(40);
    const std::size_t since = mark();
    const engine::Vector3 jack = view().Jack->position();
    ASSERT_TRUE(driver.tap("JackIcon"));
    driver.frames(5);
    EXPECT_TRUE(ViewClips(since).empty());
    EXPECT_EQ(view().Jack->position(), jack);
}

// Raising, at two frame rates: every step is per frame.
class RaiseTest : public testing::RepairWheelTest, public ::testing::WithParamInterface<int> {
protected:
    RaiseTest() : RepairWheelTest(AtFrameRate(GetParam())) {}
    static engine::testing::DriverOptions AtFrameRate(int fps) {
        engine::testing::DriverOptions options;
        options.fps = fps;
        return options;
    }
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.BringTheJack());
        busY = view().Bus->position().y;
    }
    float busY = 0;
};

TEST_P(RaiseTest, TheHundredAndTwentyFirstMovingFrameRaisesTheBusAndEndsTheRaise) {
    const std::size_t since = mark();
    const engine::Vector3 top = view().JackTop->position();
    const engine::Vector3 arm = view().JackMidle->position();
    ASSERT_TRUE(steps.TurnArrows(120));
    driver.frames(1);
    EXPECT_NEAR(view().Bus->position().y, busY + 0.120f, 1e-4f);
    EXPECT_TRUE(view().Arrows->activeSelf());
    EXPECT_FALSE(MagicSince(since));

    ASSERT_TRUE(steps.TurnArrows(1));
    driver.frames(1);
    EXPECT_NEAR(view().Bus->position().y, busY + 0.121f, 1e-4f);
    EXPECT_NEAR(view().JackTop->position().y, top.y + 0.121f, 1e-4f);
    EXPECT_NEAR(view().JackMidle->position().x, arm.x + 0.0121f, 1e-5f);
    EXPECT_NEAR(view().JackMidle->position().y, arm.y + 0.121f, 1e-4f);
    EXPECT_NEAR(view().JackMidle->rotation().zDegrees(), -105.017f, 1e-2f);
    EXPECT_FALSE(view().Arrows->activeSelf());
    EXPECT_FALSE(view().IsTwistStopPending());
    EXPECT_TRUE(MagicSince(since));
    EXPECT_TRUE(view().Particle->isPlaying());

    // Further turning does nothing: the arrows are gone.
    EXPECT_FALSE(steps.TurnArrows(10));
}

TEST_P(RaiseTest, AStillFingerDoesNotRaiseAndLettingGoKeepsTheHeight) {
    const auto at = driver.aimPoint("Arrows");
    ASSERT_TRUE(at);
    driver.press(*at);
    driver.frames(1);
    // The first frame of the hold finds the finger away from where the arrows last saw it (they
    // have seen none yet): one step. Then, held still, every frame is a frame without turning.
    driver.frames(11);
    EXPECT_NEAR(view().Bus->position().y, busY + 0.001f, 1e-5f);
    EXPECT_FALSE(view().isUppingJack);
    EXPECT_FLOAT_EQ(view().arrowSpeed, 0);
    for (int i = 1; i <= 10; ++i) {
        driver.move({at->x + 0.01f * static_cast<float>(i), at->y});
        driver.frames(1);
    }
    EXPECT_NEAR(view().Bus->position().y, busY + 0.011f, 1e-5f);
    // Still again, then let go: the bus stays where it is.
    driver.frames(5);
    driver.release();
    driver.frames(20);
    EXPECT_NEAR(view().Bus->position().y, busY + 0.011f, 1e-5f);
    EXPECT_FALSE(view().isUppingJack);

    // The next turning frames go on from there: 110 more end the raise.
    ASSERT_TRUE(steps.TurnArrows(109));
    driver.frames(1);
    EXPECT_TRUE(view().Arrows->activeSelf());
    ASSERT_TRUE(steps.TurnArrows(1));
    driver.frames(1);
    EXPECT_FALSE(view().Arrows->activeSelf());
}

TEST_P(RaiseTest, TheArrowsTurnClockwiseAtAHundredDegreesASecondWhileTheFingerMoves) {
    const float dt = 1.0f / static_cast<float>(GetParam());
    const float before = view().arrowZpostion;
    ASSERT_TRUE(steps.TurnArrows(30));
    driver.frames(1);
    EXPECT_NEAR(view().arrowZpostion, before - 30 * 100 * dt, 1e-3f);
    driver.frames(10);
    EXPECT_NEAR(view().arrowZpostion, before - 30 * 100 * dt, 1e-3f);
}

// The twist sound plays 0.7 s stretches while the child keeps turning, each from its start.
TEST_P(RaiseTest, TheJacksSoundPlaysInStretchesOfSevenTenthsOfASecond) {
    const std::size_t since = mark();
    ASSERT_TRUE(steps.TurnArrows(100));
    std::vector<std::int64_t> starts;
    std::vector<std::int64_t> stops;
    for (const engine::SoundEvent& e : EventsSince(since)) {
        if (e.clip == "SoundRaisesTheJack") {
            (e.kind == engine::SoundEvent::Kind::Start ? starts : stops).push_back(e.frame);
            EXPECT_TRUE(e.kind == engine::SoundEvent::Kind::Stop || e.loop);
        }
    }
    const int stretch = static_cast<int>(std::lround(0.7 * GetParam()));
    ASSERT_GE(starts.size(), 2u);
    ASSERT_GE(stops.size(), 1u);
    EXPECT_EQ(stops[0] - starts[0], stretch);
    // Turning again in the next frame starts it anew.
    EXPECT_EQ(starts[1], stops[0] + 1);
}

TEST_P(RaiseTest, HalfASecondAfterTheRaiseThePanelComesBackWithTheWrenchToBeTapped) {
    ASSERT_TRUE(steps.TurnArrows(121));
    const float out = view().PanelInstruments->position().x;
    const float w = spriteWidth(view().PanelInstruments);
    const std::size_t since = mark();
    const int half = GetParam() / 2;
    driver.frames(half - 1);
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    EXPECT_FALSE(view().isCanClickedWrechIcon);
    driver.frames(1);
    EXPECT_TRUE(view().WrenchCollider->isEnabled());
    EXPECT_TRUE(view().isCanClickedWrechIcon);
    EXPECT_FALSE(view().isRaiseJack);
    EXPECT_EQ(Starts("RodePanelForItems", since), 1);
    ASSERT_TRUE(steps.Until([&] { return view().isClickOnInstumentPanel; }, 2));
    EXPECT_NEAR(view().PanelInstruments->position().x, out - (w + w / 5), 1e-5f);
    EXPECT_TRUE(view().isShowingArrow);
    EXPECT_NEAR(view().Arrow->transform().position().x, wrench().position().x, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RaiseTest, ::testing::Values(60, 30));

}  // namespace
}  // namespace camp
