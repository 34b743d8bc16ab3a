#include "RoadTest.h"

namespace camp {
namespace {

using testing::kBusSource;
using testing::kViewSource;

class FinishTest : public testing::RoadTest {
protected:
    // Both repairs done: the clear road, up to the frame in which the bus reaches the gate.
    void rideToTheFinish() {
        setRepairs(true, true);
        openRoad();
        const float x = busTransform().position().x;
        ASSERT_GE(driver.runUntil([&] { return busTransform().position().x > x; }, 20), 0);
    }
    engine::AudioSource& busSource() { return *get(kBusSource).getComponent<engine::AudioSource>(); }
};

TEST_F(FinishTest, TheBusDrivesOnFourAndAHalfThenTheMapOpensAtItsPlace) {
    rideToTheFinish();
    const float startX = busHomeX();
    EXPECT_FALSE(road().isMapMoving);
    EXPECT_FALSE(road().isCanCliced);
    const float x = mapX();

    // 4.5 units at 4.5 per second; the first step came in the frame of the contact.
    driver.frames(59);
    EXPECT_EQ(busTransform().position().x, startX + 4.5f);
    EXPECT_EQ(mapX(), x);
    EXPECT_TRUE(busSource().isPlaying());

    // The drive ends when a frame finds the bus there; 0.7 s later the map is asked for.
    EXPECT_EQ(driver.runUntil([&] { return !road().isCanPlaySound; }), 1 + 42);
    EXPECT_FALSE(busSource().isEnabled());

    const std::size_t since = mark();
    ASSERT_GE(driver.runUntil([&] { return find("Map(Clone)") != nullptr; }, 10), 0);
    EXPECT_EQ(get("Map(Clone)").transform().position(), (engine::Vector3{8.93f, 0, 0}));
    EXPECT_EQ(find(testing::kRoad), nullptr);
    EXPECT_TRUE(finishSoundSince(since));
}

TEST_F(FinishTest, TheFinishActsOnceAndTapsDuringTheDriveDoNothing) {
    rideToTheFinish();
    road().BusReachedTheEndAction();
    const std::size_t since = mark();
    tapButton("BtnManagement");
    driver.seconds(2);
    EXPECT_EQ(busTransform().position().x, busHomeX() + 4.5f);
    EXPECT_EQ(busY(), testing::kBottomLane);
    EXPECT_FALSE(anyStart("LaneChangeSound", since));
}

TEST_F(FinishTest, WithBothRepairsDoneAnObstacleContactIsIgnored) {
    setRepairs(true, true);
    openRoad();
    const std::size_t since = mark();
    engine::sendMessage(get(testing::kRoad), "GotInAnAccident", engine::Vector3{-3, -0.606f, 0});
    driver.frames(90);
    EXPECT_FALSE(anyStart("CollisionSound", since));
    EXPECT_TRUE(road().isMapMoving);
    EXPECT_TRUE(bus().isEffectOfRiding);
    EXPECT_FALSE(GameCore::MapPosition == map().position());
}

TEST_F(FinishTest, TheFinishIsTakenEvenDuringTheGracePeriod) {
    setRepairs(false, true);
    // The road resumes at its end: the gate, 42 along the road, comes to lie about at the bus,
    // so no obstacle is placed ...
    GameCore::MapPosition = {-44.5f, -0.11f, 1};
    openRoad();
    ASSERT_TRUE(road().isImmortality);
    EXPECT_EQ(placedObstacles().childCount(), 0);
    // ... and the gate right at the bus's front.
    const engine::Vector3 roadAt = map().position();
    const float gate = get("FinishItem").transform().position().x;
    map().setPosition({roadAt.x + busFront() + 0.05f - gate, roadAt.y, roadAt.z});
    const float x = busTransform().position().x;
    driver.frames(10);
    EXPECT_TRUE(road().isImmortality);
    EXPECT_GT(busTransform().position().x, x);
    EXPECT_FALSE(road().isMapMoving);
    ASSERT_GE(driver.runUntil([&] { return find("Map(Clone)") != nullptr; }, 10), 0);
}

TEST_F(FinishTest, AfterTheSwitchToTheMapTheViewPlaysNoMoreSound) {
    rideToTheFinish();
    ASSERT_GE(driver.runUntil([&] { return !road().isCanPlaySound; }), 0);
    const std::size_t since = mark();
    road().PlayAudio("LaneChangeSound");
    bus().PlaySound(engine::AudioClip{"SoundMachineRidesAtConstantSpeed", 2});
    EXPECT_EQ(starts(kViewSource, "LaneChangeSound", since), 0);
    EXPECT_EQ(starts(kBusSource, "SoundMachineRidesAtConstantSpeed", since), 0);
}

}  // namespace
}  // namespace camp
