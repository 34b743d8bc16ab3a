#include <cmath>

#include "BonfireFixture.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using BonfireLightingTest = testing::BonfireTest;

// The lit match let go over the wood flies at 2 a second to 0.1 below the fire, turning a
// degree a frame and shrinking to 0.3 at 2 a second; once it is that small the fire shows and
// crackles, the match hides, the box leaves 2 more at 1 and hides, and the main character
// walks up, mirrored, at 2 a second without footsteps and sits where the walk ends.
TEST_F(BonfireLightingTest, TheLitMatchOnTheWoodLightsTheFireAndTheMainCharacterComes) {
    BonfireController& v = OpenView();
    PlaceAllStones();
    PlaceAllLogs();
    WaitForFingerHint();
    Swipe({0.6f, 0});
    WaitForLitMatch();
    engine::Transform& m = match();
    const Vector3 fire = v.Fire->transform().position();
    DropAt("Match", kFirePlace + Vector2{-0.1f, 0.02f});
    EXPECT_FALSE(carried().isCanTriggrered);
    const Vector3 landing{fire.x, fire.y - 0.1f, m.position().z};

    // Frame by frame until it has shrunk; a frame's turn and shrink come in the same frame.
    float angle = m.rotation().zDegrees();
    Vector3 scale = m.localScale();
    int frames = 0;
    while (m.localScale() != Vector3{0.3f, 0.3f, 0.3f} && frames < 100) {
        driver.frames(1);
        ++frames;
        EXPECT_NEAR(std::remainder(m.rotation().zDegrees() - angle, 360.0f), 1, 1e-3) << frames;
        angle = m.rotation().zDegrees();
        if (m.localScale() != Vector3{0.3f, 0.3f, 0.3f}) {
            EXPECT_NEAR(Vector3::distance(scale, m.localScale()), 2.0f / 60, 1e-5);
        }
        scale = m.localScale();
        EXPECT_FALSE(v.Fire->activeSelf());
    }
    EXPECT_EQ(m.position().xy(), landing.xy()) << "it got there before it had shrunk";
    EXPECT_TRUE(m.gameObject().activeSelf());

    engine::Transform& box = *v.Mathces;
    const Vector3 boxAt = box.position();
    const BonfireController::CharacerModel first = v.Characters.front();
    const std::size_t since = driver.sounds().size();
    driver.frames(1);
    EXPECT_TRUE(v.Fire->activeSelf());
    EXPECT_TRUE(v.BonFire->isPlaying());
    EXPECT_TRUE(v.BonFire->loop());
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_FALSE(first.Character->gameObject().activeSelf());
    EXPECT_TRUE(first.CharacterSide->gameObject().activeSelf());
    EXPECT_EQ(first.CharacterSide->localScale(), (Vector3{-1, 1, 1}));
    EXPECT_NEAR(Vector3::distance(boxAt, box.position()), 1.0f / 60, 1e-5);

    const Vector3 seat{0.604f, -0.316f, -5};
    EXPECT_GT(FollowMotion(*first.CharacterSide, seat, 2), 0);
    driver.frames(1);
    EXPECT_FALSE(first.CharacterSide->gameObject().activeSelf());
    EXPECT_TRUE(first.Character->gameObject().activeSelf());
    EXPECT_EQ(first.Character->position(), seat);
    EXPECT_TRUE(ClipsOf(first.CharacterSide->gameObject().path(), since).empty()) << "no footsteps";

    ASSERT_GE(driver.runUntil([&] { return !box.gameObject().activeSelf(); }, 3), 0);
    EXPECT_EQ(box.position(), (boxAt - Vector3{2, 0, 0}));
    driver.seconds(10);
    EXPECT_TRUE(v.BonFire->isPlaying()) << "the fire burns on";
}

// The match let go away from the wood flies back at 2 a second to the press point.
TEST_F(BonfireLightingTest, TheLitMatchLetGoAwayFromTheWoodFliesBack) {
    PlayToTheLitMatch();
    DropAt("Match", {-0.3f, 0.5f});
    const Vector3 home = carried().startPos;
    EXPECT_FALSE(carried().isCanMoved);
    EXPECT_GT(FollowMotion(match(), {home.x, home.y, -3}, 2), 0);
    driver.frames(1);
    EXPECT_EQ(match().position(), home);
    EXPECT_TRUE(carried().isCanMoved);
    EXPECT_TRUE(carried().isCanTriggrered);
    EXPECT_FALSE(view().Fire->activeSelf());
}

// Once on the wood the match is the view's: taps on it as it flies light nothing twice, so one
// guitar comes at 1 a second and one stream of notes runs, a note every 0.75 s.
TEST_F(BonfireLightingTest, TapsOnTheMatchFlyingIntoTheFireLightItOnce) {
    BonfireController& v = OpenView();
    PlaceAllStones();
    PlaceAllLogs();
    WaitForFingerHint();
    Swipe({0.6f, 0});
    WaitForLitMatch();
    DropAt("Match", kFirePlace);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.tap(match().position().xy()));
        driver.frames(2);
    }
    ASSERT_GE(driver.runUntil([&] { return v.Guitar->activeSelf(); }, 4), 0);
    EXPECT_GT(FollowMotion(v.Guitar->transform(), {1.04f, -0.243f, -7}, 1), 0);
    WaitForGuitar();
    driver.frames(1);
    EXPECT_EQ(get(kView).transform().find("Notes")->childCount(), 1);
    driver.seconds(0.75);
    EXPECT_EQ(get(kView).transform().find("Notes")->childCount(), 2);
}

// 1.5 s after the fire lights the guitar comes in at 1 a second; in the frame after it
// arrives the crickets stop, and the strip fades in 0.09 every 0.1 s; then the guitar loops
// "1_PIANO", "BtnNext" shows and the first note is made.
TEST_F(BonfireLightingTest, TheGuitarComesAndTheCricketsFallSilent) {
    BonfireController& v = OpenView();
    PlaceAllStones();
    PlaceAllLogs();
    WaitForFingerHint();
    Swipe({0.6f, 0});
    WaitForLitMatch();
    LightTheFire();
    const std::int64_t lit = scene().frame();
    engine::Transform& guitarAt = v.Guitar->transform();
    const Vector3 start = guitarAt.position();
    ASSERT_GE(driver.runUntil([&] { return v.Guitar->activeSelf(); }, 3), 0);
    EXPECT_EQ(scene().frame() - lit, 90);
    EXPECT_NEAR(Vector3::distance(start, guitarAt.position()), 1.0f / 60, 1e-5);
    EXPECT_GT(FollowMotion(guitarAt, {1.04f, -0.243f, -7}, 1), 0);
    EXPECT_TRUE(crickets().isPlaying());

    driver.frames(1);
    EXPECT_FALSE(crickets().isEnabled());
    EXPECT_FALSE(crickets().isPlaying());
    EXPECT_NEAR(v.Strip->color().a, 0.09f, 1e-5);
    for (int step = 2; step <= 12; ++step) {
        driver.frames(5);
        EXPECT_NEAR(v.Strip->color().a, 0.09f * static_cast<float>(step - 1), 1e-4) << step;
        driver.frames(1);
        EXPECT_NEAR(v.Strip->color().a, 0.09f * static_cast<float>(step), 1e-4) << step;
    }
    EXPECT_FALSE(v.BtnNext->activeSelf());
    const std::string guitarPath = v.Guitar->path();
    EXPECT_EQ(StartOf("1_PIANO", 0, guitarPath), -1);
    driver.frames(6);
    EXPECT_TRUE(v.BtnNext->activeSelf());
    const auto* tune = v.Guitar->getComponent<engine::AudioSource>();
    EXPECT_TRUE(tune->isPlaying());
    EXPECT_TRUE(tune->loop());
    EXPECT_EQ(tune->clip().name(), "1_PIANO");
    EXPECT_EQ(get(kView).transform().find("Notes")->childCount(), 1);
}

}  // namespace
}  // namespace camp
