#include <memory>

#include "FishingFixture.h"
#include "engine/core/random.h"

namespace camp {
namespace {

using engine::Vector3;

// Every draw gives the same unit value, which the test sets: 0 draws each range's low end,
// 1 its high end.
class UnitDraws final : public engine::RandomGenerator {
public:
    explicit UnitDraws(float& u) : u_(&u) {}
    float nextUnit() override { return *u_; }
    std::uint32_t nextBelow(std::uint32_t) override { return 0; }

private:
    float* u_;
};

class FishSwimTest : public testing::FishingTest {
protected:
    void ScriptTheDraws() { scene().random().setGenerator(std::make_unique<UnitDraws>(u)); }
    // Stops a fish, puts it somewhere, and sends it swimming again: it draws at once.
    void Restart(FishController& f, engine::Vector2 at) {
        f.isMoving = false;
        driver.frames(1);
        f.transform().setPosition({at.x, at.y, f.transform().position().z});
        f.Startmoving();
    }
    // The fish's step in the last frame, and whether it was toward the point.
    void ExpectASwimStepToward(FishController& f, Vector3 target) {
        const Vector3 before = f.transform().position();
        driver.frames(1);
        const Vector3 after = f.transform().position();
        EXPECT_NEAR(Vector3::distance(before, after), 1.0f / 180, 1e-5);
        EXPECT_LT(Vector3::distance(after, target), Vector3::distance(before, target));
    }

    float u = 0;
};

// While the scene is zoomed in the fish swim to x in [-1.762, 1.762] and y in
// [-1.257, -0.492] (the x drawn first), at a third of a unit a second, facing the way they go.
TEST_F(FishSwimTest, ZoomedInTheFishSwimTheDeepRangeFacingTheirWay) {
    OpenToThePanel();
    ScriptTheDraws();
    FishController& f = fish(0);
    const float z = f.transform().position().z;
    u = 1;
    Restart(f, {0, -0.8f});
    EXPECT_EQ(f.transform().localScale(), (Vector3{-1.3f, 1.3f, 1})) << "to the right";
    ExpectASwimStepToward(f, {1.762f, -0.492f, z});
    ASSERT_GE(driver.runUntil(
                  [&] {
                      return f.transform().position() == Vector3{1.762f, -0.492f, z};
                  },
                  10),
              0);
    // At the target: the next one is drawn, and swum toward, in the same frame; the fish turns
    // only because the new one lies on its other side.
    u = 0;
    driver.frames(1);
    EXPECT_EQ(f.transform().localScale(), (Vector3{1.3f, 1.3f, 1})) << "to the left";
    EXPECT_NEAR(Vector3::distance(f.transform().position(), {1.762f, -0.492f, z}), 1.0f / 180, 1e-5);
    ExpectASwimStepToward(f, {-1.762f, -1.257f, z});
}

// Once the zoom out has begun, the next draws come from y in [-0.993, -0.026].
TEST_F(FishSwimTest, ZoomedOutTheFishSwimTheShallowRange) {
    PlayToTheWater();
    ScriptTheDraws();
    FishController& f = fish(1);
    const float z = f.transform().position().z;
    u = 0;
    Restart(f, {0, -0.5f});
    ExpectASwimStepToward(f, {-1.762f, -0.993f, z});
    u = 1;
    Restart(f, {0, -0.5f});
    ExpectASwimStepToward(f, {1.762f, -0.026f, z});
}

// A fish already where it is sent draws again a frame later, rather than at once for ever.
TEST_F(FishSwimTest, AFishSentWhereItIsWaitsAFrameAndLooksAgain) {
    OpenToThePanel();
    ScriptTheDraws();
    FishController& f = fish(2);
    u = 0;
    Restart(f, {-1.762f, -1.257f});
    driver.frames(3);
    EXPECT_EQ(f.transform().position().xy(), (engine::Vector2{-1.762f, -1.257f}));
    EXPECT_TRUE(f.isMoving);
    u = 1;
    driver.frames(1);
    ExpectASwimStepToward(f, {1.762f, -0.492f, f.transform().position().z});
}

// Only fish whose objects are active when the view starts swim at all.
TEST_F(FishSwimTest, AFishInactiveWhenTheViewStartsNeverSwims) {
    OpenView();
    FishController& f = fish(3);
    f.gameObject().setActive(false);
    driver.frames(2);
    f.gameObject().setActive(true);
    const Vector3 at = f.transform().localPosition();
    driver.seconds(1);
    EXPECT_FALSE(f.isMoving);
    EXPECT_EQ(f.transform().localPosition(), at);
    EXPECT_TRUE(fish(0).isMoving);
}

}  // namespace
}  // namespace camp
