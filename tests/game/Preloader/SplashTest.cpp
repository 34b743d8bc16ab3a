// The logo splash at 50 fps on a 1080 x 1920 screen: the canvas the orientation picks, the
// three fades step by step, the main scene loaded at the end of frame 162, and the plugin's
// start report making the extras service whenever it comes.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/recording_os.h"
#include "engine/render/ui_image.h"
#include "engine/testing/driver.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"
#include "game/Scenes/SplashScene.h"
#include "game/Services/Extra/MarnExtra.h"
#include "game/Services/Preloader/MarnPreloader.h"
#include "support/AdsPlugin.h"
#include "support/ExtrasPlugin.h"

namespace camp {
namespace {

using Marn::Preloader::MarnPreloader;
using testing::AdsRequestCount;

// Frame 162 is the one whose end loads the main scene: 63 steps in, 57 out, 42 of the
// background, and the frame after.
constexpr int kLoadFrame = 162;

// GoogleTest builds a new fixture, and so a new driver and scene, for each test, but the game's
// statics outlive it; they are therefore reset at both ends.
class SplashTest : public ::testing::Test {
public:
    // The body runs before driver is destroyed, so the statics are cleared while the scene still
    // exists.
    ~SplashTest() override { ResetGameStatics(); }

protected:
    SplashTest() : driver(options()) {
        ResetGameStatics();
        RegisterGame(driver.scene());
        // The start report at the next frame's drain, as in the game's other tests.
        Marn::Ads::Platforms::Android::AnswerStartingWith(fake(), engine::ReactionTiming::AtOnce);
    }
    // At 50 frames a second one frame is 0.02 s, the step behind the fade numbers in these tests.
    static engine::testing::DriverOptions options() {
        engine::testing::DriverOptions o;
        o.fps = 50;
        o.screenWidth = 1080;
        o.screenHeight = 1920;
        return o;
    }

    // Loads the splash without running a frame: its objects can be looked up at once, but the
    // first fade step comes with the next frame.
    void start() { driver.loadScene(kSplashSceneIndex); }
    engine::UiImage& image(std::string_view path) {
        return *driver.get(path).getComponent<engine::UiImage>();
    }
    engine::RecordingOs& os() { return *driver.scene().platform().recordingOs(); }
    engine::FakePlugin& fake() { return driver.scene().platform().plugin(); }
    bool logged(std::string_view text) const {
        for (const auto& line : driver.logs()) {
            if (line.text == text) {
                return true;
            }
        }
        return false;
    }
    // Frames until the main scene is in; the number of the frame that loaded it.
    int runToTheMainScene() {
        // Counted from 0, so a result of 162 means that 163 frames were run. After 1000 frames
        // without the main scene the answer is -1, which the callers' checks turn into a failure.
        for (int frame = 0; frame < 1000; ++frame) {
            driver.frames(1);
            if (driver.scene().sceneIndex() == kMainSceneIndex) {
                return frame;
            }
        }
        return -1;
    }

    engine::testing::Driver driver;
};

TEST_F(SplashTest, FadesTheLogoInAndOutThenTheBackgroundThenLoadsTheMainScene) {
    start();
    engine::UiImage& logo = image("CanvasPort/Logo");
    engine::UiImage& fon = image("CanvasPort/Fon");
    driver.frames(1);
    // One frame at 0.8 a second: 0.8 * 0.02 = 0.016.
    EXPECT_NEAR(logo.color().a, 0.016f, 1e-6f);
    EXPECT_EQ(logo.color().r, 1.0f);
    EXPECT_EQ(fon.color().a, 1.0f);

    // Starts at 1 because the frame above already took the first step up; the loop adds the other
    // 62.
    int logoUp = 1;
    int logoDown = 0;
    int fonDown = 0;
    float peak = 0;
    float lastLogo = logo.color().a;
    float lastFon = fon.color().a;
    // Frames 1 to 161. The comparisons are strict, so a frame in which an alpha stands still adds
    // nothing to its counts. The three expected counts add up to 63 + 57 + 42 = 162, one for frame
    // 0 and one for each pass.
    for (int frame = 1; frame < kLoadFrame; ++frame) {
        driver.frames(1);
        const float a = logo.color().a;
        logoUp += a > lastLogo ? 1 : 0;
        logoDown += a < lastLogo ? 1 : 0;
        fonDown += fon.color().a < lastFon ? 1 : 0;
        peak = std::max(peak, a);
        lastLogo = a;
        lastFon = fon.color().a;
        // Has to stop the test at once: when the main scene is in, logo and fon refer to images
        // that are gone.
        ASSERT_EQ(driver.scene().sceneIndex(), kSplashSceneIndex) << "frame " << frame;
    }
    // 62 steps reach 0.992, still under 1, so a 63rd follows and gives 1.008.
    EXPECT_EQ(logoUp, 63);
    EXPECT_NEAR(peak, 1.008f, 1e-4f);  // stored as computed: one step over
    // From 1.008 at about 0.0178 a frame, 56 steps leave 0.0112 and the 57th goes below zero to
    // -0.0066.
    EXPECT_EQ(logoDown, 57);
    EXPECT_NEAR(logo.color().a, -0.0066f, 1e-4f);
    // 1 - 42 * 0.024 = -0.008; after 41 steps 0.016 is still left.
    EXPECT_EQ(fonDown, 42);
    EXPECT_NEAR(fon.color().a, -0.008f, 1e-4f);

    driver.frames(1);  // frame 162: the load at its end
    EXPECT_EQ(driver.scene().sceneIndex(), kMainSceneIndex);
    EXPECT_NE(driver.find("Main/MainMenu"), nullptr);
    EXPECT_EQ(driver.find("CanvasPort"), nullptr);
    EXPECT_NE(driver.find("_MarnAds"), nullptr) << "the ads service survives the load";
    EXPECT_EQ(MarnPreloader::mc_this, nullptr);
}

struct OrientationCase {
    engine::ScreenOrientation orientation;
    bool portraitShown;
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the name of a failing case
    // instead of its raw bytes.
    friend void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }
};

class SplashOrientationTest : public SplashTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(SplashOrientationTest, OnlyUprightPortraitShowsThePortraitCanvas) {
    const OrientationCase& c = GetParam();
    // Set before start(), so that it is in force when the splash picks its canvas.
    driver.scene().screen().setOrientation(c.orientation);
    start();
    driver.frames(1);

    const char* shown = c.portraitShown ? "CanvasPort" : "CanvasLand";
    const char* hidden = c.portraitShown ? "CanvasLand" : "CanvasPort";
    EXPECT_TRUE(driver.get(shown).activeSelf());
    EXPECT_FALSE(driver.get(hidden).activeSelf());
    EXPECT_NEAR(image(std::string(shown) + "/Logo").color().a, 0.016f, 1e-6f) << "the shown canvas fades";
    EXPECT_EQ(image(std::string(hidden) + "/Logo").color().a, 1.0f) << "the hidden one is left alone";
}

// AutoRotation and Unknown, like upside-down portrait, get the landscape canvas; portrait is not
// the fallback.
INSTANTIATE_TEST_SUITE_P(
    Splash, SplashOrientationTest,
    ::testing::Values(OrientationCase{engine::ScreenOrientation::Portrait, true, "Portrait"},
                      OrientationCase{engine::ScreenOrientation::PortraitUpsideDown, false,
                                      "PortraitUpsideDown"},
                      OrientationCase{engine::ScreenOrientation::LandscapeLeft, false, "LandscapeLeft"},
                      OrientationCase{engine::ScreenOrientation::LandscapeRight, false, "LandscapeRight"},
                      OrientationCase{engine::ScreenOrientation::AutoRotation, false, "AutoRotation"},
                      OrientationCase{engine::ScreenOrientation::Unknown, false, "Unknown"}));

TEST_F(SplashTest, WithoutTheStartReportTheMainSceneStillLoadsAndThereIsNoExtrasService) {
    // Has to come before start(), which leads to the request; it takes the place of the at-once
    // answer set up by the fixture.
    testing::StartReportWhenFired(driver.scene());  // and never fired
    start();
    EXPECT_EQ(runToTheMainScene(), kLoadFrame);
    driver.seconds(2);

    EXPECT_EQ(Marn::Extra::MarnExtra::getInstance(), nullptr);
    EXPECT_EQ(driver.find("_MarnExtra"), nullptr);
    EXPECT_EQ(os().count("setThreadLocale"), 0);
    // The request did go out, so the missing service is due to the missing answer.
    EXPECT_EQ(AdsRequestCount(fake(), "Starting"), 1);
}

TEST_F(SplashTest, AStartReportAfterTheMainSceneLoadedMakesTheExtrasServiceAndSetsTheLocale) {
    testing::StartReportWhenFired(driver.scene());
    start();
    ASSERT_EQ(runToTheMainScene(), kLoadFrame);
    driver.frames(9);
    EXPECT_EQ(Marn::Extra::MarnExtra::getInstance(), nullptr);
    EXPECT_FALSE(logged("Create _MarnExtra ..."));

    EXPECT_EQ(fake().count(testing::kMarnExtraClass, engine::kConstructorName), 0u);

    // One report was waiting; the frame run next gives the game its chance to receive it.
    ASSERT_EQ(fake().fire(), 1u);  // the plugin reports ten frames after the load
    driver.frames(1);
    Marn::Extra::Platforms::IMarnExtra* made = Marn::Extra::MarnExtra::getInstance();
    EXPECT_NE(made, nullptr);
    EXPECT_TRUE(logged("Create _MarnExtra ..."));
    const auto constructed = fake().entries(testing::kMarnExtraClass, engine::kConstructorName);
    ASSERT_EQ(constructed.size(), 1u);
    EXPECT_EQ(constructed[0].arguments,
              (std::vector<engine::Value>{fake().activity(), testing::ExtrasProxy(fake())}));
    EXPECT_EQ(testing::ExtrasProxy(fake()).className(), Marn::Extra::Common::Utils::IOnClient);
    EXPECT_FALSE(Marn::Extra::MarnExtra::Init());
    EXPECT_EQ(Marn::Extra::MarnExtra::getInstance(), made);
    EXPECT_EQ(os().requests().back(), (engine::OsRequest{"setThreadLocale", "en-GB"}));
    EXPECT_EQ(os().count("setThreadLocale"), 1);
}

TEST_F(SplashTest, TheSplashRunAgainAsksForNoSecondStart) {
    start();
    ASSERT_EQ(runToTheMainScene(), kLoadFrame);
    ASSERT_EQ(AdsRequestCount(fake(), "Starting"), 1);

    // Same driver and statics as in the first run, so the ads service made then is still there.
    driver.loadScene(kSplashSceneIndex);
    EXPECT_EQ(MarnPreloader::mc_this, nullptr) << "set when the splash starts, not before";
    driver.frames(1);
    EXPECT_NE(MarnPreloader::mc_this, nullptr);
    // Frame 0 of this run is already behind, so the count would be one short of kLoadFrame;
    // arrival is what is checked.
    EXPECT_GE(runToTheMainScene(), 0);

    EXPECT_EQ(fake().count(testing::kMarnAdsClass, engine::kConstructorName), 1u)
        << "one service, one client";
    EXPECT_EQ(AdsRequestCount(fake(), "Starting"), 1);
    EXPECT_EQ(os().count("setThreadLocale"), 1) << "the one report came once";
}

}  // namespace
}  // namespace camp
