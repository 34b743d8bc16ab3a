/*
 * Plays the main menu's opening slide frame by frame and checks where the four buttons start, when
 * each sets off, how fast it moves and where it stops. The tests share the fixture's running game,
 * so start places have to be read before settle() or the first frame, because the slide overwrites
 * them. Frames count as sixtieths of a second, which turns delays and speeds into whole frames and
 * fixed steps. A wider screen and a parameterised set of rating answers rerun the same slide under
 * other conditions.
 */
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "MainMenuTest.h"
#include "game/Services/Extra/MarnExtra.h"
#include "support/ExtrasPlugin.h"

namespace camp {
namespace {

using SlideInTest = testing::MainMenuTest;
using testing::kExit;
using testing::kPlay;
using testing::kRate;
using testing::kSite;

constexpr std::string_view kButtons[] = {kPlay, kSite, kRate, kExit};

TEST_F(SlideInTest, ButtonsStartJustOutOfSightAndStopExactlyAtTheirFinishPositionsWhollyOnScreen) {
    const float xL = leftEdge();
    // Just past the bottom edge, and the exit button just past the left one.
    for (std::string_view button : kButtons) {
        EXPECT_TRUE(OffScreen(sprite(button))) << button;
    }
    for (std::string_view button : {kPlay, kSite, kRate}) {
        // The top of each sprite touches the bottom of the view, so the first step upwards already
        // shows it.
        EXPECT_NEAR(sprite(button).bounds().max().y, ViewRect().min().y, 0.01f) << button;
    }
    EXPECT_NEAR(sprite(kExit).bounds().max().x, xL, 0.01f);
    // Taken before settle(), because the finish place is worked out from the local position the
    // button had before it slid.
    const engine::Vector3 exitTemplatePlace = get(kExit).transform().localPosition();

    settle();

    const float width = sprite(kPlay).bounds().size.x;
    // Site and rate share a row below play whose distance depends on the play sprite's width: a
    // width of 0.7 would give 0.15 - 0.5 = -0.35.
    const float belowPlay = 0.15f - width / 1.4f;
    EXPECT_EQ(positionOf(kPlay), (engine::Vector3{0, 0.15f, -1}));
    EXPECT_EQ(positionOf(kSite), (engine::Vector3{menu().btnMarnStartPosition.x, belowPlay, -1}));
    EXPECT_EQ(positionOf(kRate), (engine::Vector3{menu().btnRateStartPosition.x, belowPlay, -1}));
    EXPECT_EQ(positionOf(kExit),
              (engine::Vector3{xL + exitTemplatePlace.x + 0.373f, exitTemplatePlace.y, exitTemplatePlace.z}));
    // The exit button's 0.373 brings the whole of it in.
    for (std::string_view button : kButtons) {
        EXPECT_TRUE(OnScreen(sprite(button))) << button;
    }
}

TEST_F(SlideInTest, TheBordersGoToTheScreensEdgesBeforeTheFirstFrame) {
    driver.frames(1);
    EXPECT_NEAR(get("Main/MainMenu/LeftBorder").transform().position().x, leftEdge(), 1e-4);
    EXPECT_NEAR(get("Main/MainMenu/RightBorder").transform().position().x, -leftEdge(), 1e-4);
    // The template's border already stands at the edge, so exit slides back where it came from.
    EXPECT_EQ(menu().btnExitStartPosition + (engine::Vector3{0.373f, 0, 0}), menu().btnExitFinishPosition);
}

class WideScreenTest : public testing::MainMenuTest {
protected:
    // wide() has to be static, since it runs before the base class it feeds has been constructed.
    WideScreenTest() : MainMenuTest(wide()) {}
    static testing::GameOptions wide() {
        testing::GameOptions options;
        options.driver.screenWidth = 2400;
        return options;
    }
};

TEST_F(WideScreenTest, TheMenuFollowsTheScreensEdges) {
    // Both places are read before settle(): the first is the start position expected at the end,
    // the second the offset from the left edge.
    const engine::Vector3 exitTemplatePlace = positionOf(kExit);
    const float exitOffset = get(kExit).transform().localPosition().x;
    settle();
    const float xL = leftEdge();
    // Half the view's width is the screen's width over its height, here about 2.222, so the left
    // edge lies at -2.222.
    EXPECT_NEAR(xL, -2400.0f / 1080.0f, 1e-4);
    EXPECT_NEAR(get("Main/MainMenu/LeftBorder").transform().position().x, xL, 1e-4);
    EXPECT_NEAR(get("Main/MainMenu/RightBorder").transform().position().x, -xL, 1e-4);
    EXPECT_NEAR(positionOf(kExit).x, xL + exitOffset + 0.373f, 1e-4);
    // The background stretches across; exit goes back to where the template put it.
    EXPECT_NEAR(get("Main/MainMenu/Background").transform().localScale().x, (2400.0f / 1080.0f) / 1.77778f,
                1e-5);
    EXPECT_EQ(menu().btnExitStartPosition, exitTemplatePlace);
}

struct Timing {
    const char* name;
    bool hasExtras;
    // What the fake plugin answers to GetRateValue: with 0 the rate button slides in, with 1 it
    // stays at its start.
    int rateValue;
    int rateStartFrame;  // after Play's; -1: never
    int exitStartFrame;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const Timing& t, std::ostream* os) { *os << t.name; }
};

class SlideInTimingTest : public testing::MainMenuTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(SlideInTimingTest, ButtonsSetOffOneAfterAnotherAndNeverOvershoot) {
    const Timing timing = GetParam();
    engine::FakePlugin& fake = scene().platform().plugin();
    // The answer has to be in place before the first frame; without the extras service it is set
    // but not asked for, as the call count at the end shows.
    fake.answer(testing::kMarnExtraClass, "GetRateValue", timing.rateValue);
    if (timing.hasExtras) {
        Marn::Extra::MarnExtra::Init();
    }
    std::map<std::string_view, engine::Vector3> start;
    std::map<std::string_view, int> firstMove;
    for (std::string_view b : kButtons) {
        start[b] = positionOf(b);
    }
    // 90 frames leave room for the latest mover: exit sets off in frame 37 and needs 23 steps of
    // 1/60 to cover 0.373, so it rests from frame 59.
    for (int frame = 1; frame <= 90; ++frame) {
        driver.frames(1);
        for (std::string_view b : kButtons) {
            // Only the first change counts, so later movement can't overwrite the frame a button
            // set off in.
            if (!firstMove.contains(b) && positionOf(b) != start[b]) {
                firstMove[b] = frame;
            }
        }
        // Play, site and rate rise; none goes past its finish height.
        EXPECT_LE(positionOf(kPlay).y, menu().btnPlayFinishPosition.y + 1e-5f);
        EXPECT_LE(positionOf(kSite).y, menu().btnMarnFinishPosition.y + 1e-5f);
        EXPECT_LE(positionOf(kRate).y, menu().btnRateFinishPosition.y + 1e-5f);
        EXPECT_LE(positionOf(kExit).x, menu().btnExitFinishPosition.x + 1e-5f);
    }

    ASSERT_EQ(firstMove[kPlay], 1);
    EXPECT_EQ(firstMove[kSite] - firstMove[kPlay], 12);  // 0.2 s
    if (timing.rateStartFrame < 0) {
        // contains() rather than [], which would insert a 0 for a button that never moved.
        EXPECT_FALSE(firstMove.contains(kRate));
        EXPECT_EQ(positionOf(kRate), start[kRate]);
    } else {
        EXPECT_EQ(firstMove[kRate] - firstMove[kPlay], timing.rateStartFrame);
    }
    // With rate left out exit takes over its turn, 18 frames after play instead of 36.
    EXPECT_EQ(firstMove[kExit] - firstMove[kPlay], timing.exitStartFrame);
    EXPECT_EQ(positionOf(kExit), menu().btnExitFinishPosition);
    EXPECT_EQ(fake.count(testing::kMarnExtraClass, "GetRateValue"), timing.hasExtras ? 1u : 0u);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(RateValues, SlideInTimingTest,
                         ::testing::Values(Timing{"NoExtrasServiceYet", false, 5, 18, 36},
                                           Timing{"NotRated", true, 0, 18, 36},
                                           Timing{"Rated", true, 1, -1, 18}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SlideInTest, PlayMovesAtButtonsSpeedAndExitAtOneUnitPerSecond) {
    const float step = menu().ButtonsSpeed / 60.0f;
    const engine::Vector3 playStart = positionOf(kPlay);
    driver.frames(1);
    EXPECT_NEAR(positionOf(kPlay).y - playStart.y, step, 1e-4);

    // With the frame above, 36 frames have passed, so the next one is exit's first step.
    driver.frames(35);  // exit sets off in frame 37
    const float exitBefore = positionOf(kExit).x;
    driver.frames(1);
    EXPECT_NEAR(positionOf(kExit).x - exitBefore, 1.0f / 60.0f, 1e-5);
}

}  // namespace
}  // namespace camp
