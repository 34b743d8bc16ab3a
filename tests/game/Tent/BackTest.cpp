/*
 * Plays the tent view up to one of six phases, taps its back button there and follows the quick
 * return to the map. Reach performs the steps in the order of play and leaves as soon as the
 * wanted phase is under way, so a later phase has passed through most of the earlier steps.
 * Afterwards the test looks for leftover objects, late switches and finish sounds.
 */
#include "TentFixture.h"

namespace camp {
namespace {

// The back button works in every phase: "BtnBack", then the quick return to the kept map
// (no finish effects, no blocker), and nothing of the view survives.
class TentBackTest : public testing::TentTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Any text that matches none of the comparisons, such as "walk", plays on to the family's
    // walk, so a misspelt phase would silently test that one.
    void Reach(std::string_view phase) {
        if (phase == "folded") {
            return;
        }
        if (phase == "top view opening") {
            TapTent();
            TapTent();
            return;
        }
        OpenTopView();
        if (phase == "pole travelling") {
            DropInstrumentAt(view().KolModels[0].MoveInTentPosition.xy());
            driver.frames(5);
            return;
        }
        PlaceAllKols();
        if (phase == "peg held") {
            ASSERT_TRUE(driver.press(kInstrument));
            driver.frames(3);
            driver.move({0, 0});
            driver.frames(3);
            driver.release();
            return;
        }
        PlaceAllPegs();
        if (phase == "hammer") {
            WaitForHammer();
            Hold(PegTarget(0), 1);
            return;
        }
        WaitForHammer();
        HammerAllPegs();
        WaitForSideView();
        for (int i = 0; i < 3; ++i) {
            TapTent();
        }
        // The family sets off half a second after the sparkle, so 0.7 s lands about 0.2 s into the
        // walk.
        driver.seconds(0.7);  // the family walks
    }
};

TEST_P(TentBackTest, TheBackButtonReturnsToTheMapAtOnce) {
    OpenView();
    Reach(GetParam());
    // Marks the end of the sounds made while reaching the phase, so that only those after the tap
    // are examined.
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    ASSERT_GE(
        driver.runUntil([&] { return !ViewClips(since).empty() && ViewClips(since).back() == "BtnBack"; }, 1),
        0);
    EXPECT_TRUE(shell().isChangingLevel) << "the quick return began";
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 3), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
    for (const char* name : {"Instument", "Tent1", "Hint", "FingerHint"}) {
        // Hidden objects are searched too, since a leftover that is merely inactive would escape
        // find.
        EXPECT_EQ(scene().findIncludingHidden(name), nullptr) << name;
    }
    // Gives anything that outlived the view time to show itself, such as a second switch or a
    // finish sound.
    driver.seconds(3);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_EQ(find(kView), nullptr);
    for (std::size_t i = since; i < driver.sounds().size(); ++i) {
        EXPECT_EQ(driver.sounds()[i].clip.rfind("FinishSound_", 0), std::string::npos) << "no finish effects";
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, TentBackTest,
                         ::testing::Values("folded", "top view opening", "pole travelling", "peg held",
                                           "hammer", "walk"),
                         [](const auto& row) {
                             std::string name = row.param;
                             // GoogleTest does not accept spaces in parameter names, so "peg held"
                             // becomes "pegheld".
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace camp
