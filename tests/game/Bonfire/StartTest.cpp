#include <algorithm>
#include <cmath>

#include "BonfireFixture.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector3;
using BonfireStartTest = testing::BonfireTest;

// The crickets loop from the start on their own source; no music comes from the shell.
TEST_F(BonfireStartTest, TheCricketsLoopFromTheStartAndNoMusicComesFromTheShell) {
    BonfireController& v = MakeView();
    driver.frames(1);
    const engine::AudioSource& c = crickets();
    EXPECT_TRUE(c.isPlaying());
    EXPECT_TRUE(c.loop());
    EXPECT_EQ(c.clip().name(), "CricketSound");
    EXPECT_EQ(ClipsOf(std::string(kView) + "/Crickets", madeSounds),
              (std::vector<std::string>{"CricketSound"}));

    driver.seconds(3);
    const std::vector<engine::AudioClip>& tunes = shell().Clips;
    for (std::size_t i = madeSounds; i < driver.sounds().size(); ++i) {
        const std::string& clip = driver.sounds()[i].clip;
        EXPECT_EQ(std::find_if(tunes.begin(), tunes.end(), [&](const auto& t) { return t.name() == clip; }),
                  tunes.end())
            << clip << " on " << driver.sounds()[i].object;
    }
    EXPECT_TRUE(crickets().isPlaying());
    EXPECT_FALSE(v.Guitar->activeSelf());
}

TEST_F(BonfireStartTest, TheBordersGoToTheScreensEdgesAndTheSeatsAreFilled) {
    BonfireController& v = MakeView();
    const float leftY = v.LeftBorder->position().y;
    driver.frames(1);
    const float edge = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left);
    EXPECT_EQ(v.LeftBorder->position(), (Vector3{edge, leftY, 0}));
    EXPECT_EQ(v.RightBorder->position(), (Vector3{-edge, 0, 0}));
    const Vector3 seats[] = {
        {0, 0, 0},           {-1.33f, -0.45f, -2},    {-0.96f, 0.01f, 0},    {1.34f, -0.04f, -1},
        {1.53f, -0.58f, -2}, {-0.53f, -0.38f, -0.5f}, {-0.23f, 0.09f, 0.6f}, {0.3f, 0.04f, 0}};
    for (std::size_t i = 0; i < std::size(seats); ++i) {
        EXPECT_EQ(v.CharacterPositions[i], seats[i]) << i;
    }
}

// Half a second after the start the stones slide in at 2 a second; in the frame after they
// arrive "LeftTheStones" plays and the ring's outline shows and pulses by 0.02 a frame.
TEST_F(BonfireStartTest, TheStonesSlideInAfterHalfASecondAndTheRingsOutlinePulses) {
    BonfireController& v = MakeView();
    engine::Transform& rocks = *v.Rocks;
    const Vector3 start = rocks.position();
    // The view starts in the frame after it is made; 0.5 s is 30 frames from there.
    driver.frames(30);
    EXPECT_EQ(rocks.position(), start);
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(start, rocks.position()), 2.0f / 60, 1e-5);

    const Vector3 in{-0.15f, -0.45f, 0};
    ASSERT_GE(driver.runUntil([&] { return rocks.position() == in; }, 2), 0);
    const std::int64_t arrived = scene().frame();
    EXPECT_FALSE(v.StoneExampleDottedLine->gameObject().activeSelf());
    EXPECT_EQ(StartOf("LeftTheStones", madeSounds), -1);
    driver.frames(1);
    EXPECT_EQ(StartOf("LeftTheStones", madeSounds), arrived + 1);
    EXPECT_TRUE(v.StoneExampleDottedLine->gameObject().activeSelf());

    // Up by 0.02 a frame to 1, then down by as much to 0.
    engine::SpriteRenderer& line = *v.StoneExampleDottedLine;
    float alpha = line.color().a;
    EXPECT_NEAR(alpha, 0.02f, 1e-5);
    int rising = 1;
    while (alpha < 1 && rising < 100) {
        driver.frames(1);
        EXPECT_NEAR(line.color().a - alpha, 0.02f, 1e-5);
        alpha = line.color().a;
        ++rising;
    }
    // Fifty steps of 0.02 in floats land a hair below 1, so one more is taken.
    EXPECT_GE(alpha, 1);
    EXPECT_LE(alpha, 1.02f + 1e-5f);
    EXPECT_LE(rising, 51);
    driver.frames(1);
    EXPECT_NEAR(line.color().a, alpha - 0.02f, 1e-5);
    driver.frames(60);
    EXPECT_LT(line.color().a, 0.5f) << "on its way down";
}

}  // namespace
}  // namespace camp
