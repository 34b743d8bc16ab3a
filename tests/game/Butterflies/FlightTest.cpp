#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ButterfliesFixture.h"
#include "engine/scene/message.h"

namespace camp {
namespace {

using engine::Vector3;
using ButterfliesFlightTest = testing::ButterfliesTest;

constexpr Vector3 kRight{1, 1, 1};  // the scale of a butterfly heading left
constexpr Vector3 kLeft{-1, 1, 1};  // heading right

// The point every draw at 1 gives butterfly i: the top right corner of the garden, a little
// higher for scenario 2; at 0, the bottom left corner.
Vector3 TopRight(std::size_t i) {
    return {1.762f, i == 2 ? 0.6993f : 0.693f, -2};
}
constexpr Vector3 kBottomLeft{-1.762f, -0.993f, -2};

// Each butterfly flies at 1 unit a second, facing the way it goes, to its point; rests there for
// the time drawn (2.5 s at a draw of 1, 1 s at 0), then heads for the next point.
TEST_F(ButterfliesFlightTest, EachFliesToItsDrawnPointFacingItAndRestsTheTimeDrawn) {
    testing::SteadyRandom& draws = SteadyDraws(1);
    ButterfliesController& v = MakeView();
    std::array<Vector3, 5> start{};
    for (std::size_t i = 0; i < 5; ++i) {
        start[i] = v.Butterflies[i]->transform().position();
    }
    driver.frames(1);
    for (std::size_t i = 0; i < 5; ++i) {
        const engine::Transform& b = v.Butterflies[i]->transform();
        EXPECT_EQ(b.localScale(), kLeft) << i;
        EXPECT_NEAR(Vector3::distance(start[i], b.position()), 1.0f / 60, 1e-5f) << i;
        EXPECT_NEAR(Vector3::distance(b.position(), TopRight(i)),
                    Vector3::distance(start[i], TopRight(i)) - 1.0f / 60, 1e-5f)
            << "straight at its point " << i;
    }

    // Frame by frame: when each arrives, and when it leaves again; the next points are drawn at 0.
    std::array<std::int64_t, 5> arrived{}, left{};
    std::array<Vector3, 5> rest{};
    for (int f = 0; f < 60 * 12 && std::count(left.begin(), left.end(), 0) > 0; ++f) {
        for (std::size_t i = 0; i < 5; ++i) {
            const Vector3 p = v.Butterflies[i]->transform().position();
            if (arrived[i] == 0 && p == TopRight(i)) {
                arrived[i] = scene().frame();
                rest[i] = p;
            } else if (arrived[i] != 0 && left[i] == 0 && !(p == rest[i])) {
                left[i] = scene().frame();
                EXPECT_EQ(v.Butterflies[i]->transform().localScale(), kRight) << i;
            }
        }
        // Once every rest at the top right has been drawn.
        if (std::count(arrived.begin(), arrived.end(), 0) == 0 &&
            scene().frame() >= *std::max_element(arrived.begin(), arrived.end()) + 2) {
            draws.unit = 0;
        }
        driver.frames(1);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_NE(left[i], 0) << i;
        EXPECT_GE(left[i] - arrived[i], 150) << "rests 2.5 s " << i;
        EXPECT_LE(left[i] - arrived[i], 152) << i;
    }

    // Down to the bottom left corner, and 1 s there.
    ASSERT_GE(driver.runUntil([&] { return v.Butterflies[0]->transform().position() == kBottomLeft; }, 10),
              0);
    const std::int64_t there = scene().frame();
    driver.frames(2);
    draws.unit = 1;
    ASSERT_GE(driver.runUntil([&] { return !(v.Butterflies[0]->transform().position() == kBottomLeft); }, 3),
              0);
    EXPECT_GE(scene().frame() - there, 60);
    EXPECT_LE(scene().frame() - there, 62);
}

// A held butterfly stays where it is, but turns toward each new point; let go, it flies to the
// point drawn after its rest.
TEST_F(ButterfliesFlightTest, AHeldOneStaysButKeepsTurning) {
    testing::SteadyRandom& draws = SteadyDraws(1);
    ButterfliesController& v = MakeView();
    driver.frames(1);
    engine::GameObject& held = v.Butterflies[1]->gameObject();
    engine::sendMessage(held, "StopMoving");
    const Vector3 place = held.transform().position();

    draws.unit = 0;
    ASSERT_GE(driver.runUntil([&] { return held.transform().localScale() == kRight; }, 3), 0);
    EXPECT_EQ(held.transform().position(), place);
    draws.unit = 1;
    ASSERT_GE(driver.runUntil([&] { return held.transform().localScale() == kLeft; }, 1.1), 0);
    EXPECT_EQ(held.transform().position(), place);

    v.Butterflies[1]->IsCanMoving = true;
    ASSERT_GE(driver.runUntil([&] { return held.transform().position() == TopRight(1); }, 8), 0);
}

// The flights are the controller's: hiding the view stops them, showing it again restarts those
// of the butterflies free to fly; one beyond the five scenarios never flies.
TEST_F(ButterfliesFlightTest, FlightsStopWithTheViewAndNoneBeyondTheFifth) {
    ButterfliesController& v = MakeView();
    engine::GameObject& sixth = get(kView).addChild("ButterflySixth");
    sixth.transform().setPosition({0.5f, 0.5f, -2});
    v.Butterflies.emplace_back(sixth.addComponent<ButterflyController>());
    driver.frames(30);
    EXPECT_EQ(sixth.transform().position(), (Vector3{0.5f, 0.5f, -2}));
    EXPECT_TRUE(v.isStarted);

    get(kView).setActive(false);
    EXPECT_FALSE(v.isMoved);
    std::array<Vector3, 5> before{};
    for (std::size_t i = 0; i < 5; ++i) {
        before[i] = v.Butterflies[i]->transform().position();
    }
    driver.frames(3);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(v.Butterflies[i]->transform().position(), before[i]) << "hidden, no flight goes on " << i;
    }
    v.Butterflies[3]->IsCanMoving = false;
    get(kView).setActive(true);
    EXPECT_TRUE(v.isMoved);
    driver.frames(1);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(v.Butterflies[i]->transform().position() == before[i], i == 3) << i;
    }
    EXPECT_EQ(sixth.transform().position(), (Vector3{0.5f, 0.5f, -2}));
}

}  // namespace
}  // namespace camp
