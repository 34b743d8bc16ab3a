#include "MainMenuTest.h"

namespace camp {
namespace {

using PlayTest = testing::MainMenuTest;
using testing::kExit;
using testing::kPlay;
using testing::kRate;
using testing::kSite;

constexpr const char* kPlaySound = "ButtonToEnterTheGame";

TEST_F(PlayTest, PlaySlidesEveryButtonHomeAndStartsTheTripWhenPlayIsBack) {
    settle();
    driver.tap("BtnPlay");
    ASSERT_GE(driver.runUntil([&] { return starts(kPlaySound) == 1; }, 1), 0);

    const int framesHome =
        driver.runUntil([&] { return positionOf(kPlay) == menu().btnPlayStartPosition; }, 10);
    ASSERT_GT(framesHome, 0);
    // The slide back runs at 1.5 units per second.
    const float distance =
        engine::Vector3::distance(menu().btnPlayFinishPosition, menu().btnPlayStartPosition);
    EXPECT_NEAR(framesHome, distance / 1.5f * 60, 2);
    EXPECT_EQ(positionOf(kSite), menu().btnMarnStartPosition);
    EXPECT_EQ(positionOf(kRate), menu().btnRateStartPosition);
    EXPECT_EQ(positionOf(kExit), menu().btnExitStartPosition);
    EXPECT_EQ(fadeAlpha(), 0.0f);
    EXPECT_EQ(find("GatheringThings(Clone)"), nullptr);

    // The switch is asked for in the next frame; the screen darkens after its 0.5 s wait.
    EXPECT_EQ(driver.runUntil([&] { return fadeAlpha() > 0; }), 31);
    ASSERT_GE(driver.runUntil([&] { return find("GatheringThings(Clone)") != nullptr; }), 0);
    EXPECT_FALSE(get("Main/MainMenu").activeSelf());
}

TEST_F(PlayTest, APlaySoundIsCutHalfASecondAfterItStarts) {
    settle();
    const std::size_t mark = driver.sounds().size();
    menu().ClickBtnGoToGameAction();
    driver.frames(30);

    const auto window = driver.sounds().since(mark);
    std::vector<engine::SoundEvent> played(window.begin(), window.end());
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].kind, engine::SoundEvent::Kind::Start);
    EXPECT_EQ(played[0].clip, kPlaySound);
    EXPECT_EQ(played[1].kind, engine::SoundEvent::Kind::Stop);
    EXPECT_EQ(played[1].frame - played[0].frame, 30);
    EXPECT_TRUE(get("Main/MainMenu").getComponent<engine::AudioSource>()->clip().empty());
}

TEST_F(PlayTest, ASecondPressWhileTheButtonsSlideOutDoesNothing) {
    settle();
    driver.tap("BtnPlay");
    driver.seconds(0.3);
    driver.tap("BtnPlay");
    const engine::Vector3 before = positionOf(kPlay);
    driver.frames(12);

    EXPECT_EQ(starts(kPlaySound), 1);
    // Still on its way home at the same pace, 1.5 units per second.
    EXPECT_NEAR(before.y - positionOf(kPlay).y, 1.5f * 12 / 60, 1e-4f);
    ASSERT_GE(driver.runUntil([&] { return find("GatheringThings(Clone)") != nullptr; }), 0);
    driver.seconds(3);
    int views = 0;
    for (const engine::Transform* child : get("Main").transform().children()) {
        views += child->gameObject().name() == "GatheringThings(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(views, 1);
}

TEST_F(PlayTest, PlayDuringTheSlideInStopsTheSlideInsAtOnce) {
    driver.frames(14);  // Play rising, the site button two steps on its way, rate and exit not yet off
    const engine::Vector3 siteBefore = positionOf(kSite);
    ASSERT_NE(siteBefore, menu().btnMarnStartPosition);
    menu().ClickBtnGoToGameAction();

    for (int frame = 0; frame < 60; ++frame) {
        const float playY = positionOf(kPlay).y;
        const float siteY = positionOf(kSite).y;
        driver.frames(1);
        EXPECT_LE(positionOf(kPlay).y, playY);
        EXPECT_LE(positionOf(kSite).y, siteY);
        EXPECT_EQ(positionOf(kRate), menu().btnRateStartPosition);
        EXPECT_EQ(positionOf(kExit), menu().btnExitStartPosition);
    }
    ASSERT_GE(driver.runUntil([&] { return find("GatheringThings(Clone)") != nullptr; }), 0);
}

TEST_F(PlayTest, PlayAlreadyHomeStartsTheSwitchAtOnce) {
    // Before the first frame nothing has moved yet: the switch's 0.5 s wait begins right away.
    menu().ClickBtnGoToGameAction();
    EXPECT_EQ(driver.runUntil([&] { return fadeAlpha() > 0; }), 30);
}

}  // namespace
}  // namespace camp
