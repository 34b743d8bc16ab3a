/*
 * Presses the back button at different moments of the packing game and checks that each way out
 * ends at the main menu with the view gone. The moments are the father's walk in, the time after
 * the shell's cover has lifted, and the delay after the last item. ExpectBackAtTheMenu is the
 * common end of all three tests.
 */
#include "GatheringThingsFixture.h"

namespace camp {
namespace {

class BackButtonTest : public testing::GatheringThingsTest {
protected:
    // Runs until the shell has put the main menu back and the view is gone.
    void ExpectBackAtTheMenu() {
        ASSERT_GE(driver.runUntil([&] { return find("GatheringThings(Clone)") == nullptr; }, 10), 0);
        EXPECT_TRUE(get("Main/MainMenu").activeInHierarchy());
        EXPECT_EQ(find("WePutInTheCar(Clone)"), nullptr);
        // These belong to GameCore and outlive the view, so a handler left in them could be called
        // for an object that is gone.
        EXPECT_TRUE(GameCore::TheThingCameUpEvent.empty());
        EXPECT_TRUE(GameCore::ItemTapped.empty());
        EXPECT_TRUE(GameCore::MouseUp.empty());
    }

    // Packs every wanted item, the members walking in as they may.
    void PackAllNine() {
        WaitForArrival(CharacterType::Father);
        for (int i = 0; i < 9; ++i) {
            PackWanted();
        }
    }
};

TEST_F(BackButtonTest, BeforeTheFirstArrivalWalksTheFatherBackAndReachesTheMenu) {
    OpenView();
    // Copied, since the position is still compared after the walk back has begun.
    const engine::Vector3 start = view().StartCharacterPostion;
    ASSERT_GE(driver.runUntil([&] { return character().position().x < start.x - 0.2f; }, 5), 0)
        << "the father is on his way in";

    const std::size_t mark = driver.sounds().size();
    ASSERT_TRUE(driver.tap("BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return view().isBtnClickedBack; }, 1), 0);
    const auto clips = driver.clipsStarted(mark);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], "BtnBack");
    EXPECT_EQ(clips[1], "BackpackPanelForItems");
    EXPECT_FALSE(get("Cloud").activeSelf());

    // Back toward where he started, at z -5, one unit per second, on his side figure.
    const engine::Vector3 from = character().position();
    driver.frames(30);
    // 30 frames are half a second, so 0.5 at one unit a second. The distance has no direction; the
    // next check supplies it.
    EXPECT_NEAR(engine::Vector3::distance(from, character().position()), 0.5f, 1e-3);
    EXPECT_GT(character().position().x, from.x);
    EXPECT_TRUE(get("FatherSide").activeSelf());
    EXPECT_EQ(character().find("FatherIdle(Clone)"), nullptr);

    ASSERT_GE(driver.runUntil(
                  [&] {
                      return character().position() == engine::Vector3{start.x, start.y, -5};
                  },
                  5),
              0);
    EXPECT_FALSE(get("Bag").activeSelf());
    EXPECT_FALSE(get("Cloud").activeSelf());
    ExpectBackAtTheMenu();
}

TEST_F(BackButtonTest, PlayingAgainAfterItShowsTheFatherAtHisArrival) {
    OpenView();
    ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }, 5), 0);
    ASSERT_TRUE(driver.tap("BtnBack"));
    ExpectBackAtTheMenu();
    ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }, 5), 0);

    OpenView();
    WaitForArrival(CharacterType::Father);
    // The second round must not inherit the first one's walk back, which left the side figure
    // showing and the bag hidden.
    EXPECT_TRUE(character().find("FatherIdle(Clone)")->gameObject().activeInHierarchy());
    EXPECT_FALSE(get("FatherSide").activeSelf());
    EXPECT_TRUE(get("Bag").activeSelf());
}

TEST_F(BackButtonTest, DuringTheFinishDelayItStillLeadsToTheMenu) {
    OpenView();
    PackAllNine();
    driver.seconds(0.5);
    ASSERT_TRUE(driver.tap("BtnBack"));
    ExpectBackAtTheMenu();
    // The finish was already pending when the button was pressed. Three more seconds show that it
    // does not open the next view over the menu afterwards.
    driver.seconds(3);
    EXPECT_EQ(find("WePutInTheCar(Clone)"), nullptr);
    EXPECT_TRUE(get("Main/MainMenu").activeInHierarchy());
}

}  // namespace
}  // namespace camp
