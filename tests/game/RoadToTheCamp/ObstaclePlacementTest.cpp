#include "RoadTest.h"

#include "engine/scene/scene.h"

namespace camp {
namespace {

// A small road for the real controller: the bus at rest in the bottom lane at `busX`, the finish
// point at (finishX, finishY) in the world, three fixed items and the spare item near the bus's
// end of the road, and four obstacle kinds.
struct RoadLayout {
    float busX;
    float finishX;
    float finishY;
    float itemsX[3];
    float spareX;
};

engine::Template fixtureRoad(RoadLayout layout) {
    return engine::Template{
        "RoadToTheCamp", [layout](engine::GameObject& root) {
            auto& road = root.addComponent<RoadToTheCampController>();
            root.addComponent<engine::AudioSource>();
            engine::GameObject& map = root.addChild("Map");
            map.addChild("Obstacles");
            // Map stands at (0, -0.11, 1) once the view is made.
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& item = map.addChild("Item" + std::to_string(i + 1));
                item.transform().setLocalPosition({layout.itemsX[i], -0.108f, -1});
                road.Items.emplace_back(item);
            }
            engine::GameObject& spare = map.addChild("Spareitem");
            spare.transform().setLocalPosition({layout.spareX, -0.496f, -1});
            road.Spareitem = spare;
            engine::GameObject& finish = map.addChild("FinishPosition");
            finish.transform().setLocalPosition({layout.finishX, layout.finishY + 0.11f, -1});
            road.FinishPosition = finish.transform();
            road.Map = map.transform();

            engine::GameObject& busObject = root.addChild("Bus");
            busObject.transform().setLocalPosition({layout.busX, -0.021f, 0});
            road.busController = busObject.addComponent<BusController>();
            for (const char* kind : {"A", "B", "C", "D"}) {
                road.ItemInMap.emplace_back(kind, [](engine::GameObject&) {});
            }
        }};
}

class ObstaclePlacementTest : public testing::RoadTest {
protected:
    RoadToTheCampController& makeRoad(RoadLayout layout) {
        engine::GameObject& view = scene().instantiate(fixtureRoad(layout), &get("Main").transform());
        return *view.getComponent<RoadToTheCampController>();
    }

    // Every placed obstacle lies on a lane, between x 3.5 and the finish, at least 1.7 from the
    // bus, the spare item, the first three items and every other placed obstacle.
    void expectWellPlaced(RoadToTheCampController& placed, float finishX) {
        std::vector<engine::Vector2> keepAway = {placed.busController->transform().position().xy(),
                                                 placed.Spareitem->transform().position().xy()};
        for (const auto& item : placed.Items) {
            keepAway.push_back(item->transform().position().xy());
        }
        engine::Transform& holder = placed.Map->child(0);
        for (int i = 0; i < holder.childCount(); ++i) {
            const engine::Vector3 at = holder.child(i).position();
            EXPECT_GE(at.x, 3.5f);
            EXPECT_LE(at.x, finishX);
            EXPECT_TRUE(at.y == -0.218f || at.y == -0.606f) << at.y;
            EXPECT_NEAR(at.z, 0, 1e-5);
            const std::string& name = holder.child(i).gameObject().name();
            EXPECT_TRUE(std::any_of(placed.ItemInMap.begin(), placed.ItemInMap.begin() + 4,
                                    [&](const engine::Template& t) { return name == t.name() + "(Clone)"; }))
                << name;
            for (const engine::Vector2 other : keepAway) {
                EXPECT_GE(engine::Vector2::distance(at.xy(), other), 1.7f)
                    << "obstacle " << i << " at " << at;
            }
            keepAway.push_back(at.xy());
        }
    }
};

struct CountCase {
    RoadLayout layout;
    int expected;
};

TEST_F(ObstaclePlacementTest, TheCountIsTheDistanceFromTheBusToASixthOfTheFinishPoint) {
    const CountCase cases[] = {
        // (6.5, 0) lies 11 from the bus at -4.5.
        {{-4.5f, 39, 0, {-8, -7, -6}, -10}, 11},
        // The sixth is of the finish point, not of the distance: 2.5, not 5.
        {{3, 33, 0, {12, 18, 24}, -8}, 2},
        // (9.5, 0.5) lies 18.5 from the bus at -9.
        {{-9, 57, 3, {10, 20, 30}, 0}, 18},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE("expecting " + std::to_string(c.expected));
        RoadToTheCampController& placed = makeRoad(c.layout);
        EXPECT_EQ(placed.Map->child(0).childCount(), c.expected);
        expectWellPlaced(placed, c.layout.finishX);
        scene().destroy(placed.gameObject());
        driver.frames(1);
    }
}

TEST_F(ObstaclePlacementTest, NothingIsPlacedWhenTheFinishIsAtOrBeforeTheFirstSpot) {
    for (const float finishX : {3.5f, 2.0f, -6.0f}) {
        RoadToTheCampController& placed = makeRoad({-20, finishX, 0, {-30, -28, -26}, -24});
        EXPECT_EQ(placed.Map->child(0).childCount(), 0) << finishX;
        scene().destroy(placed.gameObject());
        driver.frames(1);
    }
}

TEST_F(ObstaclePlacementTest, AFullRoadEndsThePlacementInsteadOfDrawingForever) {
    // Twenty-one obstacles are due, but x 3.5 to 6 holds two at most.
    RoadToTheCampController& placed = makeRoad({-20, 6, 0, {-30, -28, -26}, -24});
    const int count = placed.Map->child(0).childCount();
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 2);
    expectWellPlaced(placed, 6);
}

TEST_F(ObstaclePlacementTest, TheRealRoadKeepsItsObstaclesApart) {
    openRoad();
    EXPECT_GT(placedObstacles().childCount(), 0);
    expectWellPlaced(road(), road().FinishPosition->position().x);
}

}  // namespace
}  // namespace camp
