/*
 * Checks the two ways back to the map that bypass the ordinary switch. The quick return shows the
 * kept map object again, while the continue button discards the open views and builds a new map.
 * The tests open views through the shell, start the return and count frames to black and back to
 * clear. The last one checks that the setting which enables the continue button outlives the
 * driver that stored it.
 */
#include "Shell/ShellTest.h"

#include "engine/render/camera.h"
#include "game/Controllers/PlayerPrefsController.h"

namespace camp {
namespace {

using QuickReturnTest = testing::ShellTest;

TEST_F(QuickReturnTest, ReturnsToTheKeptMapAtOnceWithoutBlockerOrInterstitial) {
    open(ViewsType::Map);
    // Kept by reference through the switch: entering the tent from the map hides the map without
    // destroying it, and the return must activate this same object.
    engine::GameObject& map = get("Map(Clone)");
    shell().NextViewInstantiate(map, ViewsType::Tent);
    untilSwap();
    framesUntilClear();
    // Read only after the way in is finished, so that an interstitial shown by that switch is not
    // counted against the return.
    const int before = interstitials();
    auto* follow = map.getComponent<PlaceholderMapController>();
    const int followsBefore = follow->cameraFollowsStarted;

    placeholder("Tent(Clone)").BackToMap();
    EXPECT_TRUE(shell().isChangingLevel);
    EXPECT_NEAR(framesUntilBlack(), 77, 1);
    EXPECT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
    driver.frames(1);
    EXPECT_TRUE(map.activeSelf());
    EXPECT_EQ(follow->cameraFollowsStarted, followsBefore + 1);
    EXPECT_NEAR(framesUntilClear(), 77, 1);
    EXPECT_EQ(interstitials(), before);
    EXPECT_EQ(find("Tent(Clone)"), nullptr);
    EXPECT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
}

using ContinueTest = testing::ShellTest;

TEST_F(ContinueTest, IsInertUntilTheMapHasBeenReached) {
    open(ViewsType::RoadToTheCamp);
    shell().ClickBtnContinue();
    driver.frames(5);
    EXPECT_LT(fadeAlpha(), 0.001f);
    EXPECT_NE(find("RoadToTheCamp(Clone)"), nullptr);
}

TEST_F(ContinueTest, OverridesAnySwitchAndMakesAFreshMapAtItsTemplatesPlace) {
    // Stands for a map that has been reached before. Without it the click does nothing, as the
    // test above shows.
    PlayerPrefsController::SetEnambleView(true);
    open(ViewsType::RoadToTheCamp);
    engine::GameObject& kite = scene().createObject("TestKite", &get("Main").transform());
    GameCore::Kite = kite.transform();
    const int before = interstitials();

    // Even while a switch darkens the screen.
    placeholder("RoadToTheCamp(Clone)").GoTo(ViewsType::RepairMotor);
    framesUntilDarkening();
    // Lets the darkening get part of the way, so that the continue fade starts from a colour
    // between clear and black.
    driver.frames(10);
    const float alpha = fadeAlpha();
    shell().ClickBtnContinue();
    EXPECT_TRUE(shell().isChangingLevel);
    const int dark = framesUntilBlack();
    EXPECT_LT(dark, 91);  // started from the current colour
    driver.frames(1);
    driver.frames(1);  // destroys land at the end of the frame
    EXPECT_GT(alpha, 0.0f);
    EXPECT_EQ(find("RoadToTheCamp(Clone)"), nullptr);
    EXPECT_EQ(find("RepairMotor(Clone)"), nullptr);
    EXPECT_FALSE(GameCore::Kite);
    // MainMenu and Particles, which the scene loads with, and the new map. The kite and the road
    // view must be gone from under Main.
    ASSERT_EQ(childrenOfMain(), 3);
    engine::GameObject& map = get("Main/Map(Clone)");
    EXPECT_EQ(map.transform().localPosition(), (engine::Vector3{8.93f, 0, 0}));
    EXPECT_EQ(map.getComponent<PlaceholderMapController>()->cameraFollowsStarted, 0);
    EXPECT_EQ(interstitials(), before + 1);
    EXPECT_FALSE(get("BtnContinue").activeSelf());
}

TEST_F(ContinueTest, FadesInAboutNinetyOneFramesAndBackInAboutThreeHundredSeventyEight) {
    PlayerPrefsController::SetEnambleView(true);
    open(ViewsType::WePutInTheCar);
    shell().ClickBtnContinue();
    EXPECT_NEAR(1 + framesUntilBlack(), 91, 1);
    driver.frames(1);
    const int colliderOff = framesUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); });
    EXPECT_NEAR(colliderOff, 53, 1);
    // The second count starts where the first one stopped, so their sum is the whole fade back:
    // about 53 frames with the collider on and 325 more until clear.
    EXPECT_NEAR(colliderOff + framesUntilClear(), 378, 1);
}

TEST(StoredSetting, SurvivesARestartOfTheGameInTheSameLocation) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("camptrip-restart-" + std::to_string(::getpid()));
    // A directory left behind by an earlier process with the same id could already hold the
    // setting and make the test pass for the wrong reason.
    std::filesystem::remove_all(dir);
    {
        // This driver lives only to the end of the block. It is gone before the second one opens
        // the directory, so the value read there has to come from storage.
        engine::testing::DriverOptions options;
        options.settingsDirectory = dir;
        engine::testing::Driver driver(options);
        RegisterGame(driver.scene());
        driver.loadScene(kMainSceneIndex);
        PlayerPrefsController::SetEnambleView(true);
    }
    engine::testing::DriverOptions options;
    options.settingsDirectory = dir;
    engine::testing::Driver driver(options);
    EXPECT_TRUE(PlayerPrefsController::GetEnambleView());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace camp
