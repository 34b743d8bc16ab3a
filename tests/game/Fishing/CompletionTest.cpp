#include <cmath>

#include "FishingFixture.h"

namespace camp {
namespace {

using engine::Vector3;
using CompletionTest = testing::FishingTest;

// The completion button's message: "BtnComplete" and the button slides out; at 0.5 s the second
// panel goes back, at 1.0 s the main panel out to x 2.5801 (then "BackpackPanelForItems"), at
// 1.5 s the zoom out, and at 3.5 s the water takes taps with the finger and "SoundPrompts".
TEST_F(CompletionTest, ThePanelsGoTheSceneZoomsOutAndTheWaterTakesTaps) {
    FishingController& v = OpenToThePanel();
    Equip();
    engine::Transform& button = *v.BtnComplete;
    const float buttonIn = button.position().x;
    const std::size_t since = driver.sounds().size();
    PressComplete();
    const std::int64_t pressed = StartOf("BtnComplete", since);
    EXPECT_FALSE(v.isCanSelectedItem);
    ASSERT_GE(driver.runUntil([&] { return !button.gameObject().activeSelf(); }, 1), 0);
    EXPECT_NEAR(button.position().x, buttonIn + 0.4f, 1e-5);

    ASSERT_GE(driver.runUntil([&] { return StartOf("HideAnAdditionalPanel", since) >= 0; }, 1), 0);
    EXPECT_EQ(StartOf("HideAnAdditionalPanel", since) - pressed, Frames(0.5));
    const float panelIn = panel().position().x;
    ASSERT_GE(driver.runUntil([&] { return panel().position().x != panelIn; }, 1), 0);
    EXPECT_EQ(scene().frame() - pressed, Frames(1.0));
    // Its way back, found over as the main panel sets off, pulls it back once more.
    EXPECT_NEAR(panel2().position().x, v.PositionXPanel2Hide, 1e-5);

    ASSERT_GE(driver.runUntil([&] { return !v.isZoomIn; }, 1), 0);
    EXPECT_EQ(scene().frame() - pressed, Frames(1.5));
    EXPECT_FALSE(v.isMovingShip) << "no bobbing while the scene shrinks";
    const Vector3 place0 = group().position();
    const Vector3 scale0 = group().localScale();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(group().position(), place0), 1 / 2.8f / 60, 1e-5);
    EXPECT_NEAR(Vector3::distance(group().localScale(), scale0), 0.5f / 60, 1e-5);

    ASSERT_GE(driver.runUntil([&] { return std::abs(panel().position().x - 2.5801f) < 1e-5f; }, 2), 0);
    // The second panel's way back ended a step after the main panel set off: it lags one step.
    EXPECT_NEAR(panel2().position().x, panel().position().x - 1.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return StartOf("BackpackPanelForItems", since) >= 0; }, 1), 0);

    ASSERT_GE(driver.runUntil([&] { return group().localScale() == Vector3::one() * 0.572f; }, 3), 0);
    EXPECT_NEAR(group().position().x, -0.759f, 1e-5);
    EXPECT_NEAR(group().position().y, 0.426f, 1e-5);
    driver.frames(1);
    EXPECT_TRUE(v.isMovingShip) << "it bobs again once small";

    ASSERT_GE(driver.runUntil([&] { return TakesTaps(); }, 3), 0);
    EXPECT_EQ(scene().frame() - pressed, Frames(3.5));
    EXPECT_EQ(v.NameForTapped, "ThrowheFishingRod");
    EXPECT_TRUE(HasPlayed("SoundPrompts", since));
    EXPECT_TRUE(v.Control->Finger->gameObject().activeSelf());
    EXPECT_TRUE(v.Control->IsAnimation);
}

// The finger swings between 0.7 and 1 at 0.2 a second on every axis.
TEST_F(CompletionTest, TheFingerPulsesBetweenSevenTenthsAndFullSize) {
    PlayToTheWater();
    engine::Transform& finger = *view().Control->Finger;
    float smallest = 10;
    float largest = 0;
    float previous = finger.localScale().x;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        driver.frames(1);
        const float x = finger.localScale().x;
        EXPECT_NEAR(std::abs(x - previous), 0.2f / 60, 1e-5);
        EXPECT_EQ(finger.localScale().y, x);
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
        previous = x;
    }
    EXPECT_NEAR(smallest, 0.7f, 0.004f);
    EXPECT_NEAR(largest, 1.0f, 0.004f);
}

// Once pressed, the button takes no second press, and no choice or category is taken again.
TEST_F(CompletionTest, AfterTheCompletionNoChoiceAndNoSecondCompletionIsTaken) {
    FishingController& v = OpenToThePanel();
    Equip();
    PressComplete();
    const std::size_t since = driver.sounds().size();
    v.ClickBtnHidePanel();
    EXPECT_TRUE(ViewClips(since).empty());
    const std::string hook = v.CurrentShip.Hook->sprite();
    driver.seconds(0.2);
    engine::sendMessage(get(kView), fishing::kSelectedItem, engine::MessageRecord(view().ItemsInPanel2[1]));
    engine::sendMessage(
        get(kView), fishing::kSelected,
        engine::MessageRecord(engine::Ref(*icon("Ships").getComponent<engine::SpriteRenderer>())));
    EXPECT_EQ(v.CurrentShip.Hook->sprite(), hook);
    EXPECT_EQ(IconSprite("Ships"), "FishingShipsIcon");
    ASSERT_GE(driver.runUntil([&] { return TakesTaps(); }, 5), 0);
    EXPECT_FALSE(v.isCanSelectedItem);
}

// A press on the button while it still slides in: it slides out from where it is and hides,
// rather than staying between the two pulls.
TEST_F(CompletionTest, AButtonPressedOnItsWayInStillLeaves) {
    FishingController& v = OpenToThePanel();
    for (const char* category : {"Rods", "Hooks"}) {
        OpenCategory(category);
        TapChoice(0);
    }
    OpenCategory("Buckets");
    TapChoice(0);
    ASSERT_TRUE(v.BtnComplete->gameObject().activeSelf());
    const float waits = v.BtnComplete->position().x + 2.0f / 60;
    PressComplete();
    ASSERT_GE(driver.runUntil([&] { return !v.BtnComplete->gameObject().activeSelf(); }, 2), 0);
    EXPECT_GE(v.BtnComplete->position().x, waits - 1e-5f) << "past the edge where it waited";
}

}  // namespace
}  // namespace camp
