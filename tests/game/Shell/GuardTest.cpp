#include "Shell/ShellTest.h"

#include "engine/audio/audio_source.h"

namespace camp {
namespace {

using GuardTest = testing::ShellTest;

TEST_F(GuardTest, ASecondRequestWithinTheWaitRestartsTheSwitch) {
    shell().NextViewInstantiate(menu(), ViewsType::GatheringThings);
    driver.frames(18);  // 0.3 s
    shell().NextViewInstantiate(menu(), ViewsType::Tent);
    EXPECT_EQ(framesUntilDarkening(), 30);
    untilSwap();
    EXPECT_NE(find("Tent(Clone)"), nullptr);
    EXPECT_EQ(find("GatheringThings(Clone)"), nullptr);
}

TEST_F(GuardTest, ARequestWhileDarkeningIsIgnoredAndFadesNoSound) {
    open(ViewsType::GatheringThings);
    engine::GameObject& speaker = scene().createObject("Speaker", &get("GatheringThings(Clone)").transform());
    auto& source = speaker.addComponent<engine::AudioSource>(engine::AudioClip{"Hum", 5});
    placeholder("GatheringThings(Clone)").GoTo(ViewsType::WePutInTheCar);
    framesUntilDarkening();
    placeholder("GatheringThings(Clone)").GoTo(ViewsType::Tent);
    speaker.getComponent<engine::AudioSource>()->setVolume(1);
    driver.frames(1);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);  // no new fade started for the ignored request
    untilSwap();
    EXPECT_NE(find("WePutInTheCar(Clone)"), nullptr);
    EXPECT_EQ(find("Tent(Clone)"), nullptr);
}

TEST_F(GuardTest, ARequestWhileFadingBackDarkensAgainFromTheCurrentColour) {
    shell().NextViewInstantiate(menu(), ViewsType::GatheringThings);
    untilSwap();
    driver.frames(20);
    const float alpha = fadeAlpha();
    ASSERT_GT(alpha, 0.3f);
    ASSERT_LT(alpha, 0.99f);
    placeholder("GatheringThings(Clone)").Back();  // to the menu: no finish effects
    // The fade back stopped where it stood; the 0.5 s wait keeps the colour.
    driver.frames(29);
    EXPECT_FLOAT_EQ(fadeAlpha(), alpha);
    EXPECT_TRUE(shell().BackgroundBlackBoxCollider->isEnabled());  // left as it was
    driver.frames(1);
    EXPECT_GT(fadeAlpha(), alpha);
}

TEST_F(GuardTest, EveryAcceptedRequestFadesSoundsButThoseOnMainAndTheMenu) {
    // From the menu, as Play does: the menu's own source (the Play sound) must not fade.
    driver.frames(1);
    auto& music = scene().createObject("Music").addComponent<engine::AudioSource>();
    auto& silent = scene().createObject("Silent").addComponent<engine::AudioSource>();
    silent.setVolume(0);
    auto& hidden = scene().createObject("Hidden").addComponent<engine::AudioSource>();
    hidden.gameObject().setActive(false);
    auto* menuSource = menu().getComponent<engine::AudioSource>();
    if (menuSource == nullptr) {
        menuSource = &menu().addComponent<engine::AudioSource>();
    }
    auto* mainSource = get("Main").getComponent<engine::AudioSource>();

    shell().NextViewInstantiate(menu(), ViewsType::GatheringThings);
    EXPECT_FLOAT_EQ(music.volume(), 0.98f);  // the first step runs at once
    driver.frames(10);
    EXPECT_NEAR(music.volume(), 0.78f, 1e-5);
    driver.frames(39);
    EXPECT_NEAR(music.volume(), 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(silent.volume(), 0.0f);
    EXPECT_FLOAT_EQ(hidden.volume(), 1.0f);
    EXPECT_FLOAT_EQ(menuSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(mainSource->volume(), 1.0f);
}

}  // namespace
}  // namespace camp
