/*
 * Measures the arrow's bobbing in the bus view by sampling its height once a frame and keeping the
 * extremes and the largest jump. Each case first runs until the arrow stands on the son, since
 * before that there is no swing to measure.
 */
#include <algorithm>
#include <cmath>

#include "BusViewTest.h"

namespace camp {
namespace {

// Watches the arrow for a few swings: its lowest and highest point and its largest step.
struct Swing {
    // Starts beyond any real height, so the first sample replaces both limits.
    float lowest = 1e9f;
    float highest = -1e9f;
    float largestStep = 0;
};

class BusArrowTest : public testing::BusViewTest {
protected:
    Swing Watch(int frames) {
        const engine::Transform& arrow = inView("Arrow").transform();
        Swing s;
        // Starts at the present height, so the first step is a true one and not a jump from zero.
        float last = arrow.position().y;
        for (int i = 0; i < frames; ++i) {
            driver.frames(1);
            const float y = arrow.position().y;
            s.lowest = std::min(s.lowest, y);
            s.highest = std::max(s.highest, y);
            s.largestStep = std::max(s.largestStep, std::fabs(y - last));
            last = y;
        }
        return s;
    }
};

TEST_F(BusArrowTest, TheArrowSwingsBetweenItsTwoHeightsAtHalfAUnitASecond) {
    OpenView();
    RunUntilArrow();
    // At 0.5 a second, 300 frames cover 2.5 units, about eight passes over the 0.3 between the
    // heights.
    const Swing s = Watch(300);
    EXPECT_NEAR(s.lowest, 0.297f, 1e-4);
    EXPECT_NEAR(s.highest, 0.597f, 1e-4);
    EXPECT_NEAR(s.largestStep, 0.5f / 60.0f, 1e-5);
}

TEST_F(BusArrowTest, ShownOnTheNextMemberTheArrowSwingsTheSame) {
    OpenView();
    RunUntilArrow();
    Board("Panda", &WePutInTheCarConrtoller::isSonInBus);
    // The arrow has already moved over when Board returns, so that move stays out of the steps
    // measured below.
    EXPECT_EQ(position("Arrow").x, position("Family/Mother").x);
    const Swing s = Watch(300);
    EXPECT_NEAR(s.lowest, 0.297f, 1e-4);
    EXPECT_NEAR(s.highest, 0.597f, 1e-4);
    EXPECT_NEAR(s.largestStep, 0.5f / 60.0f, 1e-5);
}

TEST_F(BusArrowTest, TheArrowGoesWhenAMemberSetsOff) {
    WePutInTheCarConrtoller& v = OpenView();
    RunUntilArrow();
    EXPECT_TRUE(v.isArrowMove);
    ASSERT_TRUE(driver.tap("Panda"));
    driver.frames(1);
    EXPECT_FALSE(inView("Arrow").activeSelf());
    EXPECT_FALSE(v.isArrowMove);
}

}  // namespace
}  // namespace camp
