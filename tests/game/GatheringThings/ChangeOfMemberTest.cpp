#include "GatheringThingsFixture.h"

namespace camp {
namespace {

class ChangeOfMemberTest : public testing::GatheringThingsTest {
protected:
    void SetUp() override {
        OpenView();
        WaitForArrival(CharacterType::Father);
    }

    void PackFathersItems() {
        for (int i = 0; i < 3; ++i) {
            PackWanted();
        }
    }
};

TEST_F(ChangeOfMemberTest, TheFatherWalksOffAndTheMotherComesOutWhereHeLeft) {
    const auto& mothers = view().ItemsForFindMother;
    PackFathersItems();
    // At once the mother's first item is the one wanted.
    EXPECT_EQ(view().currentCharacter, CharacterType::Mother);
    EXPECT_EQ(view().currentItemIndex, 0);
    EXPECT_EQ(Wanted(), mothers[0]->name());
    EXPECT_FALSE(view().item->activeSelf());
    const float idleY = character().find("FatherIdle(Clone)")->position().y;

    // A second later the bag slides back and the father turns to walk off.
    const std::size_t mark = driver.sounds().size();
    driver.seconds(1);
    EXPECT_EQ(driver.clipsStarted(mark),
              (std::vector<std::string>{"BackpackPanelForItems", "CharacterStepsFather"}));
    EXPECT_FALSE(character().find("FatherIdle(Clone)")->gameObject().activeSelf());
    EXPECT_TRUE(get("FatherSide").activeSelf());
    EXPECT_EQ(get("FatherSide").transform().localScale(), engine::Vector3::one());

    // Off to the right at 1.5 per second, while the bag slides home.
    const engine::Vector3 from = character().position();
    driver.frames(20);
    EXPECT_NEAR(character().position().x - from.x, 0.5f, 1e-3);
    ASSERT_GE(
        driver.runUntil([&] { return get("Bag").transform().position() == view().BagStartPosition; }, 3), 0);

    // At x 2.5 he is out of sight, past the screen's right edge.
    ASSERT_GE(driver.runUntil([&] { return character().position().x == 2.5f; }, 10), 0);
    EXPECT_TRUE(OffScreen(*get("FatherSide").getComponent<engine::SpriteRenderer>()));

    // There his figures go and the mother's side figure stands there, facing left.
    ASSERT_GE(driver.runUntil([&] { return character().find("MotherSide(Clone)") != nullptr; }, 10), 0);
    EXPECT_EQ(character().position().x, 2.5f);
    const engine::Transform& mother = *character().find("MotherSide(Clone)");
    EXPECT_EQ(mother.localScale(), (engine::Vector3{-1, 1, 1}));
    EXPECT_EQ(mother.position(), (engine::Vector3{2.5f, idleY, character().position().z}));
    driver.frames(1);
    EXPECT_EQ(character().find("FatherIdle(Clone)"), nullptr);
    EXPECT_EQ(character().find("FatherSide"), nullptr);
    EXPECT_EQ(view().curIndexFamily, 1);

    const std::size_t walk = driver.sounds().size();
    WaitForArrival(CharacterType::Mother);
    EXPECT_EQ(driver.clipsStarted(walk).front(), "CharacterStepsMother");
    EXPECT_FALSE(mother.gameObject().activeSelf());
}

TEST_F(ChangeOfMemberTest, TheNextMembersFirstItemIsTakenWhileTheChangeRuns) {
    const auto& mothers = view().ItemsForFindMother;
    PackFathersItems();
    PackWanted();
    EXPECT_TRUE(mothers[0]->compareTag("Busy"));
    EXPECT_EQ(view().currentCharacter, CharacterType::Mother);
    EXPECT_EQ(view().currentItemIndex, 1);
    EXPECT_EQ(character().find("MotherIdle(Clone)"), nullptr) << "she has not arrived yet";

    // Her turn goes on from the second item; the cloud shows it when she arrives.
    WaitForArrival(CharacterType::Mother);
    const std::string second = mothers[1]->getComponent<engine::SpriteRenderer>()->sprite();
    EXPECT_EQ(Wanted(), mothers[1]->name());
    ASSERT_GE(driver.runUntil([&] { return icon().sprite() == second && icon().color().a > 0.9999f; }, 5), 0);
}

TEST_F(ChangeOfMemberTest, AMemberWhoseItemsArePackedBeforeSheArrivesStillMakesWayForTheNext) {
    PackFathersItems();
    for (int i = 0; i < 3; ++i) {
        PackWanted();
    }
    ASSERT_EQ(character().find("MotherIdle(Clone)"), nullptr) << "all three went in before she arrived";
    EXPECT_EQ(view().currentCharacter, CharacterType::Son);

    WaitForArrival(CharacterType::Son, 30);
    EXPECT_EQ(view().curIndexFamily, 2);
    EXPECT_EQ(character().find("MotherSide(Clone)"), nullptr);
    EXPECT_EQ(Wanted(), view().ItemsForFindSon[0]->name());
    EXPECT_TRUE(view().item->activeSelf());
}

}  // namespace
}  // namespace camp
