#include <sstream>

#include "BusViewTest.h"

namespace camp {
namespace {

using BusTraceTest = testing::BusViewTest;

constexpr std::string_view kExpected = R"(1 + TheCarDroveUpAndStopped
95 - TheCarDroveUpAndStopped
95 + OpenedDoor
114 - OpenedDoor
114 + CharacterStepsFather loop
209 - CharacterStepsFather loop
209 + CharacterStepsMother loop
285 - CharacterStepsMother loop
285 + CharacterStepsPanda loop
363 - CharacterStepsPanda loop
363 + ClosedDoor
393 - ClosedDoor
393 + SoundPrompts
395 - SoundPrompts
395 + CharacterStepsPanda loop
462 - CharacterStepsPanda loop
462 + SoundPrompts
464 - SoundPrompts
464 + CharacterStepsMother loop
504 - CharacterStepsMother loop
504 + SoundPrompts
506 - SoundPrompts
506 + CharacterStepsFather loop
619 - CharacterStepsFather loop
619 + TheCarDroveOff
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
