#include "RoadTest.h"
#include "engine/physics/geometry.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using testing::kBottomLane;
using testing::kTopLane;

// The two lanes lie at their marks' heights, and in each the bus stands on the road, its
// wheels in that lane, wholly on screen; its contact strip meets what lies in its own lane only.
class BusOnTheRoadTest : public testing::RoadTest {
protected:
    const engine::SpriteRenderer& busSprite() {
        return *bus().BusBody->gameObject().getComponent<engine::SpriteRenderer>();
    }
    engine::Bounds roadBounds() { return get("RoadTile1").getComponent<engine::SpriteRenderer>()->bounds(); }

    // An obstacle as the road places them, lying right at the bus's front at that height.
    bool StripMeetsAnObstacleAt(float y) {
        engine::GameObject& obstacle =
            scene().instantiate(road().ItemInMap[0], {busFront(), y, 0}, &placedObstacles());
        const engine::WorldShape& a = obstacle.getComponent<engine::BoxCollider2D>()->worldShape();
        const engine::WorldShape& b =
            busTransform().gameObject().getComponent<engine::BoxCollider2D>()->worldShape();
        const bool meets = engine::geometry::outlinesOverlap(a.points, a.radius, b.points, b.radius);
        scene().destroy(obstacle);
        return meets;
    }

    void ExpectOnTheRoadIn(float laneY) {
        const float laneLine = roadBounds().center.y;  // the line between the two lanes
        const float wheels = busSprite().bounds().min().y;
        EXPECT_GT(wheels, roadBounds().min().y);
        EXPECT_LT(wheels, roadBounds().max().y);
        EXPECT_EQ(wheels > laneLine, laneY == kTopLane) << "the wheels stand in the bus's lane";
        EXPECT_TRUE(OnScreen(busSprite()));
        const float obstacleInLane = laneY == kTopLane ? -0.218f : -0.606f;
        const float obstacleInTheOther = laneY == kTopLane ? -0.606f : -0.218f;
        EXPECT_TRUE(StripMeetsAnObstacleAt(obstacleInLane));
        EXPECT_FALSE(StripMeetsAnObstacleAt(obstacleInTheOther));
    }
};

TEST_F(BusOnTheRoadTest, InBothLanesTheBusStandsOnTheRoadAndMeetsItsOwnLanesThings) {
    openRoadForTaps();
    EXPECT_EQ(bus().BusTopPosition->position().y, kTopLane);
    EXPECT_EQ(bus().BusButtomPosition->position().y, kBottomLane);
    EXPECT_EQ(busY(), kBottomLane);
    ExpectOnTheRoadIn(kBottomLane);

    waitForFinger();
    tapButton("BtnManagement");
    ASSERT_GE(driver.runUntil([&] { return busY() == kTopLane; }, 2), 0);
    ExpectOnTheRoadIn(kTopLane);
}

}  // namespace
}  // namespace camp
