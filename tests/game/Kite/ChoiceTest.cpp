/*
 * Checks what a tap on one of the five example kites sets off: the chosen one moves to the middle
 * and grows, the other four go back to their hidden places, and later taps are ignored. The first
 * two tests let the fly-in finish before they tap, so that positions and speeds are known. The
 * parameterized one presses while the sled is still on its way.
 */
#include "KiteViewTest.h"

namespace camp {
namespace {

using engine::Vector3;

using KiteChoiceTest = testing::KiteViewTest;

// The examples in the template's order.
constexpr const char* kExamples[] = {"DiamondKite", "SledKite", "BoxKite", "HexagonKite", "DeltaKite"};
// Positions in kExamples, which also serve as indices into the controller's position lists and as
// the expected curKiteIndex, so the order of that array matters.
constexpr int kDelta = 4;
constexpr int kSled = 1;

TEST_F(KiteChoiceTest, TheChosenExampleComesToTheMiddleAndGrowsTheOthersFlyBackOut) {
    KiteController& v = OpenForTheChoice();
    driver.seconds(1.5);  // every example on its spot
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/Examples/DeltaKite"));
    driver.frames(1);  // the press
    EXPECT_TRUE(v.isSelectedKiteExample);
    EXPECT_EQ(v.SelectedKite.get(), &exampleController("DeltaKite"));
    EXPECT_EQ(v.curKiteIndex, kDelta);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ColorPickerSound"});

    // Taken after the frame of the press, so that the single frame that follows gives each speed:
    // 1/60, about 0.017, for the chosen kite and 2.5/60, about 0.042, for the others.
    Vector3 before[5];
    for (int i = 0; i < 5; ++i) {
        before[i] = example(kExamples[i]).position();
    }
    const Vector3 scaleBefore = example("DeltaKite").localScale();
    driver.frames(1);
    for (int i = 0; i < 5; ++i) {
        const float speed = i == kDelta ? 1.0f : 2.5f;
        EXPECT_NEAR(Vector3::distance(before[i], example(kExamples[i]).position()), speed / 60, 1e-5)
            << kExamples[i];
    }
    // The speed of 2 a second is the length of the change over all three axes together, 0.033 a
    // frame, not the change of each axis.
    EXPECT_NEAR(Vector3::distance(scaleBefore, example("DeltaKite").localScale()), 2.0f / 60, 1e-5);

    // The first rail comes in the frame the growth ends.
    engine::GameObject& firstRail = rails("DeltaKite")[0]->gameObject();
    ASSERT_GE(driver.runUntil(
                  [&] {
                      return example("DeltaKite").localScale() == Vector3{2.1f, 2.1f, 2.1f};
                  },
                  2),
              0);
    EXPECT_TRUE(firstRail.activeSelf());
    driver.seconds(2);
    EXPECT_EQ(example("DeltaKite").position(), (Vector3{0, 0, -1}));
    // The delta is the last of the five, so the first four indices are exactly the kites that were
    // not chosen.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(example(kExamples[i]).position(), v.HidePositionsKitesExamples[static_cast<std::size_t>(i)])
            << kExamples[i] << " is back where it came from";
    }
}

TEST_F(KiteChoiceTest, ASecondTapOnAnyExampleDoesNothing) {
    KiteController& v = OpenForTheChoice();
    driver.seconds(1.5);
    ASSERT_TRUE(driver.tap(std::string(kView) + "/Examples/DiamondKite"));
    driver.frames(1);
    // Read after the first press has been handled, so its "ColorPickerSound" is not counted
    // against the later taps.
    const std::size_t since = driver.sounds().size();
    for (const char* name : {"DiamondKite", "BoxKite"}) {
        // The examples are moving by now, so each tap goes to where the kite stands at that
        // moment.
        driver.tap(example(name).position().xy());
        driver.frames(2);
    }
    EXPECT_EQ(v.SelectedKite.get(), &exampleController("DiamondKite"));
    EXPECT_EQ(v.curKiteIndex, 0);
    EXPECT_TRUE(ViewClips(since).empty());
}

// The choice opens while the sled is still flying in: its fly-in ends with the choice, so
// chosen it reaches the middle, and not chosen it leaves the screen for good.
class KiteChoiceInFlightTest : public testing::KiteViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(KiteChoiceInFlightTest, ChoosingEndsTheFlightsIn) {
    const int chosen = GetParam();
    KiteController& v = OpenForTheChoice();
    // If the sled had already landed, the test would pass without covering a flight cut short.
    ASSERT_NE(example("SledKite").position(), v.PositionsKitesExamples[kSled]) << "the sled arrives last";
    driver.press(example(kExamples[chosen]).position().xy());
    driver.frames(1);
    driver.release();
    driver.frames(1);
    ASSERT_EQ(v.SelectedKite.get(), &exampleController(kExamples[chosen]));
    // Long enough for a fly-in that was still running to pull the sled back to its spot, which
    // both checks below would notice.
    driver.seconds(4);
    if (chosen == kSled) {
        EXPECT_EQ(example("SledKite").position(), (Vector3{0, 0, -1}));
    } else {
        EXPECT_EQ(example("SledKite").position(), v.HidePositionsKitesExamples[kSled]);
    }
}

INSTANTIATE_TEST_SUITE_P(SledOrDelta, KiteChoiceInFlightTest, ::testing::Values(kSled, kDelta));

}  // namespace
}  // namespace camp
