/*
 * Presses the back button in each of the phases listed here and checks that the view closes to the
 * main menu and the road never opens. A phase is reached by playing the wheel change from its
 * start through a chain of steps joined by &&, which ends at the first step that fails; the test
 * then stops before tapping back.
 */
#include "RepairWheelTest.h"

namespace camp {
namespace {

using engine::testing::Driver;
using testing::WheelChangeSteps;

// A phase of the view and how a child gets there.
struct Phase {
    const char* name;
    // A plain function pointer: the lambdas below can capture nothing, so the steps and the driver
    // are handed in.
    bool (*reach)(WheelChangeSteps& steps, Driver& driver);
    friend void PrintTo(const Phase& p, std::ostream* os) { *os << p.name; }
};

// Waits for the arrows to be ready before turning them, since they come up some time after the
// step that leads to them. The last argument is the number of turning frames, which decides how
// far into the movement back is pressed.
bool Turned(WheelChangeSteps& steps, Driver& /*driver*/, int frames) {
    return steps.Until([&] { return steps.view().isArrowRotatitngMoving; }, 3) && steps.TurnArrows(frames);
}

// The raise ends with its 121st turning frame, so 60 in MidRaise stops about halfway.
const Phase kPhases[] = {
    {"AtTheJackIcon", [](WheelChangeSteps& s, Driver&) { return s.WaitForJackIcon(); }},
    {"MidRaise", [](WheelChangeSteps& s, Driver& d) { return s.BringTheJack() && Turned(s, d, 60); }},
    {"WhileTheWrenchFlies",
     [](WheelChangeSteps& s, Driver& d) {
         // The comma runs ten frames and then yields true, so that a plain wait can end the chain.
         return s.RaiseTheBus() && d.tap("WrenchIcon") && (d.frames(10), true);
     }},
    {"MidSwing",
     [](WheelChangeSteps& s, Driver& d) {
         return s.TakeTheWrench() && s.DragWrenchTo(s.boltPosition(0).xy()) && Turned(s, d, 80);
     }},
    {"MidFlight",
     [](WheelChangeSteps& s, Driver& d) {
         // Same way as MidSwing; only the longer turn, 171 frames against 80, takes it on to the
         // next phase.
         return s.TakeTheWrench() && s.DragWrenchTo(s.boltPosition(0).xy()) && Turned(s, d, 171);
     }},
    {"WhileTheWheelDrops",
     [](WheelChangeSteps& s, Driver& d) {
         return s.TakeTheWrench() && s.UnscrewAllBolts() && d.tap("Wheel") && (d.frames(10), true);
     }},
    {"MidTightening",
     [](WheelChangeSteps& s, Driver& d) {
         return s.TakeTheWrench() && s.UnscrewAllBolts() && s.ChangeTheWheel() && s.PutTheBoltsBack() &&
                s.DragWrenchTo(s.boltPosition(0).xy()) && Turned(s, d, 80);
     }},
    {"MidLowering",
     [](WheelChangeSteps& s, Driver& d) {
         return s.TakeTheWrench() && s.UnscrewAllBolts() && s.ChangeTheWheel() && s.PutTheBoltsBack() &&
                s.TightenAllBolts() && Turned(s, d, 60);
     }},
    // The jack has gone and the view waits its 0.7 s before asking for the road. Late in that
    // pause, the shell is still waiting to fade for back when the view's request comes.
    {"InThePauseBeforeTheRoad",
     [](WheelChangeSteps& s, Driver&) {
         return s.TakeTheWrench() && s.UnscrewAllBolts() && s.ChangeTheWheel() && s.PutTheBoltsBack() &&
                s.TightenAllBolts() && s.LowerTheBus() &&
                s.Until([&] { return !s.view().Jack->gameObject().activeSelf(); }, 5);
     }},
    {"LateInThePauseBeforeTheRoad",
     [](WheelChangeSteps& s, Driver& d) {
         // 0.4 s of the 0.7 s pause are used up here, which leaves about 0.3 s when back is
         // tapped.
         return s.TakeTheWrench() && s.UnscrewAllBolts() && s.ChangeTheWheel() && s.PutTheBoltsBack() &&
                s.TightenAllBolts() && s.LowerTheBus() &&
                s.Until([&] { return !s.view().Jack->gameObject().activeSelf(); }, 5) &&
                (d.seconds(0.4), true);
     }},
};

class BackTest : public testing::RepairWheelTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(BackTest, BackLeavesForTheMenuWithItsSoundAndNoRoadFollows) {
    OpenViewForTaps();
    ASSERT_TRUE(GetParam().reach(steps, driver)) << GetParam().name;
    // Marked after the phase is reached, so that only sounds from the tap on are counted.
    const std::size_t since = mark();
    ASSERT_TRUE(driver.tap("BtnBack"));
    driver.frames(2);
    EXPECT_EQ(Starts("BtnBack", since), 1);
    // Long enough to outlast the 0.7 s pause: a request for the road still pending at the tap
    // would have come by now.
    driver.seconds(8);
    EXPECT_FALSE(steps.IsOpen());
    EXPECT_EQ(find("RoadToTheCamp(Clone)"), nullptr);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
    for (const engine::testing::LogLine& line : driver.logs()) {
        EXPECT_EQ(line.level == engine::log::Level::Error, false) << line.text;
    }
}

// The phase's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(InEveryPhase, BackTest, ::testing::ValuesIn(kPhases),
                         [](const ::testing::TestParamInfo<Phase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace camp
