#include "FishingFixture.h"
#include "engine/scene/message.h"

namespace camp {
namespace {

using EquipmentPanelTest = testing::FishingTest;

const std::vector<std::string> kShips{"Ship 01 icon", "Ship 02 icon", "Ship 03 Icon", "Ship 04 Icon"};
const std::vector<std::string> kRods{"Fishing rod 01 Icon", "Fishing rod 02 Icon", "Fishing rod 03 Icon",
                                     "Fishing rod 04 Icon"};

// A category tap marks its icon and slides the second panel 0.5 left of the main one at a
// unit a second; out, it plays its sound and shows the category's four choices.
TEST_F(EquipmentPanelTest, ACategoryTapMarksItsIconAndSlidesOutItsFourChoices) {
    FishingController& v = OpenToThePanel();
    const float hidden = panel2().position().x;
    const std::size_t since = driver.sounds().size();
    TapCategory("Ships");
    EXPECT_EQ(IconSprite("Ships"), "FishingShipsIconSelected");
    EXPECT_EQ(ChoiceSprites(), kShips) << "filled before it moves";
    EXPECT_FALSE(v.isCanShowOrHidePanel);
    // Two steps: the press's own, and the next frame's.
    EXPECT_NEAR(hidden - panel2().position().x, 2.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return v.isCanShowOrHidePanel; }, 1), 0);
    EXPECT_NEAR(panel2().position().x, hidden - 0.5f, 1e-5);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ShowAnAdditionalPanel"});
    EXPECT_TRUE(v.isCanSelectedItem);
    EXPECT_TRUE(v.IsPanelShow);
}

// Another category: the panel slides back ("HideAnAdditionalPanel") to where it hid, and comes
// out again with the new choices; the old icon is unmarked and the new one marked.
TEST_F(EquipmentPanelTest, AnotherCategorySlidesThePanelBackAndOutWithItsChoices) {
    FishingController& v = OpenToThePanel();
    OpenCategory("Ships");
    const float out = panel2().position().x;
    const std::size_t since = driver.sounds().size();
    TapCategory("Rods");
    EXPECT_EQ(IconSprite("Ships"), "FishingShipsIcon");
    EXPECT_EQ(IconSprite("Rods"), "FishingRodsIconSelected");
    EXPECT_EQ(ChoiceSprites(), kShips) << "the old choices ride back";
    EXPECT_FALSE(v.isCanSelectedItem);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"HideAnAdditionalPanel"});
    EXPECT_NEAR(panel2().position().x - out, 2.0f / 60, 1e-5) << "back";
    // Refilled in the frame it is found back, which is also the way out's first step.
    ASSERT_GE(driver.runUntil([&] { return ChoiceSprites() == kRods; }, 1), 0);
    EXPECT_NEAR(panel2().position().x, v.PositionXPanel2Hide - 1.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return v.isCanSelectedItem; }, 1), 0);
    EXPECT_NEAR(panel2().position().x, out, 1e-5);
    EXPECT_TRUE(v.isCanShowOrHidePanel);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"HideAnAdditionalPanel", "ShowAnAdditionalPanel"}));
}

TEST_F(EquipmentPanelTest, TheOpenCategoryTappedAgainComesOutAgainWithTheSameChoicesStillMarked) {
    FishingController& v = OpenToThePanel();
    OpenCategory("Rods");
    TapCategory("Rods");
    EXPECT_EQ(IconSprite("Rods"), "FishingRodsIconSelected");
    EXPECT_FALSE(v.isCanSelectedItem);
    ASSERT_GE(driver.runUntil([&] { return v.isCanSelectedItem && v.isCanShowOrHidePanel; }, 3), 0);
    EXPECT_EQ(IconSprite("Rods"), "FishingRodsIconSelected");
    EXPECT_EQ(ChoiceSprites(), kRods);
    EXPECT_EQ(v.OldSpriteSelected, "FishingRodsIcon");
}

// While the second panel moves, category taps are ignored; choices too while it goes back and
// comes out again after a change, but not on its very first way out.
TEST_F(EquipmentPanelTest, TapsWhileTheSecondPanelMovesAreIgnoredButOnItsFirstWayOut) {
    FishingController& v = OpenToThePanel();
    TapCategory("Rods");
    TapCategory("Hooks");
    EXPECT_EQ(IconSprite("Hooks"), "FishingHooksIcon") << "a category tap on the first way out";
    driver.seconds(0.3);  // the choices clear of the main panel
    TapChoice(1);
    EXPECT_TRUE(v.CurrentShip.FishingRod->gameObject().activeSelf()) << "a choice on the first way out";
    ASSERT_GE(driver.runUntil([&] { return v.isCanShowOrHidePanel; }, 2), 0);

    TapCategory("Hooks");
    for (int frame = 0; v.IsShowAfterHide || !v.isCanSelectedItem; ++frame) {
        ASSERT_LT(frame, 120);
        if (frame % 10 == 0) {
            TapCategory("Buckets");
            TapChoice(2);
        } else {
            driver.frames(1);
        }
    }
    EXPECT_EQ(IconSprite("Hooks"), "FishingHooksIconSelected");
    EXPECT_EQ(IconSprite("Buckets"), "FishingBucketsIcon");
    EXPECT_FALSE(v.CurrentShip.Hook->gameObject().activeSelf()) << "no choice on the way back or out again";
    EXPECT_FALSE(v.CurrentShip.Bucket->gameObject().activeSelf());
}

// A press on the main panel between its icons goes nowhere, even to a choice hidden behind it.
TEST_F(EquipmentPanelTest, ThePanelsBodyCoversTheChoicesBehindIt) {
    FishingController& v = OpenToThePanel();
    OpenCategory("Rods");
    TapCategory("Rods");
    ASSERT_GE(driver.runUntil([&] { return v.isCanSelectedItem && v.isCanShowOrHidePanel; }, 3), 0);
    // Slide the choices back under the panel by hand, and press where one lies.
    panel2().setPosition({v.PositionXPanel2Hide, panel2().position().y, panel2().position().z});
    ASSERT_TRUE(driver.tap(choice(0).transform().position().xy()));
    driver.frames(1);
    EXPECT_FALSE(v.CurrentShip.FishingRod->gameObject().activeSelf());
}

// A category tap whose sprite names no category changes nothing, and blocks nothing.
TEST_F(EquipmentPanelTest, ACategoryTapNamingNoCategoryIsIgnoredBeforeAnyFlagChanges) {
    FishingController& v = OpenToThePanel();
    engine::SpriteRenderer& stray = *icon("Ships").getComponent<engine::SpriteRenderer>();
    stray.setSprite("NoSuchCategory");
    engine::sendMessage(get(kView), fishing::kSelected, engine::MessageRecord(engine::Ref(stray)));
    EXPECT_TRUE(v.isCanShowOrHidePanel);
    EXPECT_FALSE(v.IsPanelShow);
    EXPECT_EQ(stray.sprite(), "NoSuchCategory");
    EXPECT_FALSE(v.tmpSelected);
    OpenCategory("Rods");
    EXPECT_EQ(ChoiceSprites(), kRods);
}

// A choice whose sprite no category lists, or a name no row has, changes nothing.
TEST_F(EquipmentPanelTest, AChoiceWithNoMatchChangesNothing) {
    FishingController& v = OpenToThePanel();
    OpenCategory("Rods");
    const std::size_t since = driver.sounds().size();
    choice(0).getComponent<engine::SpriteRenderer>()->setSprite("Fishing rod 99 Icon");
    TapChoice(0);
    v.PrintSelectedItem("Fishing rod 99 Icon");
    EXPECT_FALSE(v.CurrentShip.FishingRod->gameObject().activeSelf());
    EXPECT_TRUE(ViewClips(since).empty());
    EXPECT_FALSE(v.BtnComplete->gameObject().activeSelf());
}

}  // namespace
}  // namespace camp
