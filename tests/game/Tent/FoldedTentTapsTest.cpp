#include "TentFixture.h"

namespace camp {
namespace {

using TentTapsTest = testing::TentTest;

TEST_F(TentTapsTest, TwoTapsUnfoldTheTentAndHideTheFinger) {
    const TentController& v = OpenView();
    const std::size_t since = driver.sounds().size();
    TapTent();
    EXPECT_EQ(TentSprite(), v.SpritesTentSideView[0]);
    EXPECT_TRUE(isFingerShown()) << "the first tap leaves the finger";
    TapTent();
    EXPECT_EQ(TentSprite(), v.SpritesTentSideView[1]);
    EXPECT_FALSE(isFingerShown());
    EXPECT_FALSE(v.isCanCliceckedTent);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TentIsUnfolding", "TentIsUnfolding"}));
    EXPECT_EQ(get(std::string(kFoldedTent)).transform().localScale(), engine::Vector3::one());
}

// A clip the view lacks leaves its source without a clip: nothing is heard, not even the last.
TEST_F(TentTapsTest, AClipTheViewLacksLeavesItsSourceSilent) {
    TentController& v = OpenView();
    std::erase_if(v.AudioClips, [](const engine::AudioClip& c) { return c.name() == "TentIsUnfolding"; });
    const std::size_t since = driver.sounds().size();
    TapTent();
    const auto* source = get(kView).getComponent<engine::AudioSource>();
    EXPECT_TRUE(source->clip().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{});
    EXPECT_EQ(v.countClickedTentSideView, 1) << "the tap itself is taken";
}

// From the second tap until the side view comes back, taps on the tent do nothing: while the
// top view opens (the tent is still there) and while it is up (the tent is hidden).
TEST_F(TentTapsTest, TapsBetweenTheSecondAndTheReturnOfTheSideViewDoNothing) {
    const TentController& v = OpenView();
    TapTent();
    TapTent();
    std::size_t since = driver.sounds().size();
    for (int i = 0; i < 3; ++i) {
        TapTent();
        driver.frames(2);
    }
    EXPECT_EQ(v.countClickedTentSideView, 2);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{});
    EXPECT_EQ(TentSprite(), v.SpritesTentSideView[1]);

    ASSERT_GE(driver.runUntil([&] { return v.TopView->activeSelf(); }, 1), 0);
    since = driver.sounds().size();
    engine::sendMessage(get(kView), "ClickOnTestSideView");
    EXPECT_EQ(v.countClickedTentSideView, 2);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{});
}

TEST_F(TentTapsTest, TheTopViewOpensHalfASecondAfterTheSecondTapAndThePanelAFrameLater) {
    const TentController& v = OpenView();
    TapTent();
    const std::size_t since = driver.sounds().size();
    TapTent();
    const std::int64_t second = StartOf("TentIsUnfolding", since);
    ASSERT_GE(driver.runUntil([&] { return v.TopView->activeSelf(); }, 1), 0);
    EXPECT_FALSE(v.SideView->activeSelf());
    EXPECT_EQ(scene().frame() - second, 30) << "0.5 s at 60 fps";
    EXPECT_EQ(StartOf("RodePanelForItems", since), -1);
    driver.frames(1);
    EXPECT_EQ(StartOf("RodePanelForItems", since) - second, 31);
}

// The sixth tap lands during the family's walk: it is taken like the others, with a sound that
// replaces the sparkle, but there is no sixth sprite, so the tent stays as it is.
TEST_F(TentTapsTest, ASixthTapDuringTheWalkSoundsAndCountsButKeepsTheSprite) {
    const TentController& v = OpenView();
    PlayToTheSideViewAgain();
    for (int i = 0; i < 3; ++i) {
        TapTent();
    }
    ASSERT_EQ(v.countClickedTentSideView, 5);
    const std::string pitched = TentSprite();
    EXPECT_EQ(pitched, v.SpritesTentSideView[4]);
    driver.seconds(0.7);
    ASSERT_TRUE(v.Characters[0].Side->activeSelf()) << "the walk is on";

    std::size_t since = driver.sounds().size();
    TapTent();
    EXPECT_EQ(v.countClickedTentSideView, 6);
    EXPECT_EQ(TentSprite(), pitched);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TentStraightens"});

    since = driver.sounds().size();
    TapTent();
    TapTent();
    EXPECT_EQ(v.countClickedTentSideView, 6);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{});
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0) << "the view still ends";
    EXPECT_TRUE(get(kMap).activeSelf());
}

}  // namespace
}  // namespace camp
