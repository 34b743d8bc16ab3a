#include "RepairWheelTest.h"

namespace camp {
namespace {

// An object named "Wrench" is in no template of the view; its release rule still holds for one
// that a template would add: dropped on the current bolt, it glides onto it.
class LoneWrenchTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.TakeTheWrench());
    }
    engine::GameObject& AddLoneWrench(engine::Vector3 at) {
        engine::GameObject& o = get(kView).addChild("Wrench");
        o.setTag("Wrench");
        o.transform().setPosition(at);
        o.addComponent<engine::SpriteRenderer>("WheelBolt");
        o.addComponent<engine::BoxCollider2D>().setTakesContacts(true);
        o.addComponent<RepairWheelInstrumentController>();
        return o;
    }
};

TEST_F(LoneWrenchTest, ReleasedOnTheCurrentBoltItGlidesOntoIt) {
    const engine::Vector3 b = bolt(0).transform().position();
    engine::GameObject& lone = AddLoneWrench({b.x + 0.03f, b.y, -8.9f});
    driver.frames(1);
    ASSERT_EQ(instrument(lone).CollisionObject.get(), &bolt(0));
    const std::size_t since = mark();
    ASSERT_TRUE(driver.tap(lone.transform().position().xy()));
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject"}));
    EXPECT_TRUE(view().IsWrenchIsTriggered);
    ASSERT_TRUE(steps.Until([&] { return view().isArrowRotatitngMoving; }, 2));
    EXPECT_EQ(lone.transform().position(), (engine::Vector3{b.x, b.y, -8.9f}));
}

TEST_F(LoneWrenchTest, ReleasedAnywhereElseItDoesNothing) {
    engine::GameObject& lone = AddLoneWrench({-1.0f, 0.5f, -8.9f});
    driver.frames(1);
    const std::size_t since = mark();
    ASSERT_TRUE(driver.tap(lone.transform().position().xy()));
    driver.frames(5);
    EXPECT_TRUE(ViewClips(since).empty());
    EXPECT_FALSE(view().IsWrenchIsTriggered);
}

}  // namespace
}  // namespace camp
