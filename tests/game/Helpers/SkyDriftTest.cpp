/*
 * Checks DriftSkies, which moves each cloud along x by a fixed step per call and sends one that is
 * past a bound back to a restart position. The clouds hang under a common holder, so moving the
 * holder makes their local and world positions differ.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/SkyDrift.h"

namespace camp {
namespace {

class SkyDriftTest : public ::testing::Test {
protected:
    engine::testing::Driver driver;
    engine::Scene& scene = driver.scene();
    engine::GameObject& holder = scene.createObject("Skies");
    engine::Transform& Cloud(float x) {
        engine::GameObject& cloud = scene.createObject("Cloud", &holder.transform());
        cloud.transform().setLocalPosition({x, 0.5f, 2});
        return cloud.transform();
    }
};

TEST_F(SkyDriftTest, ACloudPastTheBoundJumpsBackInsteadOfOrAfterItsStep) {
    struct Case {
        const char* name;
        SkyWrap wrap;
        float from;
        float to;
    };
    // The step left at its default is 0.001. InsteadOfTheStep compares before moving: 10 is not
    // past 10, so it becomes 10.001. AfterTheStep moves first: 9.9995 becomes 10.0005, which is
    // past 10 and jumps to -2.
    const Case cases[] = {
        {"just past the bound jumps, instead of the step", SkyWrap::InsteadOfTheStep, 10.0005f, -2},
        {"on the bound steps on past it first", SkyWrap::InsteadOfTheStep, 10, 10.001f},
        {"a step that takes it past the bound jumps at once", SkyWrap::AfterTheStep, 9.9995f, -2},
        {"a step that stays inside keeps it", SkyWrap::AfterTheStep, 9.998f, 9.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& cloud = Cloud(c.from);
        // Holds only this case's cloud, so those of earlier cases stay where they are.
        const std::vector<engine::Ref<engine::Transform>> skies{cloud};
        DriftSkies(skies, {.wrapAboveX = 10, .restartX = -2, .wrap = c.wrap});
        EXPECT_FLOAT_EQ(cloud.position().x, c.to);
        EXPECT_EQ(cloud.position().y, 0.5f);
        EXPECT_EQ(cloud.position().z, 2);
    }
}

TEST_F(SkyDriftTest, TheBoundIsReadInTheSpaceNamed) {
    holder.transform().setPosition({100, 0, 0});
    engine::Transform& cloud = Cloud(1);
    // The second entry is empty and has to be skipped.
    const std::vector<engine::Ref<engine::Transform>> skies{cloud, {}};
    // The cloud is at 1 locally but at 101 in the world. Read locally it is below 28 and just
    // steps; read in the world it is past 28 and restarts, with -1.937 then being a world x.
    DriftSkies(skies, {.wrapAboveX = 28, .restartX = -1.937f, .space = SkySpace::Local});
    EXPECT_FLOAT_EQ(cloud.localPosition().x, 1.001f);
    DriftSkies(skies, {.wrapAboveX = 28, .restartX = -1.937f, .space = SkySpace::World});
    EXPECT_NEAR(cloud.position().x, -1.937f, 1e-5);
}

TEST_F(SkyDriftTest, TheStepIsPerFrameWithNoFrameTime) {
    engine::Transform& cloud = Cloud(0);
    const std::vector<engine::Ref<engine::Transform>> skies{cloud};
    // The driver runs no frame here, so the distance comes from the calls alone: 100 times 0.01 is
    // 1.
    for (int frame = 0; frame < 100; ++frame) {
        DriftSkies(skies, {.stepPerFrame = 0.01f, .wrapAboveX = 10, .restartX = -2});
    }
    EXPECT_NEAR(cloud.position().x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace camp
