/*
 * Plays the fishing game up to a chosen phase, leaves it with the back button, and checks that the
 * map is back and the view is gone. Reach() walks the game forward and stops at the phase asked
 * for, so the later phases build on the steps of the earlier ones. One test repeats this for every
 * phase in the list; the other leaves while the clock runs, enters again and checks that nothing
 * of the first game carried over. Waits are driven through the driver's frames, each with a limit
 * in seconds.
 */
#include "FishingFixture.h"

namespace camp {
namespace {

// The back button works in every phase: "BtnBack", then the quick return to the kept map (no
// finish effects, no blocker), and nothing of the view survives. Pressed during the countdown
// it hides the countdown at once.
class FishingBackTest : public testing::FishingTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The phases are matched by their text, in the order of play. A name that matches none of the
    // branches ends up in the last phase, the end of the game. It returns void because the fatal
    // checks inside work only in such functions.
    void Reach(std::string_view phase) {
        if (phase == "zooming in") {
            OpenView();
            WaitForTaps();
            return;
        }
        OpenToThePanel();
        if (phase == "second panel sliding") {
            TapCategory("Ships");
            return;
        }
        Equip();
        if (phase == "choosing") {
            return;
        }
        // This phase presses the complete button itself and stops 1.2 s later; the phases after it
        // press it in PlayToTheWaterFromHere() instead, so it is pressed once on either path.
        if (phase == "panels going") {
            PressComplete();
            driver.seconds(1.2);
            return;
        }
        PlayToTheWaterFromHere();
        ParkTheFish();
        if (phase == "training cast") {
            TapWater(kWaterRight);
            driver.seconds(0.5);
            return;
        }
        // The first cast is the training cast, and the countdown starts when its line is back.
        // Half a second later the first number is still showing.
        TapWater(kWaterRight);
        WaitForTheLine();
        if (phase == "countdown") {
            driver.seconds(0.5);
            return;
        }
        // The results object appears when the clock starts. The countdown takes 3 seconds and a
        // further 0.5, so a limit of 5 leaves room.
        ASSERT_GE(driver.runUntil([&] { return view().GameResults->activeSelf(); }, 5), 0);
        if (phase == "clock") {
            TapWater(kWaterLeft);
            driver.seconds(1);
            return;
        }
        // Skips most of the minute: the next tick brings the count from 1 to 0, and the end
        // follows about a second after that, within the limit of 3.
        view().TimeCount = 1;
        ASSERT_GE(driver.runUntil([&] { return !view().TextTime->gameObject().activeSelf(); }, 3), 0);
    }
    void PlayToTheWaterFromHere() {
        PressComplete();
        // The water takes taps once this name is set, so a cast made earlier would go nowhere.
        ASSERT_GE(driver.runUntil([&] { return view().NameForTapped == fishing::kThrowheFishingRod; }, 4), 0);
    }
};

TEST_P(FishingBackTest, TheBackButtonReturnsToTheMapAtOnce) {
    Reach(GetParam());
    // Read before the tap, since the tap itself hides the countdown.
    const bool countingDown = view().CountdownTime->gameObject().activeSelf();
    // The sounds of the earlier phases are already in the list, so the checks below look only from
    // this index on.
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(kBack));
    ASSERT_GE(driver.runUntil([&] { return HasPlayed("BtnBack", since); }, 1), 0);
    // Has to come before the wait below, after which there is no view left to ask.
    if (countingDown) {
        EXPECT_FALSE(view().CountdownTime->gameObject().activeSelf());
    }
    EXPECT_TRUE(shell().isChangingLevel) << "the quick return began";
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 3), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
    // The search includes hidden objects, so these must be gone and not merely inactive.
    for (const char* name : {"Leska", "Ship 01", "Fish 1", "Control"}) {
        EXPECT_EQ(scene().findIncludingHidden(name), nullptr) << name;
    }
    // Gives anything still pending from the view time to show itself before the map and the sounds
    // are checked once more.
    driver.seconds(3);
    EXPECT_TRUE(get(kMap).activeSelf());
    for (std::size_t i = since; i < driver.sounds().size(); ++i) {
        // rfind with position 0 matches only at the start of the clip's name, so npos means that
        // it has another beginning.
        EXPECT_EQ(driver.sounds()[i].clip.rfind("FinishSound_", 0), std::string::npos) << "no finish effects";
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, FishingBackTest,
                         ::testing::Values("zooming in", "second panel sliding", "choosing", "panels going",
                                           "training cast", "countdown", "clock", "end"),
                         [](const auto& row) {
                             std::string name = row.param;
                             // Test names may not contain spaces: "zooming in" becomes
                             // "zoomingin".
                             std::erase(name, ' ');
                             return name;
                         });

// Leaving and coming back gives a whole new game: the clock full, a training cast ahead,
// "Ship 01" with no parts, and the panel coming in again.
TEST_F(FishingBackTest, LeavingAndComingBackGivesAWholeNewGame) {
    // By now the training cast is over and the clock has started, so the checks below would notice
    // state kept from this game.
    PlayToTheClock();
    ASSERT_TRUE(driver.tap(kBack));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 3), 0);
    // The view disappears before the shell is necessarily done with the return, so the next view
    // is asked for only once taps are taken again.
    WaitForTaps();
    shell().NextViewInstantiate(get(kMap), ViewsType::Fishing);
    ASSERT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 10), 0);
    driver.frames(1);
    FishingController& v = view();
    // The full 60, not 59: the clock's start takes off the first second, and it has not started
    // yet.
    EXPECT_EQ(v.TimeCount, 60);
    EXPECT_TRUE(v.isTraining);
    EXPECT_EQ(v.CurrentShip.ShipItself->gameObject().name(), "Ship 01");
    EXPECT_FALSE(v.CurrentShip.FishingRod->gameObject().activeSelf());
    EXPECT_FALSE(v.CurrentShip.Hook->gameObject().activeSelf());
    EXPECT_FALSE(v.CurrentShip.Bucket->gameObject().activeSelf());
    EXPECT_FALSE(v.GameResults->activeSelf());
    EXPECT_EQ(v.CountFishCollected->text(), "0");
    // False first and true within 5 seconds: items can be chosen only after the panel has come in
    // again.
    EXPECT_FALSE(v.isCanSelectedItem);
    ASSERT_GE(driver.runUntil([&] { return v.isCanSelectedItem; }, 5), 0);
}

}  // namespace
}  // namespace camp
