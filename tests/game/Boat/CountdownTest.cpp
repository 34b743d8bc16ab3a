/*
 * Checks the three-second countdown at the start line: the number shown, the frame of each change,
 * and when the lake begins to scroll. The tests sail to the line, note the absolute frame of the
 * touch, and measure later moments from it at 60 frames a second. The parameterized cases put
 * other texts in the label before the touch and check that the lake's start doesn't depend on
 * them.
 */
#include "BoatFixture.h"

namespace camp {
namespace {

class BoatCountdownTest : public testing::BoatTest {
protected:
    void SetUp() override {
        UseBareCourse();
        OpenView();
    }
    // Until the boat touches the start line; returns the frame it did.
    std::int64_t ReachTheStartLine() {
        EndTheHint();
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_GE(driver.runUntil([&] { return view().isShowStartTime; }, 10), 0);
        return scene().frame();
    }
    std::string shown() {
        return view().CountdownTime->gameObject().activeSelf() ? view().CountdownTime->text() : "(hidden)";
    }
};

TEST_F(BoatCountdownTest, TheStartLineCountsThreeTwoOneASecondApartThenTheLakeGoes) {
    const std::int64_t reached = ReachTheStartLine();
    EXPECT_FALSE(view().isMapMoving);
    EXPECT_EQ(shown(), "3");
    const float lake = lakeX();
    struct Moment {
        int frame;
        const char* text;
        bool moving;
    };
    // Each change is pinned from both sides: frame 59 still shows 3 and frame 60 already shows 2.
    for (const Moment m : {Moment{59, "3", false}, Moment{60, "2", false}, Moment{119, "2", false},
                           Moment{120, "1", false}, Moment{179, "1", false}, Moment{180, "(hidden)", true}}) {
        // Runs only the frames still missing since the touch, here 59, 1, 59, 1, 59 and 1.
        driver.frames(static_cast<int>(reached + m.frame - scene().frame()));
        EXPECT_EQ(shown(), m.text) << m.frame;
        EXPECT_EQ(view().isMapMoving, m.moving) << m.frame;
    }
    EXPECT_LT(lakeX(), lake);
}

TEST_F(BoatCountdownTest, TheStartLineCountsOnlyOnceAndSwipesWorkMeanwhile) {
    const std::int64_t reached = ReachTheStartLine();
    SettleInLane();
    SwipeDown();
    EXPECT_EQ(boat().CurrentIndexPosition, 1);
    // Settling has already used up some frames, so the wait is counted from the touch; frame 70
    // falls within the second number, frames 60 to 119.
    driver.frames(static_cast<int>(reached + 70 - scene().frame()));
    view().BoatInStartPosition();  // touched again
    EXPECT_EQ(shown(), "2");
    ASSERT_GE(driver.runUntil([&] { return view().isMapMoving; }, 3), 0);
    view().BoatInStartPosition();
    driver.frames(1);
    EXPECT_TRUE(view().isMapMoving) << "no second stop";
    // Long enough for a wrongly started second countdown to show itself.
    driver.seconds(3);
    EXPECT_EQ(shown(), "(hidden)");
}

// Back during the countdown hides the number; the countdown goes on unseen and starts the lake
// after its 3 s, while the shell fades out.
TEST_F(BoatCountdownTest, BackDuringTheCountdownHidesItAndTheLakeStillGoesAtThreeSeconds) {
    const std::int64_t reached = ReachTheStartLine();
    // Late enough that the shell's quick fade still leaves the view its 3 s.
    driver.frames(150);
    view().ClickBtnBack();
    EXPECT_EQ(shown(), "(hidden)");
    // One frame short of the three seconds, so the single frame below must start the lake.
    driver.frames(static_cast<int>(reached + 179 - scene().frame()));
    EXPECT_FALSE(view().isMapMoving);
    driver.frames(1);
    EXPECT_TRUE(view().isMapMoving);
    EXPECT_EQ(shown(), "(hidden)");
}

// The number is read back from the text each second; a text that is no whole number stays.
struct TextCase {
    const char* first;
    const char* second;
    const char* third;
};

class BoatCountdownTextTest : public BoatCountdownTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(BoatCountdownTextTest, EachSecondTheNumberIsLoweredByOne) {
    // Set before the touch, since the countdown goes on from whatever text it finds.
    view().CountdownTime->setText(GetParam().first);
    const std::int64_t reached = ReachTheStartLine();
    EXPECT_EQ(shown(), GetParam().first);
    driver.frames(static_cast<int>(reached + 60 - scene().frame()));
    EXPECT_EQ(shown(), GetParam().second);
    driver.frames(60);
    EXPECT_EQ(shown(), GetParam().third);
    driver.frames(60);
    EXPECT_TRUE(view().isMapMoving);
}

// "1" counts on past zero, while the lowest 32-bit integer, which can't be lowered, and a number
// too large for 32 bits stay as they are.
INSTANTIATE_TEST_SUITE_P(Texts, BoatCountdownTextTest,
                         ::testing::Values(TextCase{"3", "2", "1"}, TextCase{"10", "9", "8"},
                                           TextCase{"1", "0", "-1"}, TextCase{"Go", "Go", "Go"},
                                           TextCase{"3!", "3!", "3!"}, TextCase{"", "", ""},
                                           TextCase{"-2147483648", "-2147483648", "-2147483648"},
                                           TextCase{"99999999999", "99999999999", "99999999999"}),
                         [](const auto& row) {
                             // gtest wants unique names of letters, digits and underscores, so
                             // "3!" becomes Text_3__4, with the row's index last.
                             std::string name;
                             for (const char c : std::string(row.param.first)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return "Text_" + name + "_" + std::to_string(row.index);
                         });

}  // namespace
}  // namespace camp
