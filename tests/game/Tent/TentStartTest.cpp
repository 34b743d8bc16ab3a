/*
 * Opens the tent view on the running game and checks its first moments: the sounds it starts, the
 * hint finger, and the positions it sets or records. Three of the cases go through OpenView and
 * then step the driver by frames, reading live objects or the driver's sound log. The log is read
 * from an index noted earlier, so sounds from before that point do not count. The early tap case
 * opens the view by hand, because it must act before the half second is up.
 */
#include "TentFixture.h"
#include "engine/render/camera.h"

namespace camp {
namespace {

using engine::Vector3;
using TentStartTest = testing::TentTest;

TEST_F(TentStartTest, TheMusicPlaysAndHalfASecondLaterTheFingerPointsAtTheFoldedTent) {
    const TentController& v = OpenView();
    const auto music = ClipsOf(kMusic, madeSounds);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].rfind("BackgroundMusic_", 0), 0u) << music[0];
    EXPECT_TRUE(v.BackgroundSound->loop());

    // Stays at -1 until an entry for the music turns up. The search stops at the first one, so
    // later entries cannot move the mark.
    std::int64_t musicAt = -1;
    for (std::size_t i = madeSounds; i < driver.sounds().size(); ++i) {
        if (driver.sounds()[i].object == kMusic) {
            musicAt = driver.sounds()[i].frame;
            break;
        }
    }
    EXPECT_EQ(StartOf("SoundPrompts", madeSounds) - musicAt, 30) << "0.5 s at 60 fps";
    EXPECT_TRUE(isFingerShown());
    EXPECT_EQ(finger().position().xy(), (engine::Vector2{-0.511f, -0.205f}));
    EXPECT_EQ(ViewClips(madeSounds), std::vector<std::string>{"SoundPrompts"}) << "shown once only";
}

TEST_F(TentStartTest, TheFingerPulsesBetweenPointEightAndOneAtPointThreeASecond) {
    OpenView();
    // 0.3 a second is 0.005 a frame, so the 240 frames below cover 1.2 of scale: three rounds from
    // 0.8 up to 1 and back.
    const float step = 0.3f / 60;
    float least = 2;
    float most = 0;
    int grew = 0;
    int shrank = 0;
    Vector3 before = finger().localScale();
    for (int i = 0; i < 240; ++i) {
        driver.frames(1);
        const Vector3 now = finger().localScale();
        EXPECT_NEAR(std::abs(now.x - before.x), step, 1e-5) << "frame " << i;
        EXPECT_FLOAT_EQ(now.x, now.y);
        (now.x > before.x ? grew : shrank)++;
        least = std::min(least, now.x);
        most = std::max(most, now.x);
        before = now;
    }
    EXPECT_GT(grew, 30);
    EXPECT_GT(shrank, 30);
    // The scale may turn up to one step to either side of a limit, hence the slack of a step.
    EXPECT_NEAR(least, 0.8f, step + 1e-5);
    EXPECT_NEAR(most, 1.0f, step + 1e-5);
}

TEST_F(TentStartTest, ATapBeforeHalfASecondMeansTheStartFingerNeverShows) {
    shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
    ASSERT_GE(driver.runUntil([&] { return find(kMap) != nullptr; }), 0);
    WaitForTaps();
    shell().NextViewInstantiate(get(kMap), ViewsType::Tent);
    ASSERT_GE(driver.runUntil([&] { return find(kView) != nullptr; }), 0);
    const std::size_t since = driver.sounds().size();
    // Two frames are far short of the 30 after which the finger comes; the three seconds below run
    // well past them.
    driver.frames(2);
    // The shell still blocks taps while the screen clears, so the tap goes in as its message.
    engine::sendMessage(get(kView), "ClickOnTestSideView");
    driver.seconds(3);
    EXPECT_FALSE(isFingerShown());
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TentIsUnfolding"});
}

TEST_F(TentStartTest, TheBordersGoToTheScreensEdgesAndTheTopViewsStartIsRecorded) {
    const TentController& v = OpenView();
    const float left = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left);
    EXPECT_EQ(v.LeftBorder->position(), (Vector3{left, 0, 0}));
    EXPECT_EQ(v.RightBorder->position(), (Vector3{-left, 0, 0}));
    EXPECT_EQ(v.ItemPosZ, v.ItemController->transform().position().z);
    EXPECT_EQ(v.StartPanelInstrumentsPositin, v.PanelInstruments->position());
}

}  // namespace
}  // namespace camp
