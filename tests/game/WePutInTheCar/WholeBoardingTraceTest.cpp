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
211 - CharacterStepsFather loop
211 + CharacterStepsMother loop
289 - CharacterStepsMother loop
289 + CharacterStepsPanda loop
346 - CharacterStepsPanda loop
346 + ClosedDoor
376 - ClosedDoor
376 + SoundPrompts
378 - SoundPrompts
378 + CharacterStepsPanda loop
453 - CharacterStepsPanda loop
453 + SoundPrompts
455 - SoundPrompts
455 + CharacterStepsMother loop
498 - CharacterStepsMother loop
498 + SoundPrompts
500 - SoundPrompts
500 + CharacterStepsFather loop
615 - CharacterStepsFather loop
615 + TheCarDroveOff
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
