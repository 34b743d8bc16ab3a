#include <gtest/gtest.h>

#include "engine/scene/motion.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// At 1 unit a second and 10 frames a second, each step is a tenth of a unit; the last one
// lands on the target, and the depth stays whatever it is at each step.
TEST(StepTowardsTest, StepsAtTheSpeedKeepingItsOwnDepthAndLandsOnTheTarget) {
    Scene scene;
    scene.runFrame(0.1);
    GameObject& walker = scene.createObject("Walker");
    walker.transform().setPosition({0, 0, -2});

    EXPECT_FALSE(stepTowards(walker.transform(), {0.25f, 0}, 1));
    EXPECT_EQ(walker.transform().position(), (Vector3{0.1f, 0, -2}));

    walker.transform().setPosition({0.1f, 0, -3.5f});  // sorted nearer between two steps
    EXPECT_FALSE(stepTowards(walker.transform(), {0.25f, 0}, 1));
    EXPECT_EQ(walker.transform().position(), (Vector3{0.2f, 0, -3.5f}));

    EXPECT_TRUE(stepTowards(walker.transform(), {0.25f, 0}, 1));
    EXPECT_EQ(walker.transform().position(), (Vector3{0.25f, 0, -3.5f}));
    EXPECT_TRUE(stepTowards(walker.transform(), {0.25f, 0}, 1)) << "there already";
    EXPECT_EQ(walker.transform().position(), (Vector3{0.25f, 0, -3.5f}));
}

// The target is a world point: a child of a moved, scaled parent still walks in world units.
TEST(StepTowardsTest, WalksInWorldUnitsUnderAParent) {
    Scene scene;
    scene.runFrame(0.5);
    GameObject& boat = scene.createObject("Boat");
    boat.transform().setPosition({3, 1, 2});
    boat.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    GameObject& rider = boat.addChild("Rider");
    rider.transform().setPosition({3, 1, -1});

    EXPECT_FALSE(stepTowards(rider.transform(), {3, 3}, 2));
    EXPECT_EQ(rider.transform().position(), (Vector3{3, 2, -1}));
    EXPECT_TRUE(stepTowards(rider.transform(), {3, 3}, 2));
    EXPECT_EQ(rider.transform().position(), (Vector3{3, 3, -1}));
}

}  // namespace
}  // namespace engine
