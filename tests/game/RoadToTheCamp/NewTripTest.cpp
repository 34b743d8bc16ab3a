/*
 * Checks the start of a new trip. The road scrolls for one second and stops, a pulsing finger
 * invites the first tap, and that tap sets the road moving and sends the bus up. The lane button
 * has no effect before the finger shows. The sound cases read the recorded events from a mark
 * onwards, so they can tell which source started which clip and when.
 */
#include "RoadTest.h"

namespace camp {
namespace {

using NewTripTest = testing::RoadTest;
using testing::kBottomLane;
using testing::kBusSource;
using testing::kTopLane;
using testing::kViewSource;

TEST_F(NewTripTest, TheRoadScrollsForOneSecondThenWaitsWithTheFingerShown) {
    openRoad();
    EXPECT_FALSE(get("FingerHint").activeSelf());
    const int frames = driver.runUntil([&] { return get("FingerHint").activeSelf(); }, 3);
    // At 60 frames per second this is one second, in which a scroll of 1.5 units per second brings
    // the map from 0 to -1.5.
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(mapX(), -1.5f, 1e-4);
    EXPECT_FALSE(road().isMapMoving);
    EXPECT_TRUE(road().isCanCliced);

    driver.seconds(2);
    EXPECT_NEAR(mapX(), -1.5f, 1e-4);
    EXPECT_EQ(busY(), kBottomLane);
}

TEST_F(NewTripTest, TheLaneButtonIsOffUntilTheFingerShows) {
    openRoad();
    driver.frames(30);
    // Sent straight to the controller rather than through a tap, so it is the handler itself that
    // must refuse. The 30 and 25 frames add up to 55, still short of the finger at 60.
    engine::sendMessage(get(testing::kRoad), "ClickBtnManagement");
    driver.frames(25);
    EXPECT_EQ(busY(), kBottomLane);
    EXPECT_FALSE(anyStart("LaneChangeSound"));
}

TEST_F(NewTripTest, TheFirstTapRestartsTheRoadHidesTheFingerAndMovesTheBusUp) {
    GameCore::BusPositionY = kTopLane;  // left over from an earlier trip; a new trip ignores it
    openRoad();
    EXPECT_EQ(busY(), kBottomLane);
    waitForFinger();
    const std::size_t since = mark();
    tapButton("BtnManagement");

    EXPECT_FALSE(get("FingerHint").activeSelf());
    EXPECT_FALSE(road().isAnimationFinger);
    EXPECT_TRUE(road().isMapMoving);
    EXPECT_EQ(starts(kViewSource, "LaneChangeSound", since), 1);
    // Read after the tap, so the next second must take off a full 1.5 units. The lane change is
    // also over by then.
    const float x = mapX();
    driver.seconds(1);
    EXPECT_NEAR(mapX(), x - 1.5f, 1e-3);
    EXPECT_EQ(busY(), kTopLane);
    EXPECT_EQ(bus().currentBusPosttionType, BusPosstionType::Top);
}

TEST_F(NewTripTest, ThePromptReplacesTheViewsEngineLoopAndTheBusEngineStartsHalfASecondLater) {
    // Marked before the road opens, because the view's engine loop starts during the opening.
    const std::size_t since = mark();
    openRoad();
    const auto window = driver.sounds().since(since);
    const auto first = std::find_if(window.begin(), window.end(),
                                    [](const engine::SoundEvent& e) { return e.object == kViewSource; });
    ASSERT_NE(first, window.end());
    EXPECT_EQ(first->clip, "SoundMachineRidesAtConstantSpeed");
    EXPECT_TRUE(first->loop);
    const std::int64_t created = scene().frame();

    waitForFinger();
    EXPECT_EQ(starts(kViewSource, "SoundPrompts", since), 1);
    // The prompt therefore sounds in the frame that shows the finger.
    EXPECT_EQ(scene().frame() - created, 60);
    EXPECT_EQ(starts(kBusSource, "SoundMachineRidesAtConstantSpeed", since), 0);
    // Half a second is 30 frames: silent after 29, started by the 30th.
    driver.frames(29);
    EXPECT_EQ(starts(kBusSource, "SoundMachineRidesAtConstantSpeed", since), 0);
    driver.frames(1);
    EXPECT_EQ(starts(kBusSource, "SoundMachineRidesAtConstantSpeed", since), 1);
    EXPECT_TRUE(get("Main/RoadToTheCamp(Clone)/Bus").getComponent<engine::AudioSource>()->loop());
}

TEST_F(NewTripTest, TheFingerPulsesBetweenSevenTenthsAndFullSizeUntilTheFirstTap) {
    openRoad();
    waitForFinger();
    engine::Transform& finger = get("FingerHint").transform();
    // Both starting values lie outside the range of the pulse, so the first frame replaces them.
    // Ten seconds of frames then give the extremes time to appear.
    float smallest = 2;
    float largest = 0;
    for (int i = 0; i < 600; ++i) {
        driver.frames(1);
        smallest = std::min(smallest, finger.localScale().x);
        largest = std::max(largest, finger.localScale().x);
    }
    EXPECT_NEAR(smallest, 0.7f, 0.01f);
    EXPECT_NEAR(largest, 1.0f, 0.01f);
    EXPECT_EQ(finger.localScale().x, finger.localScale().y);

    tapButton("BtnManagement");
    const engine::Vector3 scale = finger.localScale();
    driver.frames(30);
    // The tap must end the pulse itself and not just hide the finger, so the scale stays exactly
    // as it was.
    EXPECT_EQ(finger.localScale(), scale);
}

}  // namespace
}  // namespace camp
