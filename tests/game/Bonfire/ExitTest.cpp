/*
 * Leaves the campfire view by each of its two buttons and checks what the shell does next. The
 * back case is run once per named stage: the view is played up to that stage, the button is
 * tapped, and the scene and the sound log are then searched for leftovers. The next case plays
 * through to the guitar and follows the finish in order: button sound, finish sound, view gone,
 * map shown. Both read only sounds logged after an index taken just before the tap.
 */
#include <algorithm>
#include <string>

#include "BonfireFixture.h"

namespace camp {
namespace {

// "BtnBack" works at every stage: "BtnBack", then the quick return to the kept map (no finish
// effects, no blocker), and nothing of the view survives.
class BonfireBackTest : public testing::BonfireTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Stages build on one another: each name returns early once its point is reached, and later
    // ones play on from there. A name that matches no branch runs to the end, which is how
    // "guitar" gets there.
    void Reach(std::string_view stage) {
        if (stage == "start") {
            driver.seconds(0.2);
            return;
        }
        WaitForRocks();
        if (stage == "stone held") {
            // The press is never released here, so the stone is still in hand when the test goes
            // for the button.
            ASSERT_TRUE(driver.press(std::string(kView) + "/" + Stone(1)));
            driver.frames(2);
            driver.move({0, 0});
            driver.frames(2);
            return;
        }
        PlaceAllStones();
        if (stage == "log flying") {
            // DropAt returns one frame after the release, while the log is still on its way.
            DropAt(Log(1), kFirePlace);
            return;
        }
        PlaceAllLogs();
        if (stage == "box opening") {
            driver.seconds(1.2);
            return;
        }
        WaitForFingerHint();
        Swipe({0.6f, 0});
        if (stage == "mid-strike") {
            driver.frames(5);
            return;
        }
        WaitForLitMatch();
        if (stage == "match flying") {
            DropAt("Match", kFirePlace);
            return;
        }
        LightTheFire();
        WaitForGuitar();
        WaitForHint();
        TapGuitar();
        driver.seconds(1);
    }
};

TEST_P(BonfireBackTest, TheBackButtonReturnsToTheMapAtOnce) {
    OpenView();
    Reach(GetParam());
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    ASSERT_GE(
        driver.runUntil([&] { return !ViewClips(since).empty() && ViewClips(since).back() == "BtnBack"; }, 1),
        0);
    EXPECT_TRUE(shell().isChangingLevel) << "the quick return began";
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 3), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
    // The search covers hidden objects and the whole scene, so a piece merely switched off or
    // moved out of the view also fails.
    for (const char* name : {"Rocks", "Mathces", "Guitar", "Note(Clone)", "Match", "Fire"}) {
        EXPECT_EQ(scene().findIncludingHidden(name), nullptr) << name;
    }
    // Three more seconds give a late finish effect time to show up in the log read below.
    driver.seconds(3);
    EXPECT_TRUE(get(kMap).activeSelf());
    for (std::size_t i = since; i < driver.sounds().size(); ++i) {
        EXPECT_EQ(driver.sounds()[i].clip.rfind("FinishSound_", 0), std::string::npos) << "no finish effects";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, BonfireBackTest,
                         ::testing::Values("start", "stone held", "log flying", "box opening", "mid-strike",
                                           "match flying", "guitar"),
                         [](const auto& row) {
                             // Test names may not hold spaces or hyphens: "mid-strike" becomes
                             // "midstrike".
                             std::string name = row.param;
                             std::erase(name, ' ');
                             std::erase(name, '-');
                             return name;
                         });

using BonfireNextTest = testing::BonfireTest;

// "BtnNext" shows once the guitar has come; pressed, it plays "BtnComplete" and hands over to
// the shell's finish: its sound and bursts, then the map again.
TEST_F(BonfireNextTest, TheNextButtonFinishesWithTheShellsEffects) {
    PlayToTheGuitar();
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/RightBorder/BtnNext"));
    ASSERT_GE(driver.runUntil([&] { return StartOf("BtnComplete", since) >= 0; }, 1), 0);
    EXPECT_FALSE(shell().isChangingLevel) << "the finish waits and plays its effects first";
    ASSERT_GE(driver.runUntil(
                  [&] {
                      const auto clips = driver.clipsStarted(since);
                      return std::any_of(clips.begin(), clips.end(), [](const std::string& c) {
                          return c.rfind("FinishSound_", 0) == 0;
                      });
                  },
                  2),
              0);
    // The map may come up to a second after the view goes, whereas the back button needs it active
    // at once.
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 6), 0);
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }, 1), 0);
}

}  // namespace
}  // namespace camp
