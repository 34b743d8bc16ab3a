#include "GatheringThingsFixture.h"

namespace camp {
namespace {

class CloudTest : public testing::GatheringThingsTest {
protected:
    explicit CloudTest(engine::testing::DriverOptions options = {})
        : GatheringThingsTest(std::move(options)) {}

    std::string SpriteOf(const engine::Ref<engine::GameObject>& item) {
        return item->getComponent<engine::SpriteRenderer>()->sprite();
    }

    // Runs until the cloud and its icon are fully shown; false when they never are.
    bool CloudShown(double maxSeconds) {
        return driver.runUntil(
                   [&] { return cloudSprite().color().a > 0.9999f && icon().color().a > 0.9999f; },
                   maxSeconds) >= 0;
    }
};

TEST_F(CloudTest, ShowsTheWantedItemAtItsTableSizeAndChangesItAfterEachDrop) {
    OpenView();
    EXPECT_EQ(cloudSprite().color().a, 0.0f);
    EXPECT_FALSE(view().item->activeSelf());
    WaitForArrival(CharacterType::Father);
    ASSERT_TRUE(CloudShown(5));
    const auto& fathers = view().ItemsForFindFather;
    EXPECT_EQ(icon().sprite(), SpriteOf(fathers[0]));

    PackWanted();
    // The icon fades out first, then the cloud; the new sprite comes in once both are clear.
    driver.frames(30);
    EXPECT_LT(icon().color().a, 0.01f);
    EXPECT_EQ(icon().sprite(), SpriteOf(fathers[0]));
    ASSERT_TRUE(CloudShown(5));
    EXPECT_EQ(icon().sprite(), SpriteOf(fathers[1]));
    EXPECT_EQ(view().TargetSprite, SpriteOf(fathers[1]));
}

TEST_F(CloudTest, AMemberArrivingDuringAChangeOfIconSeesTheItemWantedNow) {
    OpenView();
    WaitForArrival(CharacterType::Father);
    for (int i = 0; i < 4; ++i) {
        PackWanted();
    }
    // The mother's second item goes in shortly before she arrives, while the cloud fades out
    // for its change of icon: she walks in from x 2.5 a second after the father left.
    ASSERT_GE(driver.runUntil([&] { return character().find("MotherSide(Clone)") != nullptr; }, 20), 0);
    PackWanted();
    ASSERT_EQ(character().find("MotherIdle(Clone)"), nullptr) << "in before she arrived";
    ASSERT_GT(cloudSprite().color().a, 0.5f) << "the change of icon is under way";
    WaitForArrival(CharacterType::Mother);
    ASSERT_TRUE(CloudShown(5));
    EXPECT_EQ(icon().sprite(), SpriteOf(view().ItemsForFindMother[2]));
}

class CloudAtThirtyFramesTest : public CloudTest {
protected:
    CloudAtThirtyFramesTest() : CloudTest(ThirtyFrames()) {}

    static engine::testing::DriverOptions ThirtyFrames() {
        engine::testing::DriverOptions options;
        options.fps = 30;
        return options;
    }
};

// The fades step per frame, so at a low frame rate a quick child drops the next item while the
// cloud is still coming back.
TEST_F(CloudAtThirtyFramesTest, QuickDropsStillEndWithTheCloudShowingTheItemWantedNow) {
    OpenView();
    WaitForArrival(CharacterType::Father);
    ASSERT_TRUE(CloudShown(5));
    PackWanted();
    driver.seconds(0.3);
    PackWanted();
    const std::string third = SpriteOf(view().ItemsForFindFather[2]);
    ASSERT_TRUE(CloudShown(10));
    EXPECT_EQ(icon().sprite(), third);
    EXPECT_EQ(view().TargetSprite, third);
}

}  // namespace
}  // namespace camp
