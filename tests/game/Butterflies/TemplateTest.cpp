/*
 * Checks the garden as its template makes it: the lists a catch looks things up in, the figures,
 * the colliders, the sprites' looks and the poses the flags give. Each test makes its own view
 * under "Main", without the switch from the map, and reads it before the view's first frame, so
 * the checks see what creation alone has set up. Only the last test runs frames, because a swing
 * and a hop need time to show.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ButterfliesFixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Butterflies/ButterfliesButtonController.h"
#include "game/Controllers/Butterflies/GardenController.h"

namespace camp {
namespace {

using ButterfliesTemplateTest = testing::ButterfliesTest;

// In the order of the view's Butterflies list, which is compared with it place by place.
const std::vector<std::string> kNames{"ButterflyBlue", "ButterflyRed", "ButterflyOrange", "ButterflyRed2",
                                      "ButterflyRed3"};

bool HasClip(const ButterfliesController& v, const std::string& name) {
    return std::any_of(v.AudioClips.begin(), v.AudioClips.end(),
                       [&](const engine::AudioClip& c) { return c.name() == name; });
}

// Every name the view asks for has its butterfly, picture and small icon, and the panel of
// caught ones has five empty slots: the lookups of a catch always find what they look for.
TEST_F(ButterfliesTemplateTest, FiveNamedButterfliesWithTheirPicturesIconsAndSlots) {
    ButterfliesController& v = MakeView();
    // Creation has already shuffled the names, so their order says nothing here. Sorted copies are
    // compared instead, which still fails on a missing, extra or doubled name and leaves the
    // view's own list as it was.
    std::vector<std::string> asked = v.TargetItemNames;
    std::sort(asked.begin(), asked.end());
    std::vector<std::string> expected = kNames;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked, expected);

    // Stops the test on a wrong size, since the loop indexes the list by the five names.
    ASSERT_EQ(v.Butterflies.size(), 5u);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string& name = kNames[i];
        ASSERT_TRUE(v.Butterflies[i]) << i;
        engine::GameObject& b = v.Butterflies[i]->gameObject();
        EXPECT_EQ(b.name(), name) << "the list's order picks the motion scenarios";
        EXPECT_NE(b.getComponent<engine::BoxCollider2D>(), nullptr) << name;
        EXPECT_EQ(b.transform().position().z, -2) << name;
        // Counted rather than searched for, so a doubled picture fails as well as a missing one.
        EXPECT_EQ(std::count(v.TargetItemSprites.begin(), v.TargetItemSprites.end(), name), 1) << name;
        // An icon is found by the butterfly's name with a suffix: "ButterflyRed2" needs
        // "ButterflyRed2SmallIcon".
        EXPECT_EQ(std::count(v.TargetItemSpritesSmallIcon.begin(), v.TargetItemSpritesSmallIcon.end(),
                             name + "SmallIcon"),
                  1)
            << name;
    }
    ASSERT_EQ(v.TargetItemSpritesCollected.size(), 5u);
    for (const auto& slot : v.TargetItemSpritesCollected) {
        ASSERT_TRUE(slot);
        // This sprite marks a slot as free; a catch puts its icon only into a slot that still
        // shows it.
        EXPECT_EQ(slot->sprite(), "ButterflyIcon");
    }
    ASSERT_TRUE(v.TargetItemSprite);
    // Under the panel, the picture goes with it when the fifth catch hides the panel.
    EXPECT_EQ(v.TargetItemSprite->transform().parent()->gameObject().name(), "TargetPanel");
}

TEST_F(ButterfliesTemplateTest, TheChildTheNetTheGroundTheButtonAndTheSounds) {
    ButterfliesController& v = MakeView();
    // Asserted together because the checks below go through these references.
    ASSERT_TRUE(v.Character && v.CharacterSide && v.Sachok && v.CharacterSizeAudio && v.Background);
    EXPECT_TRUE(v.Character->activeSelf());
    EXPECT_FALSE(v.CharacterSide->activeSelf());
    EXPECT_FALSE(v.Sachok->activeSelf());
    EXPECT_EQ(&v.CharacterSizeAudio->gameObject(), &*v.CharacterSide) << "the steps of the walking child";
    ASSERT_NE(v.Character->getComponent<engine::Animator>(), nullptr);
    ASSERT_NE(v.CharacterSide->getComponent<engine::Animator>(), nullptr);
    EXPECT_NE(v.Background, v.gameObject().getComponent<engine::AudioSource>()) << "music and effects apart";

    engine::GameObject& ground = inView("Garden");
    EXPECT_NE(ground.getComponent<GardenController>(), nullptr);
    ASSERT_NE(ground.getComponent<engine::BoxCollider2D>(), nullptr);
    // In front of the ground, so a press on one reaches it; the child has no collider at all.
    for (const auto& b : v.Butterflies) {
        // The smaller z is the nearer one: with the butterflies at -2, the ground must lie above
        // -2.
        EXPECT_LT(b->transform().position().z, ground.transform().position().z);
    }
    EXPECT_EQ(v.Character->getComponent<engine::BoxCollider2D>(), nullptr);

    engine::GameObject& back = inView("LeftBorder/BtnBack");
    EXPECT_NE(back.getComponent<ButterfliesButtonController>(), nullptr);
    EXPECT_EQ(&*v.LeftBorder, &inView("LeftBorder").transform());
    EXPECT_EQ(&*v.RightBorder, &inView("RightBorder").transform());
    for (const char* clip : {"BtnBack", "SoundWavedTheNettle", "SoundOfTheButterflyHasMovedToThePanel"}) {
        EXPECT_TRUE(HasClip(v, clip)) << clip;
    }
}

// Every sprite the view shows, or may show, has a look of its own, and so has every sprite the
// flags show; the son's looks are the cast's.
TEST_F(ButterfliesTemplateTest, EverySpriteHasALook) {
    ButterfliesController& v = MakeView();
    std::set<std::string> sprites(v.TargetItemSprites.begin(), v.TargetItemSprites.end());
    sprites.insert(v.TargetItemSpritesSmallIcon.begin(), v.TargetItemSpritesSmallIcon.end());
    // The argument takes in inactive objects too, such as the side figure and the net, which start
    // hidden.
    for (const auto* r : get(kView).getComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.insert(r->sprite());
    }
    for (const auto* a : get(kView).getComponentsInChildren<engine::Animator>(true)) {
        for (const engine::Motion& m : a->motions()) {
            for (const engine::AnimationKey& k : m.keys) {
                // A key may name no sprite, and then there is no look to find.
                if (!k.sprite.empty()) {
                    sprites.insert(k.sprite);
                }
            }
        }
    }
    for (const std::string& s : sprites) {
        EXPECT_TRUE(scene().sprites().contains(s)) << s;
    }
    const engine::SpriteCatalog& looks = scene().sprites();
    // Compares only the number of layers, not what is in them.
    EXPECT_EQ(looks.find("ButterfliesPanda").layers.size(), looks.find("CastSon").layers.size());
    EXPECT_EQ(looks.find("ButterfliesPandaSide").layers.size(), looks.find("CastSonSide").layers.size());
    EXPECT_EQ(looks.find("ButterfliesBtnBack").layers.size(), looks.find("CastBtnBack").layers.size());
}

// What the flags show: "Play" holds the net out and swings it, "IsHappy" makes the child hop.
TEST_F(ButterfliesTemplateTest, TheFlagsShowOnScreen) {
    ButterfliesController& v = MakeView();
    auto& happy = *v.Character->getComponent<engine::Animator>();
    auto& play = *v.CharacterSide->getComponent<engine::Animator>();
    // Both start inactive. In play the net shows only 0.5 s into the catch; here it is out from
    // the start, so that the whole swing can be measured.
    v.CharacterSide->setActive(true);
    v.Sachok->setActive(true);

    play.setBool("Play", true);
    ASSERT_TRUE(play.poseOf(v.CharacterSide->transform()));
    EXPECT_FALSE(play.poseOf(v.CharacterSide->transform())->sprite.empty()) << "both hands on the net";
    // Read before any frame has run, so this is the angle at the start of the swing.
    const float raised = play.poseOf(v.Sachok->transform())->degrees;
    // As long after "Play" is set as the caught butterfly takes to disappear in a catch.
    driver.seconds(0.7);
    const float swept = play.poseOf(v.Sachok->transform())->degrees;
    // The angle must fall by more than 90 degrees: from 50 to -45 would be 95 and pass.
    EXPECT_GT(raised - swept, 90) << "a swing from behind down onto the butterfly";

    happy.setBool("IsHappy", true);
    float highest = 0;
    // One second of frames, within the 1.3 s the child stays happy in play. The highest offset is
    // kept, so the test need not know when the hop peaks.
    for (int i = 0; i < 60; ++i) {
        highest = std::max(highest, happy.poseOf(v.Character->transform())->offset.y);
        driver.frames(1);
    }
    EXPECT_GT(highest, 0.1f) << "a hop a tenth of a unit high or more";
    EXPECT_EQ(v.Character->transform().position().y, -0.72f) << "the pose moves nothing";
}

}  // namespace
}  // namespace camp
