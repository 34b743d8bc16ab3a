/*
 * Covers the stretch from the door opening to the arrow: father, mother and son come out in turn,
 * the door shuts, and the prompt sounds. Each member has a front and a side figure, and the walk
 * switches between them by making one active and the other not. The tests find their moments by
 * the start frames of the view's sounds and by which figure is active.
 */
#include "BusViewTest.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using BusWalkOutTest = testing::BusViewTest;
using engine::Vector3;

TEST_F(BusWalkOutTest, FatherMotherAndSonWalkOutWithTheirStepsAndTheDoorShutsBehindThem) {
    WePutInTheCarConrtoller& v = OpenView();
    const Vector3 door = position("Door");
    ASSERT_GE(driver.runUntil([&] { return StartOf("OpenedDoor") >= 0; }), 0);
    // The open door is shifted from its resting place; the same starting position is the base for
    // the check after it shuts.
    EXPECT_EQ(position("Door"), (door + Vector3{-0.29f, -0.02f, 0}));
    EXPECT_EQ(inView("Door").getComponent<engine::SpriteRenderer>()->sprite(), v.OpenedDoor);

    RunUntilArrow();
    // The whole list is compared, so an extra, missing or reordered sound fails here.
    EXPECT_EQ(ViewClips(), (std::vector<std::string>{"TheCarDroveUpAndStopped", "OpenedDoor",
                                                     "CharacterStepsFather", "CharacterStepsMother",
                                                     "CharacterStepsPanda", "ClosedDoor", "SoundPrompts"}));
    // The father sets off 0.3 s (and a frame) after the door opens; the steps loop.
    EXPECT_EQ(StartOf("CharacterStepsFather"), StartOf("OpenedDoor") + 19);
    for (const engine::SoundEvent& e : driver.sounds()) {
        if (e.kind == engine::SoundEvent::Kind::Start && e.clip.starts_with("CharacterSteps")) {
            EXPECT_TRUE(e.loop) << e.clip;
        }
    }

    // Shut again, and as far back as the son's turn pushed it.
    EXPECT_EQ(position("Door"), (door + Vector3{0, 0, 3}));
    EXPECT_EQ(inView("Door").getComponent<engine::SpriteRenderer>()->sprite(), v.ClosedDoor);

    const char* fronts[] = {"Family/Father", "Family/Mother", "Family/Panda"};
    const char* sides[] = {"Family/FatherSide", "Family/MotherSide", "Family/PandaSide"};
    const char* places[] = {"Positions/PositionFather", "Positions/PositionMother",
                            "Positions/PositionPanda"};
    // The three arrays run in parallel: index i is the same family member in each. By now each one
    // stands at full size as the front figure, on their place in x and y; depth is left out of the
    // comparison.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(fronts[i]);
        EXPECT_TRUE(inView(fronts[i]).activeSelf());
        EXPECT_FALSE(inView(sides[i]).activeSelf());
        EXPECT_EQ(position(fronts[i]).xy(), position(places[i]).xy());
        EXPECT_EQ(inView(fronts[i]).transform().localScale(), (Vector3{1, 1, 1}));
        EXPECT_FALSE(IsIdle(fronts[i]));
    }
}

TEST_F(BusWalkOutTest, AFrontFigureIsIdleOnlyWhileItWalksTowardTheViewer) {
    OpenView();
    // The father turns to the viewer once he is out of the door.
    ASSERT_GE(
        driver.runUntil([&] { return inView("Family/Father").activeSelf() && StartOf("OpenedDoor") >= 0; }),
        0);
    EXPECT_TRUE(IsIdle("Family/Father"));
    // The father is still below full size here; the walk has to bring the scale to 1 by the time
    // the arrow shows.
    EXPECT_LT(inView("Family/Father").transform().localScale().x, 1.0f);
    EXPECT_FALSE(inView("Family/FatherSide").activeSelf());

    // The side figure takes over from the front one, which must be both hidden and no longer idle.
    ASSERT_GE(driver.runUntil([&] { return inView("Family/FatherSide").activeSelf(); }), 0);
    EXPECT_FALSE(IsIdle("Family/Father"));
    EXPECT_FALSE(inView("Family/Father").activeSelf());
}

TEST_F(BusWalkOutTest, TheArrowStandsOnTheSonHalfASecondAfterTheDoorShuts) {
    WePutInTheCarConrtoller& v = OpenView();
    ASSERT_GE(driver.runUntil([&] { return StartOf("ClosedDoor") >= 0; }, 60), 0);
    EXPECT_FALSE(v.isFamalyInOutHouse);
    EXPECT_FALSE(inView("Arrow").activeSelf());

    RunUntilArrow();
    // Half a second is 30 frames, as in the trace test: the door shuts at 346 and the prompt
    // starts at 376.
    EXPECT_EQ(StartOf("SoundPrompts"), StartOf("ClosedDoor") + 30);
    EXPECT_TRUE(inView("Arrow").activeSelf());
    EXPECT_EQ(position("Arrow").x, position("Family/Panda").x);
    EXPECT_NEAR(position("Arrow").y, 0.297f, 0.01f);
}

}  // namespace
}  // namespace camp
