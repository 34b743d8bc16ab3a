/*
 * Checks how the road reopens from the state that GameCore kept. After one repair it resumes 2.5
 * units before the stop, rides at once and ignores contacts for a grace period. After both repairs
 * it runs from a fixed start with no obstacles ahead and no grace period. The tests set the repair
 * flags, the map position and the bus height before opening the road, because the view takes its
 * starting state from them.
 */
#include "RoadTest.h"

#include <cmath>

namespace camp {
namespace {

using ResumeTest = testing::RoadTest;
using testing::kBottomLane;
using testing::kBusSource;
using testing::kTopLane;
using testing::kViewSource;

TEST_F(ResumeTest, AfterOneRepairTheRoadResumesTwoAndAHalfBeforeTheStopAndRidesAtOnce) {
    setRepairs(false, true);
    // The stop at -10 gives a start at -7.5, and the first step of 1.5 / 60 = 0.025 brings the map
    // to -7.525.
    GameCore::MapPosition = {-10, -0.11f, 1};
    const std::size_t since = mark();
    openRoad();
    // The scroll has taken its first step in the creation frame.
    EXPECT_NEAR(mapX(), -7.5f - 1.5f / 60, 1e-4);
    EXPECT_NEAR(map().position().y, -0.11f, 1e-5);
    EXPECT_TRUE(road().isCanCliced);
    EXPECT_TRUE(road().isMapMoving);
    EXPECT_EQ(starts(kBusSource, "SoundMachineRidesAtConstantSpeed", since), 1);
    EXPECT_EQ(starts(kViewSource, "SoundMachineRidesAtConstantSpeed", since), 1);

    const float x = mapX();
    driver.seconds(2);
    // Two seconds at 1.5 units per second make 3 units.
    EXPECT_NEAR(mapX(), x - 3, 1e-3);
    EXPECT_FALSE(get("FingerHint").activeSelf());
    EXPECT_FALSE(anyStart("SoundPrompts", since));
    // With one repair done, the fixed items are in use and the spare one is off. After both
    // repairs it is the other way round.
    EXPECT_FALSE(road().Spareitem->activeSelf());
    for (const auto& item : road().Items) {
        EXPECT_TRUE(item->activeSelf());
    }
}

TEST_F(ResumeTest, TheViewsEngineLoopStopsAfterTwentySeconds) {
    setRepairs(true, true);
    openRoad();
    road().isMapMoving = false;  // the road stands still, so nothing ends the view meanwhile
    const std::int64_t created = scene().frame();
    engine::AudioSource& source = *get(kViewSource).getComponent<engine::AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop());
    // That is 1194 frames, just short of the 1200 that make up twenty seconds.
    driver.seconds(19.9);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GE(driver.runUntil([&] { return !source.isPlaying(); }, 1), 0);
    EXPECT_EQ(scene().frame() - created, 1200);
}

TEST_F(ResumeTest, ContactsAreIgnoredForTheGracePeriodButTheBusStillRecordsItsHeight) {
    setRepairs(true, false);
    // The log in the bottom lane (the second fixed obstacle) lies about at the bus, and is moved
    // on so that it reaches the bus's front within a quarter of a second.
    GameCore::MapPosition = {-12.7f, -0.11f, 1};
    // A height that belongs to neither lane, so finding the bottom lane's height there later
    // proves that a contact was recorded.
    GameCore::BusPositionY = 0.2f;
    openRoad();
    engine::Transform& log = road().Items[1]->transform();
    const auto& logStrip = *log.gameObject().getComponent<engine::BoxCollider2D>();
    const engine::Vector3 roadAt = map().position();
    // Puts the log's left edge 0.3 ahead of the bus's front. At 1.5 units per second the gap
    // closes in 0.2 s, or 12 frames, long before the grace period ends.
    const float shift = busFront() + 0.3f - (log.position().x - logStrip.size().x / 2);
    ASSERT_LT(std::abs(shift), 0.5f) << "the resumed road already has it about there";
    map().setPosition({roadAt.x + shift, roadAt.y, roadAt.z});
    EXPECT_EQ(busY(), kBottomLane);
    EXPECT_TRUE(road().isImmortality);
    const std::size_t since = mark();
    // The grace period lasts 150 frames, or 2.5 s: it still holds after 149 and ends with the next
    // one.
    driver.frames(149);
    EXPECT_EQ(GameCore::BusPositionY, kBottomLane);
    EXPECT_FALSE(anyStart("CollisionSound", since));
    EXPECT_TRUE(road().isMapMoving);
    EXPECT_TRUE(bus().isEffectOfRiding);
    EXPECT_TRUE(road().isImmortality);
    driver.frames(1);
    EXPECT_FALSE(road().isImmortality);
}

struct LaneCase {
    const char* name;
    // The height saved at the crash. Only the exact top lane mark brings the bus back on top, and
    // a value between the lanes, such as 0.15, counts as the bottom lane.
    float busPositionY;
    bool bothRepairs;
    float expectedY;
    BusPosstionType expectedLane;
    friend void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.name; }
};

class ResumeLaneTest : public testing::RoadTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(ResumeLaneTest, TheBusIsInTheTopLaneOnlyIfItRestedThereAtTheCrash) {
    const LaneCase& c = GetParam();
    setRepairs(true, c.bothRepairs);
    GameCore::MapPosition = {-3, -0.11f, 1};
    GameCore::BusPositionY = c.busPositionY;
    // The saved height has to be set before this call, since the bus takes its lane from it when
    // the road opens.
    openRoadForTaps();
    EXPECT_EQ(busY(), c.expectedY);
    EXPECT_EQ(bus().currentBusPosttionType, c.expectedLane);
    EXPECT_EQ(road().busIsDown, c.expectedLane == BusPosstionType::Top);

    // The first tap always takes the bus to the other lane.
    tapButton("BtnManagement");
    // If the lane flag disagreed with where the bus really is, this tap would send it to the lane
    // it is already in, and the wait would run out.
    const float other = c.expectedLane == BusPosstionType::Top ? kBottomLane : kTopLane;
    EXPECT_GE(driver.runUntil([&] { return busY() == other; }, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, ResumeLaneTest,
    ::testing::Values(LaneCase{"RestedOnTop", kTopLane, false, kTopLane, BusPosstionType::Top},
                      LaneCase{"CaughtBetweenLanes", 0.15f, false, kBottomLane, BusPosstionType::Bottom},
                      LaneCase{"RestedBelow", kBottomLane, false, kBottomLane, BusPosstionType::Bottom},
                      LaneCase{"RestedOnTopBeforeBothRepairs", kTopLane, true, kTopLane,
                               BusPosstionType::Top}));

TEST_F(ResumeTest, AfterBothRepairsTheRoadRunsClearFromTheStartToTheFinish) {
    setRepairs(true, true);
    GameCore::MapPosition = {-3, -0.11f, 1};
    openRoad();
    // The saved -3 plays no part here: the map starts at -26.35 and its first step takes it to
    // -26.375.
    EXPECT_NEAR(mapX(), -26.35f - 1.5f / 60, 1e-4);
    EXPECT_EQ(placedObstacles().childCount(), 0);
    driver.frames(1);
    for (const auto& item : road().Items) {
        EXPECT_FALSE(item->activeSelf()) << item->name();
    }
    EXPECT_TRUE(road().Spareitem->activeSelf());
    // Unlike a road resumed after one repair, this one begins without the grace period.
    EXPECT_FALSE(road().isImmortality);

    // Of all that can touch the bus, only the finish lies ahead of it.
    const float busRear = busTransform().position().x - 1;
    for (engine::Collider2D* collider : scene().findObjectsOfType<engine::Collider2D>()) {
        // The bus's own collider is skipped, since it would otherwise count as something ahead of
        // itself.
        if (!collider->takesContacts() || &collider->gameObject() == &bus().gameObject()) {
            continue;
        }
        // Compares the right edge, so a long obstacle that begins behind the bus but reaches
        // alongside it is still caught.
        if (collider->worldShape().max.x > busRear) {
            EXPECT_EQ(collider->gameObject().name(), "FinishItem");
        }
    }
}

}  // namespace
}  // namespace camp
