#include "BoatFixture.h"
#include "engine/physics/collider.h"

namespace camp {
namespace {

class BoatObstacleTest : public testing::BoatTest {
protected:
    void SetUp() override {
        UseBareCourse();
        OpenView();
        StartTheRace();  // in the top lane
        SettleInLane();
    }
    // The obstacle of that name on the lake in the lane's y, first along the course.
    engine::Transform& InLane(std::string_view name, float laneY) {
        engine::Transform* best = nullptr;
        for (engine::Collider2D* c : view().Map->gameObject().getComponentsInChildren<engine::Collider2D>()) {
            engine::Transform& t = c->transform();
            if (t.gameObject().name() == name && t.position().y == laneY &&
                (best == nullptr || t.position().x < best->position().x)) {
                best = &t;
            }
        }
        EXPECT_NE(best, nullptr) << name;
        return *best;
    }
    // Runs until the lake moves again, at most `seconds`; the frames it took, or -1.
    int UntilTheLakeMoves(double seconds) {
        const float x = lakeX();
        return driver.runUntil([&] { return lakeX() != x; }, seconds);
    }
};

TEST_F(BoatObstacleTest, ARockStopsTheLakeWithACrashUntilASwipeTakesTheBoatClear) {
    BringAhead(InLane("Item", BoatController::kItemLaneY[0]), 0.1f);
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return view().IsBoatItWasCut; }, 1), 0);
    EXPECT_TRUE(boat().isCollision);
    EXPECT_FALSE(view().isMapMoving);
    EXPECT_EQ(Bonus(since), std::vector<std::string>{"CollisionSound"});
    EXPECT_EQ(UntilTheLakeMoves(1), -1) << "it waits for the child";

    driver.press(kSwipeFrom);
    driver.frames(1);
    driver.move({kSwipeFrom.x, kSwipeFrom.y - 0.4f});
    driver.frames(1);
    const std::int64_t swiped = scene().frame();
    driver.release();
    ASSERT_GE(UntilTheLakeMoves(1), 0);
    EXPECT_EQ(scene().frame() - swiped, 12) << "0.2 s after the swipe";
    EXPECT_FALSE(boat().isCollision);
    EXPECT_FALSE(view().IsBoatItWasCut);
}

// Still touching the rock when the change completes, the boat waits for a change that clears it.
TEST_F(BoatObstacleTest, AChangeThatLeavesTheBoatTouchingTheRockDoesNotStartTheLake) {
    engine::Transform& rock = InLane("Item", BoatController::kItemLaneY[0]);
    // A rock reaching down into the middle lane.
    auto* box = rock.gameObject().getComponent<engine::BoxCollider2D>();
    box->setSize({0.26f, 0.6f});
    box->setOffset({0, -0.2f});
    BringAhead(rock, 0.1f);
    ASSERT_GE(driver.runUntil([&] { return view().IsBoatItWasCut; }, 1), 0);
    SwipeDown();
    EXPECT_EQ(UntilTheLakeMoves(1), -1);
    EXPECT_TRUE(boat().isCollision);
    SwipeDown();
    ASSERT_GE(UntilTheLakeMoves(1), 0);
}

// A bridge's pier stops the lake without a sound and marks nothing on the boat: the next change
// starts the lake even while the boat still touches the pier.
TEST_F(BoatObstacleTest, APierStopsTheLakeSilentlyAndAnyCompletedChangeStartsItAgain) {
    engine::Transform& pier = InLane("Bridge", BoatController::kItemLaneY[0]);
    auto* box = pier.gameObject().getComponent<engine::BoxCollider2D>();
    box->setSize({0.36f, 0.9f});
    box->setOffset({0, -0.3f});
    BringAhead(pier, 0.1f);
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return view().IsBoatItWasCut; }, 1), 0);
    EXPECT_FALSE(view().isMapMoving);
    EXPECT_FALSE(boat().isCollision);
    EXPECT_TRUE(Bonus(since).empty());
    SwipeDown();
    ASSERT_GE(UntilTheLakeMoves(1), 0);
}

TEST_F(BoatObstacleTest, InABuoyZoneTheLaneIsLockedUntilTheBoatLeavesIt) {
    engine::Transform& zone = onLake("BlockMoving");
    BringAhead(zone, 0.05f);
    ASSERT_GE(driver.runUntil([&] { return !view().isCanChangeBoatPosition; }, 1), 0);
    const std::size_t since = driver.sounds().size();
    SwipeDown();
    EXPECT_EQ(boat().CurrentIndexPosition, 0);
    EXPECT_TRUE(Effects(since).empty());
    // Out past its far end, the lane changes again.
    ASSERT_GE(driver.runUntil([&] { return view().isCanChangeBoatPosition; }, 4), 0);
    SwipeDown();
    EXPECT_EQ(boat().CurrentIndexPosition, 1);
}

// A lane change completed inside a zone after a stop does not start the lake; one outside does.
TEST_F(BoatObstacleTest, AStopEndsOnlyWithAChangeCompletedOutsideAZone) {
    BringAhead(InLane("Item", BoatController::kItemLaneY[0]), 0.1f);
    ASSERT_GE(driver.runUntil([&] { return view().IsBoatItWasCut; }, 1), 0);
    SwipeDown();
    view().isCanChangeBoatPosition = false;  // as a zone would, before the 0.2 s are up
    EXPECT_EQ(UntilTheLakeMoves(0.5), -1);
    view().isCanChangeBoatPosition = true;
    SwipeDown();
    ASSERT_GE(UntilTheLakeMoves(0.5), 0);
}

}  // namespace
}  // namespace camp
