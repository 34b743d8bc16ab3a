#include <random>
#include <string>

#include "ButterfliesFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using ButterfliesOddInputTest = testing::ButterfliesTest;

// While the screen is still dark from the switch, a tap reaches nothing of the garden.
TEST_F(ButterfliesOddInputTest, TapsWhileTheScreenFadesInDoNothing) {
    EnterMapBySwitch();
    WaitForTaps();
    shell().NextViewInstantiate(get(kMap), ViewsType::Butterflies);
    ASSERT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 10), 0);
    const engine::Vector3 childAt = at(standing());
    ASSERT_TRUE(shell().BackgroundBlackBoxCollider->isEnabled());
    TapGround({0.8f, -0.3f});
    TapButterfly(AskedFor());
    driver.frames(5);
    EXPECT_TRUE(standing().activeSelf());
    EXPECT_EQ(at(standing()), childAt);
    EXPECT_FALSE(view().TmpButterfly);
}

// A storm of taps on the ground and on every butterfly, a few frames apart: one figure of the
// child shows at any time, no catch hangs, nothing is logged; afterwards the garden plays on
// to its end.
TEST_F(ButterfliesOddInputTest, AStormOfTapsBreaksNothing) {
    OpenView();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-1.7f, 1.7f);
    std::uniform_real_distribution<float> y(-0.95f, 0.6f);
    const char* const names[] = {"ButterflyBlue", "ButterflyRed", "ButterflyOrange", "ButterflyRed2",
                                 "ButterflyRed3"};
    driver.clearLogs();
    int catchFrames = 0;
    for (int tap = 0; tap < 300; ++tap) {
        if (tap % 3 == 0) {
            const char* name = names[static_cast<std::size_t>(tap / 3) % 5];
            if (butterfly(name).activeSelf()) {
                driver.tap(std::string(kView) + "/ButterfliesInGarden/" + name);
            }
        } else {
            driver.tap(Vector2{x(random), y(random)});
        }
        for (int f = 0; f < 1 + tap % 9 && find(kView) != nullptr; ++f) {
            driver.frames(1);
            if (find(kView) == nullptr) {
                break;
            }
            ASSERT_TRUE(OneFigure()) << "tap " << tap;
            catchFrames = view().isTimer ? catchFrames + 1 : 0;
            ASSERT_LE(catchFrames, 110) << "a catch lasts 1.8 s";
        }
        if (find(kView) == nullptr) {
            break;  // all five caught by chance
        }
    }
    EXPECT_TRUE(driver.logs().empty()) << driver.logs().front().text;
    if (find(kView) != nullptr) {
        while (view().CurrentTargetitemIndex < 5) {
            CatchTheAskedFor();
        }
    }
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
}

}  // namespace
}  // namespace camp
