/*
 * Drives the hide-and-seek view to its two exits, the last find and the back button, and checks
 * that stray taps on the way change nothing. Each test opens the view through the fixture, runs
 * frames to a chosen phase and reads the controller's flags. Leaving shows in two steps:
 * isGoToNextView turns true, then the view object disappears and the map is active. Phase times
 * count from startedAt, which OpenView sets, so it has to run before any of them is measured.
 */
#include <algorithm>

#include "HideAndSeekFixture.h"

namespace camp {
namespace {

using HideAndSeekFinishTest = testing::HideAndSeekTest;

// 2.5 s after the fifth find the view asks for the map, a crossing started meanwhile
// notwithstanding, and leaves.
TEST_F(HideAndSeekFinishTest, TheFifthFindLeadsToTheMapTwoAndAHalfSecondsLaterWhereverTheBoatsAre) {
    HideAndSeekController& v = OpenForTheSearch();
    for (std::size_t i = 0; i < v.Characters.size(); ++i) {
        TapHider(hider(i));
        EXPECT_EQ(v.countFoundedCharacter, static_cast<int>(i) + 1);
        driver.frames(1);
    }
    // Two frames have run since that press, one inside TapHider and one closing the loop pass. The
    // pier tap below runs another, which counts towards the 150 (2.5 s at 60 fps).
    const std::int64_t fifth = scene().frame() - 2;  // the frame the last press reached it
    TapPart("Pirs1");
    EXPECT_TRUE(v.IsBoatMoving);
    ASSERT_GE(driver.runUntil([&] { return v.isGoToNextView; }, 3), 0);
    EXPECT_EQ(scene().frame() - fifth, 150);
    EXPECT_TRUE(v.IsBoatMoving) << "the crossing is still under way";
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMapView).activeSelf());
}

struct BackCase {
    const char* when;
    bool countdownHeard;
};

class HideAndSeekBackTest : public testing::HideAndSeekTest, public ::testing::WithParamInterface<BackCase> {
protected:
    // Brings the view to the named phase. A failed ASSERT here returns from this helper alone, so
    // the caller has to check for it.
    void Reach(std::string_view when) {
        HideAndSeekController& v = OpenView();
        WaitForTaps();
        const auto until = [&](double s) {
            // The target is measured from the view's start, not from this call, so time spent in
            // WaitForTaps is included.
            driver.runUntil([&] { return static_cast<double>(scene().frame() - startedAt) / 60 >= s; }, 15);
        };
        if (when == "shown") {
            until(1);
        } else if (when == "fade-in") {
            // The black starts rising at 4 s and needs 100 frames, so 4.5 s lies inside the rise,
            // before the countdown sound.
            until(4.5);
        } else if (when == "countdown") {
            // Frame 420: the digits start at frame 340 and change every 60, so "2" is showing.
            until(7);
        } else {
            ASSERT_GE(driver.runUntil([&] { return v.isCanClickedForMoveCharated; }, 15), 0);
            if (when == "crossing") {
                TapHider(hider(0));
                TapPart("Pirs1");
                driver.seconds(4);
                ASSERT_TRUE(v.IsBoatMoving);
            } else if (when == "finish wait") {
                for (std::size_t i = 0; i < v.Characters.size(); ++i) {
                    TapHider(hider(i));
                }
                // Stops inside the 2.5 s wait after the last find, so the button competes with a
                // pending exit.
                driver.seconds(1);
            }
        }
    }
};

// The back button leaves from any phase: "BtnBack", and the map; pressed before the countdown,
// the countdown is never heard.
TEST_P(HideAndSeekBackTest, TheBackButtonLeadsToTheMapFromAnyPhase) {
    const BackCase c = GetParam();
    Reach(c.when);
    if (HasFatalFailure()) {
        return;
    }
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(path("LeftBorder/BtnBack")));
    ASSERT_GE(driver.runUntil([&] { return view().isGoToNextView; }, 1), 0);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BtnBack"});
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMapView).activeSelf());
    EXPECT_EQ(Played("TimeCountdownSound"), c.countdownHeard);
    // Longer than the 2.5 s finish wait, so an exit still pending from the finds would show up as
    // another view change.
    driver.seconds(3);
    EXPECT_TRUE(get(kMapView).activeSelf());
    EXPECT_FALSE(shell().isChangingLevel);
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, HideAndSeekBackTest,
                         ::testing::Values(BackCase{"shown", false}, BackCase{"fade-in", false},
                                           BackCase{"countdown", true}, BackCase{"search", true},
                                           BackCase{"crossing", true}, BackCase{"finish wait", true}),
                         [](const auto& row) {
                             // Test names take only letters, digits and underscores: "fade-in"
                             // becomes "fade_in".
                             std::string name = row.param.when;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Odd input breaks nothing: taps in the countdown, taps all over during a crossing, two pier
// taps at once; the view goes on and the crossing ends.
TEST_F(HideAndSeekFinishTest, OddTapsDuringTheCountdownAndACrossingBreakNothing) {
    HideAndSeekController& v = OpenView();
    WaitForTaps();
    for (int i = 0; i < 6; ++i) {
        TapGround({-0.5f, -0.3f});
        TapPart("Pirs2");
        driver.seconds(1);
    }
    ASSERT_GE(driver.runUntil([&] { return v.isCanClickedForMoveCharated; }, 15), 0);
    TapHider(hider(0));
    TapPart("Pirs1");
    TapPart("Pirs2");
    TapPart("BoatForMoving");
    // Each pass runs 8 frames, three for the taps and five after, so 20 passes last about 2.7 s.
    for (int i = 0; i < 20; ++i) {
        TapGround({0.5f, -0.3f});
        TapPart("Pirs1");
        TapHider(hider(1));
        driver.frames(5);
    }
    EXPECT_EQ(v.countFoundedCharacter, 1);
    ASSERT_GE(RunUntilCrossed(60), 0);
    // Standing at pier 2 shows that the first pier tap decided the way and the later ones did not
    // turn it.
    EXPECT_EQ(child().position().xy(), (v.Pris2->position().xy() + engine::Vector2{0, 0.05f}));
    TapGround({-6.0f, -0.5f});
    EXPECT_TRUE(side().gameObject().activeSelf());
    ASSERT_GE(driver.runUntil([&] { return front().gameObject().activeSelf(); }, 10), 0);
    EXPECT_EQ(child().position().xy(), (engine::Vector2{-6.0f, -0.7f}));
}

}  // namespace
}  // namespace camp
