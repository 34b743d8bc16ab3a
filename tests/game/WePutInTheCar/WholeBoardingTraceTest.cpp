#include <sstream>

#include "BusViewTest.h"

namespace camp {
namespace {

using BusTraceTest = testing::BusViewTest;

constexpr std::string_view kExpected = R"(1 + TheCarDroveUpAndStopped
379 + OpenedDoor
398 - OpenedDoor
398 + CharacterStepsFather loop
605 - CharacterStepsFather loop
605 + CharacterStepsMother loop
752 - CharacterStepsMother loop
752 + CharacterStepsPanda loop
920 - CharacterStepsPanda loop
920 + ClosedDoor
950 - ClosedDoor
950 + SoundPrompts
952 - SoundPrompts
952 + CharacterStepsPanda loop
1174 - CharacterStepsPanda loop
1216 + SoundPrompts
1218 - SoundPrompts
1218 + CharacterStepsMother loop
1338 - CharacterStepsMother loop
1381 + SoundPrompts
1383 - SoundPrompts
1383 + CharacterStepsFather loop
1605 - CharacterStepsFather loop
1740 + TheCarDroveOff
)";

// The whole trip through the view, tapping each member as soon as the arrow is on them: every
// start and stop of the view's sounds, by frame since the view was made. A change of timing
// anywhere in the chain shows here.
TEST_F(BusTraceTest, AWholeBoardingPlaysTheSameTrace) {
    OpenView();
    RunUntilArrow();
    Board("Panda", &WePutInTheCarConrtoller::isSonInBus);
    Board("Mother", &WePutInTheCarConrtoller::isMatherrInBus);
    ASSERT_TRUE(driver.tap("Father"));
    ASSERT_GE(driver.runUntil([&] { return find("Main/RoadToTheCamp(Clone)") != nullptr; }, 30), 0);

    std::ostringstream trace;
    for (const engine::SoundEvent& e : driver.sounds()) {
        if (e.object == kView) {
            trace << e.frame - madeAt << (e.kind == engine::SoundEvent::Kind::Start ? " + " : " - ") << e.clip
                  << (e.loop ? " loop" : "") << "\n";
        }
    }
    EXPECT_EQ(trace.str(), kExpected);
}

}  // namespace
}  // namespace camp
