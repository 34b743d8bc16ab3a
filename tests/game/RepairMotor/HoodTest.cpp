/*
 * Plays the flip of the hood on the headless driver and checks it frame by frame, then the hint
 * that follows a second later. Each test opens the view and most mark the sound log before acting,
 * so later queries see only what the action started. The hood's collider serves as the end signal:
 * while it exists the flip is running, and its removal coincides with the "HoodOpened" sound. The
 * hint tests count on from that moment.
 */
#include "RepairMotorTest.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using testing::RepairMotorTest;

class HoodTest : public RepairMotorTest {
protected:
    float hoodY() { return hood().transform().localScale().y; }
    const std::string& hoodSprite() {
        return hood().gameObject().getComponent<engine::SpriteRenderer>()->sprite();
    }

    // One frame's snapshot. The sprite name is copied, so a later sprite change cannot alter steps
    // already recorded.
    struct Step {
        float y;
        std::string sprite;
        bool collider;
    };
    // Taps the hood and records it frame by frame until its collider is gone (the press frame
    // first, which already takes a step).
    std::vector<Step> TapAndRecordTheFlip() {
        std::vector<Step> steps;
        EXPECT_TRUE(driver.tap("Hood"));
        steps.push_back({hoodY(), hoodSprite(), hoodCollider() != nullptr});
        // The cap of 200 ends the loop if the collider never goes; callers must treat a full list
        // as a flip that did not finish.
        while (steps.back().collider && steps.size() < 200) {
            driver.frames(1);
            steps.push_back({hoodY(), hoodSprite(), hoodCollider() != nullptr});
        }
        return steps;
    }
};

TEST_F(HoodTest, ATapHidesTheFingerAndFlipsTheHoodOpen) {
    OpenViewForTaps();
    const engine::Vector3 scale = hood().transform().localScale();
    const std::size_t since = mark();
    const std::vector<Step> steps = TapAndRecordTheFlip();
    ASSERT_LT(steps.size(), 200u);
    EXPECT_FALSE(view().FingerHint->gameObject().activeSelf());
    EXPECT_TRUE(hood().isOpen);

    // Down by 0.03 a frame under the closed sprite, the first step at once.
    EXPECT_NEAR(steps[0].y, scale.y - 0.03f, 1e-5);
    std::size_t i = 1;
    // A start at scale 1, for example, would give 0.97 in steps[0] and -0.02 in steps[33], leaving
    // i at 34, the first entry with the open sprite.
    while (steps[i].sprite == "MotorHoodClosed") {
        EXPECT_NEAR(steps[i].y, steps[i - 1].y - 0.03f, 1e-5) << i;
        ++i;
    }
    // The step that finds it at or below 0 turns the sprite and starts the growth.
    EXPECT_LE(steps[i - 1].y, 0);
    EXPECT_GT(steps[i - 2].y, 0);
    EXPECT_EQ(steps[i].sprite, "MotorHoodOpen");
    EXPECT_NEAR(steps[i].y, steps[i - 1].y + 0.03f, 1e-5);
    // Stops short of the last entry, whose frame drops the collider without growing the hood.
    for (++i; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i].sprite, "MotorHoodOpen");
        EXPECT_NEAR(steps[i].y, steps[i - 1].y + 0.03f, 1e-5) << i;
        EXPECT_TRUE(steps[i].collider);
    }
    // Grown to [1, 1.03) with no clamp; the next frame drops the collider and reports.
    const float opened = steps[steps.size() - 2].y;
    EXPECT_GE(opened, 1);
    EXPECT_LT(opened, 1.03f);
    EXPECT_EQ(steps.back().y, opened);
    EXPECT_EQ(hood().transform().localScale().x, scale.x);
    EXPECT_EQ(hood().transform().localScale().z, scale.z);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"HoodOpened"});
    // Recording ended on the frame that lost the collider, so the current frame is also the one
    // that must have started the sound.
    EXPECT_EQ(StartOf("HoodOpened", since), scene().frame());
}

TEST_F(HoodTest, MoreTapsDuringTheFlipChangeNothing) {
    OpenViewForTaps();
    const std::size_t since = mark();
    ASSERT_TRUE(driver.tap("Hood"));
    // A tap every ten frames; the flip goes on by one step a frame.
    float last = hoodY();
    for (int frame = 1; hoodCollider() != nullptr && frame < 200; ++frame) {
        // Each press is held for one frame: pressed before frame 10 runs, for instance, and
        // released before frame 11.
        if (frame % 10 == 0) {
            ASSERT_TRUE(driver.press("Hood"));
        }
        if (frame % 10 == 1) {
            driver.release();
        }
        driver.frames(1);
        // The closing frame is left out because the height stands still in it; the absolute
        // difference covers both shrinking and growing.
        if (hoodCollider() != nullptr) {
            EXPECT_NEAR(std::abs(hoodY() - last), 0.03f, 1e-5) << frame;
        }
        last = hoodY();
    }
    // Long enough to pass the prompt's one-second delay, so a second flip or prompt would show in
    // the counts.
    driver.seconds(2);
    EXPECT_EQ(Starts("HoodOpened", since), 1);
    EXPECT_EQ(Starts("SoundPrompts", since), 1);
}

TEST_F(HoodTest, ASecondLaterThePromptPlaysAndTheBrokenPartsArrowsBobDownByTheirHeight) {
    OpenViewForTaps();
    const std::size_t since = mark();
    OpenHood();
    const std::int64_t opened = StartOf("HoodOpened", since);
    ASSERT_GE(driver.runUntil([&] { return StartOf("SoundPrompts", since) >= 0; }, 2), 0);
    // Sixty frames are one second at the driver's rate.
    EXPECT_EQ(StartOf("SoundPrompts", since) - opened, 60);

    for (const auto& slot : view().RepairMotorItemControllers) {
        EXPECT_EQ(slot->Arrow->activeSelf(), slot->IsBroken) << slot->GetSprite();
    }
    motor::RepairMotorItemController& slot = *brokenSlots().front();
    engine::Transform& arrow = slot.Arrow->transform();
    const float height = slot.Arrow->getComponent<engine::SpriteRenderer>()->bounds().size.y;
    EXPECT_FLOAT_EQ(slot.arrowUpPosition - slot.arrowDownPosition, height);

    // The first step down comes with the prompt; then 1/1.7 a second down to its height below,
    // and up again.
    const float step = 1.0f / 1.7f / 60;
    EXPECT_NEAR(arrow.position().y, slot.arrowUpPosition - step, 1e-5);
    int down = 1;
    float last = arrow.position().y;
    // The exact comparison relies on the arrow landing precisely on its lower position, so the
    // last step may be shorter than the others.
    while (arrow.position().y != slot.arrowDownPosition && down < 100) {
        driver.frames(1);
        EXPECT_LE(last - arrow.position().y, step + 1e-5);
        last = arrow.position().y;
        ++down;
    }
    // Taking off 0.001 keeps rounding from adding a step: a height of 0.5 needs 51 steps, and a
    // quotient of 51.00001 still gives 51.
    EXPECT_EQ(down, static_cast<int>(std::ceil(height / step - 1e-3)));
    driver.frames(1);  // turns with no pause
    EXPECT_NEAR(arrow.position().y, slot.arrowDownPosition + step, 1e-5);
}

struct NoHintCase {
    const char* name;
    bool pressedInAnEarlierRepair;
    bool pressedAfterHalfASecond;
    // Lets the test framework print a case by its name.
    friend void PrintTo(const NoHintCase& c, std::ostream* os) { *os << c.name; }
};

class NoHintTest : public HoodTest, public ::testing::WithParamInterface<NoHintCase> {};

TEST_P(NoHintTest, APartPressedInThisRunBeforeTheHintLeavesItOut) {
    const NoHintCase& c = GetParam();
    // Set before the view opens, since the first case needs the flag to outlast the opening; the
    // other case clears it here.
    GameCore::IsDragedBrokenDetail = c.pressedInAnEarlierRepair;
    OpenViewForTaps();
    const std::size_t since = mark();
    OpenHood();
    if (c.pressedAfterHalfASecond) {
        // Half a second falls inside the one-second wait for the hint.
        driver.seconds(0.5);
        PressPart(*brokenSlots().front());
        driver.release();
    }
    driver.seconds(2);
    EXPECT_EQ(Starts("SoundPrompts", since), 0);
    for (motor::RepairMotorItemController* slot : brokenSlots()) {
        EXPECT_FALSE(slot->Arrow->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, NoHintTest,
                         ::testing::Values(NoHintCase{"InAnEarlierRepair", true, false},
                                           NoHintCase{"WithinTheSecond", false, true}));

TEST_F(HoodTest, TheFingerPulsesOnUnseenOnceTheHoodIsTapped) {
    OpenViewForTaps();
    OpenHood();
    const float x = view().FingerHint->localScale().x;
    driver.frames(5);
    EXPECT_FALSE(view().FingerHint->gameObject().activeSelf());
    // The scale still changes while the object is inactive, so the pulse must not depend on the
    // finger being shown.
    EXPECT_NE(view().FingerHint->localScale().x, x);
}

}  // namespace
}  // namespace camp
