/*
 * Tests smaller services around the view switches: random particle positions and clips, a real tap
 * on the continue button, the stretch to the screen's width and the handling of a zero screen
 * size. The random ones are drawn many times, because a single draw would prove little.
 */
#include "Shell/ShellTest.h"

#include <set>

#include "engine/render/camera.h"
#include "game/Controllers/PlayerPrefsController.h"
#include "game/Controllers/WidthAuto.h"

namespace camp {
namespace {

using ShellHelpersTest = testing::ShellTest;

TEST_F(ShellHelpersTest, ParticlesLandOnScreenBetweenTheGivenBoundsInEitherOrder) {
    scene().mainCamera()->transform().setPosition({3, 0, -10});
    const float s = 5;
    const float a = 1920.0f / 1080.0f;
    for (int i = 0; i < 200; ++i) {
        const engine::Vector2 p = shell().GetRandomPositionForParticle();
        ASSERT_LE(p.y, s - 0.1f);
        ASSERT_GE(p.y, 0.1f - 0.3f * s);
        ASSERT_GE(p.x, 3 - s * a + 0.2f);
        ASSERT_LE(p.x, 3 + s * a - 0.2f);
    }
}

TEST_F(ShellHelpersTest, RandomClipsComeFromTheirOwnListsOnly) {
    std::set<std::string> music;
    std::set<std::string> magic;
    // Enough draws that missing a clip is very unlikely while the lists are short. Comparing set
    // sizes also relies on the clip names within a list being distinct.
    for (int i = 0; i < 100; ++i) {
        music.insert(shell().GetRandomAudioClip().name());
        magic.insert(shell().GetRandomMagicAudioClip().name());
    }
    EXPECT_EQ(music.size(), shell().Clips.size());
    EXPECT_EQ(magic.size(), shell().MagicClips.size());
    EXPECT_EQ(music.count(shell().MagicClips[0].name()), 0u);
}

TEST_F(ShellHelpersTest, TheContinueButtonIsTappedLikeAnyButton) {
    PlayerPrefsController::SetEnambleView(true);
    open(ViewsType::GatheringThings);
    ASSERT_TRUE(get("BtnContinue").activeInHierarchy());
    ASSERT_TRUE(driver.tap("BtnContinue"));
    untilSwap();
    driver.frames(1);
    EXPECT_NE(find("Main/Map(Clone)"), nullptr);
    EXPECT_EQ(find("GatheringThings(Clone)"), nullptr);
    EXPECT_FALSE(get("BtnContinue").activeSelf());
}

TEST_F(ShellHelpersTest, WidthAutoStretchesByTheAspectOverOnePointSevenSevenSevenSevenEight) {
    scene().screen().setSize(2400, 1080);
    engine::GameObject& o = scene().createObject("Wide");
    o.transform().setLocalScale({1, 2, 3});
    o.addComponent<WidthAuto>();
    driver.frames(1);
    // 2400 / 1080 = 2.2222, and divided by 1.77778 that is 1.25, so x grows from 1 to 1.25 while y
    // and z stay as set.
    EXPECT_NEAR(o.transform().localScale().x, (2400.0f / 1080.0f) / 1.77778f, 1e-6);
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 2);
    EXPECT_FLOAT_EQ(o.transform().localScale().z, 3);
}

TEST_F(ShellHelpersTest, AZeroScreenSizeKeepsTheLastOne) {
    scene().screen().setSize(0, 0);
    // The size from before the call stays in force, so an aspect worked out from it never divides
    // by zero.
    EXPECT_EQ(scene().screen().width(), 1920);
    EXPECT_EQ(scene().screen().height(), 1080);
}

}  // namespace
}  // namespace camp
