/*
 * Checks what a crash does: the ride stops with a sound and a burst, and one second later the road
 * is saved and a repair view opens. On a first crash the repair comes from a random draw, which
 * the tests fix through the scene's generator. When one repair is already done, no draw is fixed
 * and the crash has to lead to the other one. The cases share the static GameCore flags and
 * positions, which carry the trip's state from one view to the next.
 */
#include "RoadTest.h"

#include <memory>

namespace camp {
namespace {

using testing::kTopLane;
using testing::kViewSource;

// Answers every integer draw with `value` (below the range's size), every float draw with 0.5.
class FixedDraws final : public engine::RandomGenerator {
public:
    explicit FixedDraws(std::uint32_t value) : value_(value) {}
    float nextUnit() override { return 0.5f; }
    // The remainder keeps the answer inside the range, and the check for 0 avoids a division by
    // zero.
    std::uint32_t nextBelow(std::uint32_t n) override { return n == 0 ? 0 : value_ % n; }

private:
    std::uint32_t value_;
};

class CrashTest : public testing::RoadTest {
protected:
    // A new trip: the first tap puts the bus in the top lane, where it rides into the first
    // obstacle there.
    void crashOnANewTrip() {
        // The order matters: the lane button is off until the finger shows, and the first tap is
        // what sets the road moving again. The helper returns void because ASSERT_GE needs that.
        openRoad();
        waitForFinger();
        tapButton("BtnManagement");
        ASSERT_GE(rideUntilCrash(), 0);
    }
    bool repairOpened(std::string_view view) {
        return driver.runUntil([&] { return find(view) != nullptr; }, 5) >= 0;
    }
};

TEST_F(CrashTest, ACrashStopsTheRideWithASoundAndABurstAtTheObstacle) {
    crashOnANewTrip();
    EXPECT_EQ(starts(kViewSource, "CollisionSound"), 1);
    EXPECT_FALSE(bus().isEffectOfRiding);
    EXPECT_FALSE(road().isMapMoving);
    EXPECT_FALSE(road().isCanCliced);
    EXPECT_TRUE(road().Particle->isPlaying());
    EXPECT_EQ(GameCore::BusPositionY, kTopLane);

    // The burst stands at an obstacle in the top lane, right at the front of the bus.
    const engine::Vector3 burst = road().Particle->transform().position();
    // This is the height of an obstacle in the top lane, not of the bus itself.
    EXPECT_NEAR(burst.y, -0.218f, 1e-4);
    EXPECT_NEAR(burst.x, busFront(), 0.25f);
    EXPECT_NEAR(burst.z, -2, 1e-5);

    // The standstill is compared exactly. The 20 frames end well before the switch at 60, so the
    // road view still exists when it is read again.
    const float x = mapX();
    const float body = bus().BusBody->localPosition().y;
    const std::size_t since = mark();
    tapButton("BtnManagement");
    driver.frames(20);
    EXPECT_EQ(mapX(), x);
    EXPECT_EQ(bus().BusBody->localPosition().y, body);
    EXPECT_EQ(busY(), kTopLane);
    EXPECT_FALSE(anyStart("LaneChangeSound", since));
}

struct DrawCase {
    std::uint32_t draw;
    std::string_view view;
    // A pointer, because the flag has to be read after the ride and not when the case is built.
    const bool* flag;
    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.view; }
};

class CrashDrawTest : public CrashTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(CrashDrawTest, OneSecondLaterTheRoadIsSavedAndTheDrawnRepairOpensWithoutFinishEffects) {
    const DrawCase& c = GetParam();
    crashOnANewTrip();
    const std::size_t since = mark();
    // Replaced only after the crash: the obstacles were placed with ordinary draws when the road
    // opened, and the repair is not drawn until the pause ends.
    scene().random().setGenerator(std::make_unique<FixedDraws>(c.draw));

    // Pins the pause to the frame: nothing is chosen after 59 frames, and the 60th makes the
    // choice.
    driver.frames(59);
    EXPECT_FALSE(GameCore::isRefurbishedMotor || GameCore::isRefurbishedWheel);
    driver.frames(1);
    EXPECT_TRUE(*c.flag);
    // Of two booleans, unequal means that exactly one repair was chosen.
    EXPECT_NE(GameCore::isRefurbishedMotor, GameCore::isRefurbishedWheel);
    EXPECT_EQ(GameCore::MapPosition, map().position());

    EXPECT_TRUE(repairOpened(c.view));
    EXPECT_EQ(find(testing::kRoad), nullptr);
    EXPECT_FALSE(finishSoundSince(since));
}

INSTANTIATE_TEST_SUITE_P(EitherRepair, CrashDrawTest,
                         ::testing::Values(DrawCase{1, "RepairMotor(Clone)", &GameCore::isRefurbishedMotor},
                                           DrawCase{0, "RepairWheel(Clone)", &GameCore::isRefurbishedWheel}));

struct SecondCrashCase {
    bool motorChosen;
    std::string_view expected;
    friend void PrintTo(const SecondCrashCase& c, std::ostream* os) { *os << c.expected; }
};

class SecondCrashTest : public CrashTest, public ::testing::WithParamInterface<SecondCrashCase> {};

TEST_P(SecondCrashTest, TheSecondCrashLeavesForTheOtherRepair) {
    const SecondCrashCase& c = GetParam();
    // Exactly one repair counts as done, so the crash has just the other one left to choose.
    setRepairs(c.motorChosen, !c.motorChosen);
    GameCore::MapPosition = {-3, -0.11f, 1};
    // A height other than the top lane's puts the bus in the bottom lane. A resumed road rides at
    // once, so no finger or first tap is needed before the crash.
    GameCore::BusPositionY = 0;
    openRoad();
    ASSERT_GE(rideUntilCrash(), 0);
    EXPECT_TRUE(repairOpened(c.expected));
    EXPECT_TRUE(GameCore::isRefurbishedMotor && GameCore::isRefurbishedWheel);
}

INSTANTIATE_TEST_SUITE_P(AfterOneRepair, SecondCrashTest,
                         ::testing::Values(SecondCrashCase{true, "RepairWheel(Clone)"},
                                           SecondCrashCase{false, "RepairMotor(Clone)"}));

}  // namespace
}  // namespace camp
