#include "RepairMotorTest.h"

namespace camp {
namespace {

using testing::RepairMotorTest;

// The back button leads to the menu from every phase, and nothing of the view leads anywhere
// after it: not the hood's report, not the engine's way back to the road.
class MotorBackTest : public RepairMotorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void Reach(std::string_view phase) {
        if (phase == "HoodClosed") {
            return;
        }
        if (phase == "MidFlip") {
            ASSERT_TRUE(driver.tap("Hood"));
            driver.frames(20);
            return;
        }
        OpenHood();
        if (phase == "PartHeld") {
            PressPart(*brokenSlots().front());
            driver.move({0, 0.5f});
            driver.frames(10);
            return;
        }
        HandOverAll();
        WaitForPanel();
        if (phase == "Fitting") {
            Fit(*brokenSlots().front());
            return;
        }
        const std::vector<motor::RepairMotorItemController*> slots = brokenSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Fit(*slots[i]);
            if (i + 1 < slots.size()) {
                WaitForPanel();
            }
        }
        if (phase == "Closing") {
            driver.frames(10);
            return;
        }
        TurnTheKey();
        if (phase == "MidTurn") {
            driver.frames(10);
            return;
        }
        driver.frames(36);  // the rest of the turn
        // The shake lasts 0.8 s and the way back is asked for 0.5 s after it: a back in that
        // pause is still waiting in the shell when it comes.
        driver.seconds(phase == "MidShake" ? 0.4 : 1.0);
    }
};

TEST_P(MotorBackTest, TheBackButtonLeadsToTheMenuAndTheRoadNeverComes) {
    OpenViewForTaps();
    Reach(GetParam());
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    driver.release();  // one pointer: a held part is let go first
    driver.frames(1);
    const std::size_t since = mark();
    ASSERT_TRUE(driver.tap("BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return view().isBackClicked; }, 1), 0);
    EXPECT_EQ(ViewClips(since).front(), "BtnBack");

    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
    EXPECT_TRUE(GameCore::StartMovingBroken.empty());
    EXPECT_TRUE(GameCore::ReplacedDetail.empty());
    driver.seconds(6);
    EXPECT_EQ(find("Main/RoadToTheCamp(Clone)"), nullptr);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Phases, MotorBackTest,
                         ::testing::Values("HoodClosed", "MidFlip", "PartHeld", "Fitting", "Closing",
                                           "MidTurn", "MidShake", "AfterTheShake"));

}  // namespace
}  // namespace camp
