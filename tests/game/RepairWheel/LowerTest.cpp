/*
 * Plays the end of the wheel change: turning the arrows at the jack lowers the bus, the jack
 * slides off and the road takes over. SetUp first runs the whole job before it through the shared
 * steps, in working order. The first test measures the lowering per turning frame; the second
 * counts frames between events, at 60 a second.
 */
#include <cmath>

#include "RepairWheelTest.h"

namespace camp {
namespace {

// The four bolts are tight; the arrows at the jack now lower the bus.
class LowerTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.TakeTheWrench());
        ASSERT_TRUE(steps.UnscrewAllBolts());
        ASSERT_TRUE(steps.ChangeTheWheel());
        ASSERT_TRUE(steps.PutTheBoltsBack());
        ASSERT_TRUE(steps.TightenAllBolts());
    }
    bool FinishSoundSince(std::size_t since) const {
        const std::vector<std::string> started = driver.clipsStarted(since);
        return std::any_of(started.begin(), started.end(),
                           [](const std::string& c) { return c.rfind("FinishSound", 0) == 0; });
    }
};

TEST_F(LowerTest, LoweringEndsOnTheFirstTurningFrameThatLeavesTheBusBelowTheMark) {
    const float raised = view().Bus->position().y;
    const float top = view().JackTop->position().y;
    const float arm = view().JackMidlePositionZ;
    ASSERT_NEAR(raised, 0.5415f + 0.121f, 1e-4f);
    int turning = 0;
    const std::size_t since = mark();
    ASSERT_TRUE(steps.TurnArrows(130, [&] {
        if (view().isArrowRotatitngMoving) {
            ++turning;
            EXPECT_GE(view().Bus->position().y, 0.542f);
        }
    }));
    // The frame that ended it hid the arrows; count it too.
    ++turning;
    // A turning frame lowers the bus by 0.001: after 120 it stands at 0.6625 - 0.120 = 0.5425, not
    // yet under 0.542, and the 121st brings it to 0.5415.
    EXPECT_EQ(turning, 121);
    EXPECT_LT(view().Bus->position().y, 0.542f);
    EXPECT_NEAR(view().Bus->position().y, 0.5415f, 1e-4f);
    EXPECT_NEAR(view().JackTop->position().y, top - 0.121f, 1e-4f);
    EXPECT_NEAR(view().JackMidlePositionZ, arm - 121 * 0.09f, 1e-3f);
    EXPECT_TRUE(MagicSince(since));
    EXPECT_FALSE(view().IsTwistStopPending());
    EXPECT_FALSE(view().Arrows->activeSelf());
}

TEST_F(LowerTest, ASecondLaterTheJackSlidesAwayAndThenTheRoadIsAskedForOnce) {
    ASSERT_TRUE(steps.LowerTheBus());
    // The step runs 130 frames but the bus is down after 121, so that moment lies 9 frames back.
    const std::int64_t down = scene().frame() - (130 - 121);
    // HideJackKey also plays when the wrench leaves after the last bolt, so the search has to
    // start after the lowering.
    const std::size_t since = mark();
    ASSERT_TRUE(steps.Until([&] { return Starts("HideJackKey", since) > 0; }, 3));
    EXPECT_EQ(StartFrames("HideJackKey", since).front(), down + 60);
    EXPECT_FALSE(view().isRaiseJack);
    EXPECT_FALSE(view().IsLoveringJack);
    EXPECT_FALSE(view().isUppingJack);

    // 3.5 to the right at 3.5 units a second, then hidden.
    const float x = view().Jack->position().x - 3.5f / 60;
    // The slide's first step is already taken, which is why x was set one step back. These 58 make
    // 59 of 60 steps; the next one completes the 3.5 and hides the jack.
    driver.frames(58);
    EXPECT_TRUE(view().Jack->gameObject().activeSelf());
    driver.frames(1);
    EXPECT_FLOAT_EQ(view().Jack->position().x, x + 3.5f);
    EXPECT_FALSE(view().Jack->gameObject().activeSelf());
    const std::int64_t gone = scene().frame();

    // 0.7 s on, the switch to the road begins: its finish effects follow after 0.5 s.
    const std::size_t switching = mark();
    ASSERT_TRUE(steps.Until([&] { return FinishSoundSince(switching); }, 3));
    const std::vector<engine::SoundEvent> events = EventsSince(switching);
    const auto finish = std::find_if(events.begin(), events.end(), [](const engine::SoundEvent& e) {
        return e.clip.rfind("FinishSound", 0) == 0;
    });
    ASSERT_NE(finish, events.end());
    EXPECT_EQ(finish->frame, gone + 42 + 30);
    ASSERT_TRUE(steps.Until([&] { return find("RoadToTheCamp(Clone)") != nullptr; }, 10));
    EXPECT_FALSE(steps.IsOpen());
    EXPECT_TRUE(GameCore::IsRepairedBus);
    // Three more seconds give a second request time to show up as another clone under Main.
    driver.seconds(3);
    int roads = 0;
    for (engine::Transform* child : get("Main").transform().children()) {
        roads += child->gameObject().name() == "RoadToTheCamp(Clone)";
    }
    EXPECT_EQ(roads, 1);
}

}  // namespace
}  // namespace camp
