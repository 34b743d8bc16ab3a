#include "BoatFixture.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "support/KiteSupport.h"

namespace camp {
namespace {

using engine::Vector3;

class BoatKiteTest : public testing::BoatTest {
protected:
    engine::Transform& child() { return *view().Character; }
    engine::LineRenderer& thread() { return *view().Thread; }
};

// Shown at the start: small, tilted 7 degrees, up and left of the child; then it flies toward
// its place behind the child at 1 a second, and the string runs from the child to the kite.
TEST_F(BoatKiteTest, AKiteFliesBehindTheChildOnAString) {
    engine::Transform& kite = testing::MakeFinishedKite(scene());
    OpenView();
    // Where the map left it, and hidden, as the shell leaves it.
    EXPECT_FALSE(kite.gameObject().activeSelf());
    const float z = kite.position().z;
    const Vector3 c = child().position();
    driver.frames(1);
    EXPECT_TRUE(kite.gameObject().activeSelf());
    EXPECT_EQ(kite.localScale(), (Vector3{0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(kite.rotation(), engine::Quaternion::euler(0, 0, 7));
    EXPECT_TRUE(thread().gameObject().activeSelf());
    // Shown, the string put up, and the kite's first step, all in the start's frame.
    const Vector3 shown{c.x - 0.2f, c.y + 0.5f, z};
    const Vector3 target{c.x - 0.5f, c.y + 0.65f, -2.5f};
    EXPECT_EQ(kite.position(), engine::moveTowards(shown, target, 1.0f / 60));
    EXPECT_EQ(thread().position(0), (Vector3{c.x, c.y, c.z + 1}));
    EXPECT_EQ(thread().position(1), (Vector3{shown.x, shown.y, shown.z + 1}));

    // It settles at its place behind the child and follows the child's lane. The kite moves
    // after the child's bob and before the lane's hold sets the child back: a bob's step lower.
    EndTheHint();
    SettleInLane();
    driver.seconds(5);
    const Vector3 now = child().position();
    constexpr float kBob = 0.035f / 60 + 1e-5f;
    EXPECT_NEAR(kite.position().x, now.x - 0.5f, 1e-5);
    EXPECT_NEAR(kite.position().y, now.y + 0.65f, kBob);
    EXPECT_EQ(kite.position().z, -2.5f);
    driver.frames(1);
    EXPECT_NEAR(thread().position(0).y, now.y, kBob);
    EXPECT_EQ(thread().position(0).z, now.z + 1);
    EXPECT_NEAR(thread().position(1).x, now.x - 0.5f, 1e-5);
    EXPECT_EQ(thread().position(1).z, -1.5f);
    EXPECT_EQ(kite.localScale(), (Vector3{0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(kite.rotation(), engine::Quaternion::euler(0, 0, 7));
}

TEST_F(BoatKiteTest, WithoutAKiteNeitherKiteNorStringShows) {
    OpenView();
    driver.seconds(1);
    EXPECT_FALSE(GameCore::Kite);
    EXPECT_FALSE(thread().gameObject().activeSelf());
}

TEST_F(BoatKiteTest, TheKiteGoesBackToTheMapWithTheChild) {
    engine::Transform& kite = testing::MakeFinishedKite(scene());
    OpenView();
    driver.seconds(1);
    shell().GoBackToMap(get(kView));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    driver.frames(1);
    EXPECT_TRUE(kite.gameObject().activeSelf()) << "the map flies it again";
    EXPECT_EQ(kite.localScale(), (Vector3{0.4f, 0.4f, 0.4f}));
}

}  // namespace
}  // namespace camp
