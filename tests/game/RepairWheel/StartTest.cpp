/*
 * Checks the opening of the view: the panel slides in, the jack icon comes alive and the hint bobs
 * above it. The tests start from OpenView, which returns before the slide begins, and step on at
 * 60 frames a second, reading positions and flags from the view.
 */
#include <cmath>

#include "RepairWheelTest.h"
#include "engine/scene/message.h"

namespace camp {
namespace {

using StartTest = testing::RepairWheelTest;

TEST_F(StartTest, TheInstrumentPanelSlidesInBySevenSixthsOfItsWidthAtTwoUnitsASecond) {
    OpenView();
    const std::size_t since = mark();
    const engine::Vector3 start = view().PanelInstruments->position();
    const float w = spriteWidth(view().PanelInstruments);
    const float step = 2.0f / 60;
    int frames = 0;
    while (!view().isClickOnInstumentPanel && frames < 120) {
        const float x = view().PanelInstruments->position().x;
        driver.frames(1);
        ++frames;
        // The last step may be shorter, so the expected frame count is rounded up: a path of 1.01
        // at 1/30 a frame takes 31 frames.
        EXPECT_LE(x - view().PanelInstruments->position().x, step + 1e-5f);
        EXPECT_FLOAT_EQ(view().PanelInstruments->position().y, start.y);
    }
    EXPECT_NEAR(view().PanelInstruments->position().x, start.x - (w + w / 6), 1e-5f);
    EXPECT_EQ(frames, static_cast<int>(std::ceil((w + w / 6) / step)));
    EXPECT_EQ(ViewClips(since).front(), "RodePanelForItems");
    // The clip starts in the slide's first frame: 30 frames that end at frame 100 began at frame
    // 71.
    EXPECT_EQ(StartFrames("RodePanelForItems", since).front(), scene().frame() - frames + 1);
}

TEST_F(StartTest, TheJackIconIsInertUntilThePanelHasArrived) {
    OpenView();
    driver.frames(3);
    ASSERT_FALSE(view().isClickOnInstumentPanel);
    const std::size_t since = mark();
    const engine::Vector3 jack = view().Jack->position();
    // Sent straight to the view, because a tap could be caught by the shell's blocker and would
    // then prove nothing about the icon.
    engine::sendMessage(get(kView), "ClickJackIcon");
    driver.frames(5);
    EXPECT_EQ(view().Jack->position(), jack);
    EXPECT_EQ(Starts("JackOrWhrechShow", since), 0);
    EXPECT_FALSE(view().isShowingArrow);

    ASSERT_TRUE(steps.WaitForJackIcon());
    EXPECT_TRUE(view().isClickOnInstumentPanel);
    EXPECT_TRUE(view().isShowingArrow);
    WaitForTaps();
    ASSERT_TRUE(driver.tap("JackIcon"));
    EXPECT_EQ(Starts("JackOrWhrechShow", since), 1);
    EXPECT_NE(view().Jack->position(), jack);
}

TEST_F(StartTest, TheHintStandsAboveTheIconAndBobsByItsOwnHeightASmallStepAFrame) {
    OpenView();
    ASSERT_TRUE(steps.Until([&] { return view().isCanClicekdJackIcon; }, 5));
    const engine::Vector3 icon = view().JackIcon->transform().position();
    const float h = sprite(*view().Arrow).bounds().size.y;
    const engine::Transform& hint = view().Arrow->transform();
    // Shown at 0.25 above the icon, it has taken its first step up in the same frame.
    EXPECT_NEAR(hint.position().x, icon.x, 1e-5f);
    EXPECT_NEAR(hint.position().y, icon.y + 0.25f + 0.01f, 1e-5f);

    float low = hint.position().y;
    float high = low;
    float previous = low;
    // Room for three trips up and down at 20 steps each way, plus five frames; 20 steps of 0.01
    // cover a height of 0.2.
    for (int i = 0; i < 3 * 2 * 20 + 5; ++i) {
        driver.frames(1);
        const float y = hint.position().y;
        EXPECT_LE(std::fabs(y - previous), 0.01f + 1e-5f);
        EXPECT_NEAR(hint.position().x, icon.x, 1e-5f);
        low = std::min(low, y);
        high = std::max(high, y);
        previous = y;
    }
    // The first value taken was one step above the bottom, so this holds only if the hint came
    // back down.
    EXPECT_NEAR(low, icon.y + 0.25f, 1e-5f);
    EXPECT_NEAR(high, icon.y + 0.25f + h, 1e-5f);
}

}  // namespace
}  // namespace camp
