/*
 * Plays the boarding of the bus by tapping the son, the mother and the father, and checks who may
 * go when and how they end up seated. A tap swaps the standing figure under Family for its walking
 * one, which at its seat becomes a child of Bus/Body; the tests use that path to tell that someone
 * sits. The order is fixed: the son waits for the arrow, and each of the others for the one before
 * to be seated. Taps that come too early are checked by their lack of effect, in the figures and
 * in the sounds started since a noted index.
 */
#include "BusViewTest.h"
#include "engine/core/quaternion.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarButtonsConrtoller.h"

namespace camp {
namespace {

using BusBoardingTest = testing::BusViewTest;
using engine::Vector3;

TEST_F(BusBoardingTest, ASonTappedBeforeTheArrowShowsStaysOut) {
    WePutInTheCarConrtoller& v = OpenView();
    // The son stands in front of the house before the door has shut.
    ASSERT_GE(driver.runUntil([&] { return StartOf("ClosedDoor") >= 0; }, 60), 0);
    // Noted after the door's sound has started, so whatever the view plays from here on would come
    // from the tap.
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap("Panda"));
    driver.frames(2);
    EXPECT_TRUE(inView("Family/Panda").activeSelf());
    EXPECT_FALSE(inView("Family/PandaSide").activeSelf());
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{});

    // Once the arrow is there, the same tap works.
    RunUntilArrow();
    Board("Panda", &WePutInTheCarConrtoller::isSonInBus);
    EXPECT_TRUE(v.isSonInBus);
}

TEST_F(BusBoardingTest, TapsOutOfTurnAreDroppedWithoutASound) {
    WePutInTheCarConrtoller& v = OpenView();
    RunUntilArrow();
    // A copy from before the taps. Further down only x is compared, since the arrow keeps swinging
    // in height.
    const Vector3 arrow = position("Arrow");
    const std::size_t since = driver.sounds().size();
    for (const char* member : {"Mother", "Father"}) {
        ASSERT_TRUE(driver.tap(member));
        driver.frames(2);
        EXPECT_TRUE(inView(std::string("Family/") + member).activeSelf()) << member;
    }
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{});
    EXPECT_TRUE(inView("Arrow").activeSelf());
    EXPECT_EQ(position("Arrow").x, arrow.x);
    EXPECT_FALSE(v.isSonInBus || v.isMatherrInBus || v.isFatherInBus);

    // The father waits for the mother to be seated, not only to set off.
    Board("Panda", &WePutInTheCarConrtoller::isSonInBus);
    ASSERT_TRUE(driver.tap("Mother"));
    // Half a second leaves the mother on her way. The assertion below makes sure of it, as the
    // father's tap would prove nothing if she already sat.
    driver.frames(30);
    ASSERT_FALSE(v.isMatherrInBus);
    ASSERT_TRUE(driver.tap("Father"));
    driver.frames(2);
    EXPECT_FALSE(v.isFatherInBus);
    EXPECT_TRUE(inView("Family/Father").activeSelf());
}

TEST_F(BusBoardingTest, SonMotherAndFatherBoardInTurnAndSitUnderTheBusBody) {
    WePutInTheCarConrtoller& v = OpenView();
    RunUntilArrow();

    const std::size_t since = driver.sounds().size();
    Board("Panda", &WePutInTheCarConrtoller::isSonInBus);
    EXPECT_EQ(position("Arrow").x, position("Family/Mother").x);
    Board("Mother", &WePutInTheCarConrtoller::isMatherrInBus);
    EXPECT_EQ(position("Arrow").x, position("Family/Father").x);
    // The mother's seated depth is expected relative to her standing figure, one unit less, while
    // the other two end at -1 whatever their start.
    const float motherFrontZ = position("Family/Mother").z;
    ASSERT_TRUE(driver.tap("Father"));
    // Waits for the father's figure to appear under the bus body and not for his flag, as Board
    // would.
    ASSERT_GE(driver.runUntil([&] { return IsSeated("FatherSide"); }, 20), 0);

    // A prompt follows the son and the mother, when the arrow moves to the next member; after the
    // father there is nobody left to point at.
    EXPECT_EQ(ViewClips(since),
              (std::vector<std::string>{"CharacterStepsPanda", "SoundPrompts", "CharacterStepsMother",
                                        "SoundPrompts", "CharacterStepsFather"}));

    // What is expected of one seated figure: its name under the bus body, the standing figure it
    // replaced, its own scale and its depth in the world.
    struct Seat {
        const char* side;
        const char* front;
        Vector3 scale;
        float z;
    };
    const Seat seats[] = {
        {"PandaSide", "Family/Panda", {0.7f, 0.7f, 0.7f}, -1},
        {"MotherSide", "Family/Mother", {0.6f, 0.6f, 0.6f}, motherFrontZ - 1},
        {"FatherSide", "Family/Father", {0.6f, 0.6f, 0.6f}, -1},
    };
    for (const Seat& seat : seats) {
        SCOPED_TRACE(seat.side);
        // The lookup is itself a check that the figure has been moved from Family to the bus body.
        const engine::GameObject& figure = inView(std::string("Bus/Body/") + seat.side);
        EXPECT_TRUE(figure.activeSelf());
        EXPECT_FALSE(inView(seat.front).activeSelf());
        EXPECT_EQ(figure.transform().localScale(), seat.scale);
        EXPECT_NEAR(figure.transform().position().z, seat.z, 1e-5);
    }
    EXPECT_NEAR(inView("Bus/Body/PandaSide").transform().localPosition().x, -0.035f, 1e-6);
    EXPECT_EQ(inView("Bus/Body/PandaSide").transform().localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(inView("Bus/Body/MotherSide").transform().localRotation(), engine::Quaternion::identity());
    // The son is held still by switching his animator off; the parents keep theirs and are put
    // into the idle state.
    EXPECT_FALSE(inView("Bus/Body/PandaSide").getComponent<engine::Animator>()->isEnabled());
    EXPECT_TRUE(IsIdle("Bus/Body/MotherSide"));
    EXPECT_TRUE(IsIdle("Bus/Body/FatherSide"));
    EXPECT_FALSE(inView("Arrow").activeSelf());
    // The flag is set although the arrow is hidden, so whether the arrow can be seen has to be
    // asked of the object itself.
    EXPECT_TRUE(v.isArrowMove);
}

TEST_F(BusBoardingTest, TheSonWalksInMirroredToTheDoorThenInsideToHisSeat) {
    OpenView();
    RunUntilArrow();
    const Vector3 door = position("Bus/BusDoor");
    // Read before the tap, from the standing figure: the walking one must take over at the same
    // depth, or he would jump in front of or behind his surroundings.
    const float walkingZ = position("Family/Panda").z;
    ASSERT_TRUE(driver.tap("Panda"));
    driver.frames(1);
    EXPECT_FALSE(inView("Family/Panda").activeSelf());
    EXPECT_TRUE(inView("Family/PandaSide").activeSelf());
    // A negative x scale is what mirrors the figure to face the way he walks.
    EXPECT_LT(inView("Family/PandaSide").transform().localScale().x, 0.0f);
    EXPECT_EQ(position("Family/PandaSide").z, walkingZ);

    // At the door he goes in, to depth -1, and starts the slow walk to his seat there and then.
    ASSERT_GE(driver.runUntil([&] { return position("Family/PandaSide").z == -1.0f; }, 10), 0);
    EXPECT_EQ(inView("Family/PandaSide").transform().localScale(), (Vector3{-0.7f, 0.7f, 0.7f}));
    // He may be at most one frame of the slow walk away from the door: 0.25 / 60, about 0.0042
    // units, plus a little for rounding.
    EXPECT_LE((position("Family/PandaSide").xy() - door.xy()).magnitude(), 0.25f / 60.0f + 1e-5f);

    // He sits 0.1 above the seat's marker. The place is read while the bus stands, and compared
    // without depth below.
    const Vector3 seat = position("Bus/SeatPanda") + Vector3{0, 0.1f, 0};
    ASSERT_GE(driver.runUntil([&] { return IsSeated("PandaSide"); }, 10), 0);
    EXPECT_EQ(position("Bus/Body/PandaSide").xy(), seat.xy());
}

TEST_F(BusBoardingTest, APressOnAFamilyMemberDoesNotShrinkItAndItsReleaseActs) {
    WePutInTheCarConrtoller& v = OpenView();
    RunUntilArrow();
    auto& button = *inView("Family/Panda").getComponent<WePutInTheCarButtonsConrtoller>();
    // The flags are noted before the press, so the test asks that they stay as they were, not that
    // they hold a certain value.
    const bool decrease = button.isCanDecreaseBtns;
    const bool increase = button.isCanIncreaseBtns;

    ASSERT_TRUE(driver.press("Panda"));
    // Holding for 20 frames gives a shrinking button time to show; a single frame could miss it.
    driver.frames(20);
    EXPECT_EQ(inView("Family/Panda").transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(button.isCanDecreaseBtns, decrease);
    EXPECT_EQ(button.isCanIncreaseBtns, increase);
    EXPECT_TRUE(inView("Family/Panda").activeSelf());

    // At full size the release sends the message at once: the son sets off in that frame.
    const std::size_t since = driver.sounds().size();
    driver.release();
    driver.frames(1);
    EXPECT_FALSE(inView("Family/Panda").activeSelf());
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"CharacterStepsPanda"});
    // Setting off is not boarding: the flag waits until he has walked to his seat.
    EXPECT_FALSE(v.isSonInBus);
}

}  // namespace
}  // namespace camp
