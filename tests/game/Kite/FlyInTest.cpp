/*
 * Tests the opening of the kite view, from the moment it exists until an example may be chosen.
 * Each test calls OpenView() and then steps the driver itself, so flights, untwisting and the
 * opening of the choice are measured in frames, at 60 to the second. The flight tests compare
 * against one table of final spots, and the tap tests check that input before the choice opens
 * selects nothing.
 */
#include <cmath>

#include "KiteViewTest.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector3;

using KiteFlyInTest = testing::KiteViewTest;

// The name is the child's name under the view's Examples, which example() looks up; `at` is
// compared exactly with position(), so a flight must end on these very floats.
struct Spot {
    const char* example;
    Vector3 at;
};
constexpr Spot kSpots[] = {
    {"DiamondKite", {-0.005f, 0.03f, -1}}, {"SledKite", {-0.42f, 0.414f, -1}},
    {"BoxKite", {0.589f, -0.14f, -1}},     {"HexagonKite", {-0.485f, -0.205f, -1}},
    {"DeltaKite", {0.38f, 0.368f, -1}},
};

TEST_F(KiteFlyInTest, TheExamplesFlyToTheirSpotsAtOneUnitASecond) {
    OpenView();
    driver.frames(1);  // the view's start: the first step of each flight
    // One frame passes per example, so `before` is read anew each time: the fifth example is
    // measured on its fifth step after the frame above. A full step is 1/60 of a unit.
    for (const Spot& s : kSpots) {
        const Vector3 before = example(s.example).position();
        driver.frames(1);
        EXPECT_NEAR(Vector3::distance(before, example(s.example).position()), 1.0f / 60, 1e-5) << s.example;
    }
    ASSERT_GE(driver.runUntil(
                  [&] {
                      for (const Spot& s : kSpots) {
                          if (example(s.example).position() != s.at) {
                              return false;
                          }
                      }
                      return true;
                  },
                  5),
              0);
    // A further second would show an overshoot or a drift after arrival.
    driver.seconds(1);
    for (const Spot& s : kSpots) {
        EXPECT_EQ(example(s.example).position(), s.at) << s.example << " stays on its spot";
    }
}

// Each example starts tilted a whole number of degrees back and untwists by one a frame.
TEST_F(KiteFlyInTest, EachExampleUntwistsOneDegreeAFrame) {
    OpenView();
    struct Tilt {
        const char* example;
        int frames;
    };
    // No frame has been run since OpenView(), so the tilts are still there to be seen.
    for (const Tilt t : {Tilt{"SledKite", 30}, Tilt{"DiamondKite", 20}, Tilt{"DeltaKite", 15}}) {
        EXPECT_NE(example(t.example).rotation(), Quaternion::identity()) << t.example;
    }
    int frame = 0;
    int levelAt[3] = {-1, -1, -1};
    const char* names[3] = {"SledKite", "DiamondKite", "DeltaKite"};
    // Runs on to frame 60 even when all three are level, so the last check sees SledKite 30 frames
    // after it levelled.
    while (frame < 60) {
        driver.frames(1);
        ++frame;
        for (int i = 0; i < 3; ++i) {
            // The -1 marks "not level yet"; without that test a level example would overwrite its
            // first frame on every later pass.
            if (levelAt[i] < 0 && example(names[i]).rotation() == Quaternion::identity()) {
                levelAt[i] = frame;
            }
        }
    }
    EXPECT_EQ(levelAt[0], 30) << "a -30 degree example is level after 30 frames";
    EXPECT_EQ(levelAt[1], 20);
    EXPECT_EQ(levelAt[2], 15);
    EXPECT_EQ(example("SledKite").rotation(), Quaternion::identity()) << "and stays level";
}

TEST_F(KiteFlyInTest, TheChoiceOpensHalfASecondAfterTheFirstArrivalWithOneSound) {
    OpenView();
    const std::size_t since = driver.sounds().size();
    const int firstArrival = driver.runUntil(
        [&] {
            for (const Spot& s : kSpots) {
                if (example(s.example).position() == s.at) {
                    return true;
                }
            }
            return false;
        },
        5);
    ASSERT_GE(firstArrival, 0);
    EXPECT_FALSE(view().isCanClicked);
    // runUntil gives the frames it took: 30 frames at 60 a second is the half second, while 2 is
    // only the time limit.
    EXPECT_EQ(driver.runUntil([&] { return view().isCanClicked; }, 2), 30);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TemplatesOfKitesLeft"});
    driver.seconds(3);
    EXPECT_EQ(CountOf(ViewClips(since), "TemplatesOfKitesLeft"), 1) << "the later arrivals play nothing";
}

TEST_F(KiteFlyInTest, ATapBeforeTheChoiceOpensDoesNothing) {
    OpenView();
    WaitForTaps();
    // The cover must be gone while the choice is still closed, or the tap below would prove
    // nothing about the closed choice.
    ASSERT_FALSE(view().isCanClicked) << "the screen clears before the first example arrives";
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/Examples/DiamondKite"));
    driver.frames(2);
    EXPECT_FALSE(view().isSelectedKiteExample);
    EXPECT_FALSE(view().SelectedKite);
    EXPECT_EQ(CountOf(ViewClips(since), "ColorPickerSound"), 0);
}

// The shell's cover takes the taps while the screen fades in: nothing reaches the examples.
TEST_F(KiteFlyInTest, TapsWhileTheScreenFadesInReachNothing) {
    OpenView();
    // Were the cover already off, the loop would not run and the test would pass without a tap.
    ASSERT_TRUE(shell().BackgroundBlackBoxCollider->isEnabled());
    for (int i = 0; i < 5 && shell().BackgroundBlackBoxCollider->isEnabled(); ++i) {
        // The example is in flight, so its place is read again for each tap.
        driver.tap(example("DiamondKite").position().xy());
        driver.frames(1);
    }
    EXPECT_FALSE(view().isSelectedKiteExample);
    EXPECT_FALSE(stick().IsMoving);
}

}  // namespace
}  // namespace camp
