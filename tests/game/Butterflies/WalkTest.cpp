#include <cmath>

#include "ButterfliesFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

// The walk steps a fixed 0.015 a frame whatever the frame rate, so it takes as many frames at
// 30 frames a second as at 60.
class ButterfliesWalkTest : public testing::ButterfliesTest, public ::testing::WithParamInterface<int> {
protected:
    ButterfliesWalkTest() : ButterfliesTest(Fps(GetParam())) {}
    static engine::testing::DriverOptions Fps(int fps) {
        engine::testing::DriverOptions options;
        options.fps = fps;
        return options;
    }
};

struct GroundCase {
    const char* what;
    Vector2 tap;
    float facing;  // the walking child's x scale on the way
};

// A tap on the ground at P: the walking child takes the standing child's place, walks to
// (P.x, P.y - 0.15) facing the way it goes, the standing child at its side all the way; there it
// turns toward P (P.x is its own x: to the right), and 0.03 s later it stands again.
TEST_P(ButterfliesWalkTest, AGroundTapWalksTheChildAFixedStepAFrameToJustBelowIt) {
    OpenView();
    ClearTheGround();
    const GroundCase cases[] = {
        {"to the right and up", {0.6f, 0.2f}, 1},
        {"to the left and down", {-1.5f, -0.8f}, -1},
    };
    for (const GroundCase& c : cases) {
        const Vector3 from = at(standing());
        const Vector3 target{c.tap.x, c.tap.y - 0.15f, from.z};
        TapGround(c.tap);
        ASSERT_TRUE(side().activeSelf()) << c.what;
        EXPECT_FALSE(standing().activeSelf());
        EXPECT_NEAR(Vector3::distance(from, at(side())), 2 * kWalkStep, 1e-6f)
            << "a step in the press's frame and one after";
        EXPECT_EQ(side().transform().localScale(), (Vector3{c.facing, 1, 1})) << c.what;

        const int steps = static_cast<int>(std::ceil(Vector3::distance(from, target) / kWalkStep));
        int frames = 0;
        while (!(at(side()) == target) && frames < 1000) {
            EXPECT_EQ(at(standing()), at(side()));
            driver.frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, steps - 2) << c.what;
        ASSERT_GE(driver.runUntil([&] { return standing().activeSelf(); }, 0.1), 0);
        EXPECT_FALSE(side().activeSelf());
        EXPECT_EQ(at(standing()), target) << c.what;
        EXPECT_EQ(side().transform().localScale().x, 1) << "turned toward the tapped point";
    }
}

// A second tap while the child walks sends it on from where it is to the new point.
TEST_P(ButterfliesWalkTest, ANewTapReplacesTheWalk) {
    OpenView();
    ClearTheGround();
    TapGround({1.2f, 0.4f});
    driver.frames(20);
    const Vector3 midway = at(side());
    TapGround({-1.0f, 0.3f});
    EXPECT_NEAR(Vector3::distance(midway, at(side())), 2 * kWalkStep, 1e-6f) << "on from where it was";
    EXPECT_EQ(side().transform().localScale().x, -1);
    const Vector3 second{-1.0f, 0.15f, midway.z};
    ASSERT_GE(WalkUntilAt(second), 0);
    ASSERT_GE(driver.runUntil([&] { return standing().activeSelf(); }, 0.1), 0);
    EXPECT_EQ(at(standing()), second);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ButterfliesWalkTest, ::testing::Values(60, 30),
                         [](const auto& fps) { return std::to_string(fps.param) + "fps"; });

}  // namespace
}  // namespace camp
