/*
 * Presses the back button at eight stages of building a kite and checks that the map view comes
 * back while GameCore::Kite still points at the kite made earlier. Reach drives a fresh view to
 * the stage named by the string parameter, and one test body then makes the same checks for each
 * stage.
 */
#include "KiteViewTest.h"
#include "support/KiteSupport.h"

namespace camp {
namespace {

// The back button works at every stage: it plays "BtnBack", leads back to the map and hands
// no kite over, so GameCore::Kite keeps the kite it held.
class KiteBackTest : public testing::KiteViewTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A string with no branch of its own falls through to the end, which is how "finish wait" is
    // reached. A failed ASSERT_TRUE in here only leaves this function, not the test.
    void Reach(std::string_view stage) {
        if (stage == "fly-in") {
            OpenView();
            WaitForTaps();
            return;
        }
        if (stage == "growth") {
            OpenForTheChoice();
            ASSERT_TRUE(driver.tap(std::string(kView) + "/Examples/HexagonKite"));
            driver.frames(5);
            return;
        }
        if (stage == "stick returning") {
            OpenForTheChoice();
            Choose("DiamondKite");
            DropStickAt({-1, 0.5f});
            return;
        }
        if (stage == "turn") {
            OpenForTheChoice();
            Choose("SledKite");
            FitEveryRail();
            driver.seconds(2);
            return;
        }
        if (stage == "material") {
            ReachTheMaterials();
            TapItem(3);
            return;
        }
        if (stage == "small decorations") {
            ReachTheSmallDecorations();
            TapItem(1);
            return;
        }
        if (stage == "long decorations") {
            ReachTheLongDecorations();
            return;
        }
        // The back's switch is over before the finish wait of 2.5 s.
        ReachTheLongDecorations();
        // Two long decorations fill both long spots, which ends the dressing and starts the finish
        // wait.
        TapItem(1);
        TapItem(2);
    }
};

TEST_P(KiteBackTest, TheBackButtonLeadsToTheMapAndHandsNoKiteOver) {
    // A BoxKite, which no stage here builds, so the search for a DiamondKite under "Main" further
    // down cannot hit this earlier kite.
    engine::Transform& earlier = testing::MakeFinishedKite(scene(), "BoxKite");
    Reach(GetParam());
    // Without this check a stage that was not reached would still run the checks below, at the
    // wrong moment.
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return !ViewClips(since).empty(); }, 1), 0);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BtnBack"});
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 3), 0);
    EXPECT_TRUE(get(kMapView).activeSelf());
    EXPECT_EQ(GameCore::Kite.get(), &earlier);
    EXPECT_EQ(get("Main").transform().find("DiamondKite"), nullptr);
    // Three seconds outlast the 2.5 s finish wait, so a hand-over still pending after the view
    // closed would have happened by the next check.
    driver.seconds(3);
    EXPECT_EQ(GameCore::Kite.get(), &earlier) << "nothing is handed over later either";
    EXPECT_NE(find("Main/BoxKite"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, KiteBackTest,
                         ::testing::Values("fly-in", "growth", "stick returning", "turn", "material",
                                           "small decorations", "long decorations", "finish wait"),
                         [](const auto& row) {
                             // Test names may hold only letters, digits and underscores, so
                             // "fly-in" becomes "fly_in" and "stick returning" becomes
                             // "stick_returning".
                             std::string name = row.param;
                             for (char& c : name) {
                                 c = c == ' ' || c == '-' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace camp
