#include "TentFixture.h"

namespace camp {
namespace {

using engine::Vector3;
using TentPanelTest = testing::TentTest;

TEST_F(TentPanelTest, APressGrowsThePoleAndSendsThePanelOut) {
    const TentController& v = OpenView();
    OpenTopView();
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.press(kInstrument));
    driver.frames(1);
    EXPECT_EQ(instrument().localScale(), Vector3::one());
    EXPECT_TRUE(item().isMoved);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BackpackPanelForItems"});
    const float x = panel().position().x;
    driver.frames(1);
    EXPECT_NEAR(panel().position().x - x, 1.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return panel().position() == v.StartPositionPanelForInstruments; }, 1),
              0);
}

// A release that places nothing, a plain tap included: the instrument vanishes, and the panel
// jumps back and slides in again with it, turned as it was.
TEST_F(TentPanelTest, AReleaseThatPlacesNothingBringsThePanelBackWithTheInstrument) {
    TentController& v = OpenView();
    OpenTopView();
    PlaceKol();
    PlaceKol();  // pole 2 lies turned half round
    const engine::Quaternion turned = instrument().rotation();

    struct Release {
        const char* what;
        bool drag;
    };
    for (const Release r : {Release{"a tap", false}, Release{"a drop off the ghost", true}}) {
        SCOPED_TRACE(r.what);
        const std::size_t since = driver.sounds().size();
        if (r.drag) {
            DropInstrumentAt({1.0f, -0.6f});
        } else {
            ASSERT_TRUE(driver.tap(kInstrument));
            driver.frames(1);
        }
        EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BackpackPanelForItems", "RodePanelForItems"}));
        // Snapped back, and the first step of the new slide taken.
        EXPECT_NEAR(panel().position().x, v.StartPanelInstrumentsPositin.x - 1.0f / 60, 1e-5);
        EXPECT_TRUE(get(kInstrument).activeSelf());
        EXPECT_EQ(instrument().position(), (Vector3{panel().position().x - 0.054f, 0.4f, v.ItemPosZ}));
        EXPECT_EQ(instrument().localScale(), Vector3::one() * 0.8f);
        EXPECT_EQ(instrument().rotation(), turned);
        EXPECT_EQ(v.countKolInTent, 2);
        WaitForPanel();
        EXPECT_NEAR(panel().position().x, v.StartPanelInstrumentsPositin.x - 0.7f, 1e-4);
    }
}

// Pressed on its way in, the panel is pulled both ways at once and stands still until it is
// shown again.
TEST_F(TentPanelTest, APressWhileThePanelSlidesInStopsItUntilItIsShownAgain) {
    TentController& v = OpenView();
    TapTent();
    TapTent();
    ASSERT_GE(driver.runUntil([&] { return v.isAnimationShowPanelInstruments; }, 2), 0);
    driver.frames(10);
    ASSERT_TRUE(driver.press(kInstrument));
    driver.frames(2);
    const float stoppedAt = panel().position().x;
    driver.seconds(1);
    EXPECT_NEAR(panel().position().x, stoppedAt, 1e-5);
    EXPECT_TRUE(v.isAnimationShowPanelInstruments && v.isAnimationHidePanelInstruments);

    // The release places nothing: shown again, the panel slides all the way in.
    driver.release();
    driver.frames(1);
    WaitForPanel();
    EXPECT_NEAR(panel().position().x, v.StartPanelInstrumentsPositin.x - 0.7f, 1e-4);
}

}  // namespace
}  // namespace camp
