/*
 * Runs the shell's switch between views and counts it in frames: a wait, the darkening, the swap
 * and the fade back in. A table of view pairs tells which switches lengthen the wait with finish
 * effects. The later tests follow objects through several switches in a row: the map is kept and
 * shown again, other views are destroyed, and the kite and the continue button depend on state
 * that outlives a view, GameCore::Kite and the stored map setting. Each test runs to the swap
 * before it looks at what the switch changed.
 */
#include "Shell/ShellTest.h"

#include "engine/render/camera.h"
#include "game/Controllers/PlayerPrefsController.h"

namespace camp {
namespace {

using FullSwitchTest = testing::ShellTest;

TEST_F(FullSwitchTest, WaitsDarkensSwapsAndFadesBackInTheirFrameCounts) {
    shell().NextViewInstantiate(menu(), ViewsType::GatheringThings);
    EXPECT_EQ(framesUntilDarkening(), 30);  // 0.5 s
    EXPECT_TRUE(shell().BackgroundBlackBoxCollider->isEnabled());
    EXPECT_TRUE(shell().isChangingLevel);
    EXPECT_EQ(find("GatheringThings(Clone)"), nullptr);
    // The darkening has already begun when framesUntilDarkening returns, so 1 is added for that
    // frame.
    EXPECT_NEAR(1 + framesUntilBlack(), 114, 1);

    // The swap, in the next frame, all at once.
    driver.frames(1);
    EXPECT_NE(find("Main/GatheringThings(Clone)"), nullptr);
    EXPECT_FALSE(menu().activeSelf());
    EXPECT_FALSE(shell().isChangingLevel);
    EXPECT_EQ(interstitials(), 1);

    // Both counts start at the swap, the second by adding to the first. The blocker goes off near
    // frame 47 and the fade clears near 138, so taps get through for about 91 frames while the
    // screen is still clearing.
    const int colliderOff = framesUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); });
    EXPECT_NEAR(colliderOff, 47, 1);
    EXPECT_NEAR(colliderOff + framesUntilClear(), 138, 1);
    // Still 1: the fade back in adds no second interstitial to the one counted at the swap.
    EXPECT_EQ(interstitials(), 1);
}

struct EffectsCase {
    ViewsType from;
    ViewsType to;
    bool effects;
};

class FinishEffectsTest : public testing::ShellTest, public ::testing::WithParamInterface<EffectsCase> {};

TEST_P(FinishEffectsTest, PlayOnlyLeavingAGameForAnythingButTheMenuAndTheRepairs) {
    const EffectsCase c = GetParam();
    open(c.from);
    engine::GameObject& from = c.from == ViewsType::Map
                                   ? get("Main/Map(Clone)")
                                   : get("Main/" + std::string(ToString(c.from)) + "(Clone)");
    // Taken after open, so that sounds from the switch that brought up the first view are not
    // counted.
    const std::size_t mark = driver.sounds().size();
    shell().NextViewInstantiate(from, c.to);
    const int wait = framesUntilDarkening();
    EXPECT_EQ(finishSounds(mark), c.effects ? 1 : 0);
    // 0.5 s, then with effects the bursts (0 to 0.05 s apart, four of them) and 1.6 s.
    if (c.effects) {
        // At 60 frames a second 0.5 s is 30 frames and 1.6 s is 96, so 126 is the least. Four gaps
        // of at most 0.05 s, 3 frames each, and 4 frames of slack allow up to 142.
        EXPECT_GE(wait, 30 + 96);
        EXPECT_LE(wait, 30 + 96 + 4 * 3 + 4);
        for (const auto& burst : shell().Particles) {
            EXPECT_TRUE(burst->isPlaying() || burst->age() < 0);
        }
    } else {
        EXPECT_EQ(wait, 30);
    }
}

// Both ends of a switch matter, so some pairs run both ways: the road to the wheel repair is
// silent, while the way back has effects.
INSTANTIATE_TEST_SUITE_P(
    Views, FinishEffectsTest,
    ::testing::Values(EffectsCase{ViewsType::Tent, ViewsType::Map, true},
                      EffectsCase{ViewsType::Map, ViewsType::Tent, false},
                      EffectsCase{ViewsType::RoadToTheCamp, ViewsType::RepairMotor, false},
                      EffectsCase{ViewsType::RoadToTheCamp, ViewsType::RepairWheel, false},
                      EffectsCase{ViewsType::RepairWheel, ViewsType::RoadToTheCamp, true},
                      EffectsCase{ViewsType::GatheringThings, ViewsType::MainMenu, false},
                      EffectsCase{ViewsType::GatheringThings, ViewsType::WePutInTheCar, true}));

TEST_F(FullSwitchTest, MenuToBackpackPlaysNoEffects) {
    // The menu is not a "(Clone)" made by open, so this case stands outside the table.
    shell().NextViewInstantiate(menu(), ViewsType::GatheringThings);
    EXPECT_EQ(framesUntilDarkening(), 30);
    EXPECT_EQ(finishSounds(), 0);
}

TEST_F(FullSwitchTest, TheFinishSoundStopsAtTheSwap) {
    open(ViewsType::Tent);
    // Tent to map is a pair with effects, so the source on Main has had a finish clip to drop.
    shell().NextViewInstantiate(get("Tent(Clone)"), ViewsType::Map);
    untilSwap();
    EXPECT_TRUE(get("Main").getComponent<engine::AudioSource>()->clip().empty());
}

TEST_F(FullSwitchTest, TheMapIsMadeOnceAtItsPlaceKeptHiddenAndGoesWhenTheMenuIsEntered) {
    EXPECT_FALSE(PlayerPrefsController::GetEnambleView());
    open(ViewsType::Map);
    engine::GameObject& map = get("Main/Map(Clone)");
    EXPECT_EQ(map.transform().position(), (engine::Vector3{8.93f, 0, 0}));
    EXPECT_TRUE(PlayerPrefsController::GetEnambleView());
    EXPECT_EQ(shell().CurrentMap.get(), &map);
    auto* follow = map.getComponent<PlaceholderMapController>();
    EXPECT_EQ(follow->cameraFollowsStarted, 1);
    EXPECT_TRUE(follow->isMovingCamera);
    EXPECT_TRUE(follow->isMovingCharacter);

    // Map to an activity: the map is hidden, the camera at the origin.
    scene().mainCamera()->transform().setPosition({12, 0, -10});
    shell().NextViewInstantiate(map, ViewsType::Tent);
    untilSwap();
    EXPECT_FALSE(map.activeSelf());
    EXPECT_EQ(scene().mainCamera()->transform().position(), (engine::Vector3{0, 0, -10}));
    framesUntilClear();

    // The activity's finish shows the same map again.
    shell().NextViewInstantiate(get("Tent(Clone)"), ViewsType::Map);
    untilSwap();
    EXPECT_TRUE(map.activeSelf());
    EXPECT_EQ(follow->cameraFollowsStarted, 2);
    framesUntilClear();
    EXPECT_EQ(find("Tent(Clone)"), nullptr);

    // Back to the menu: the map goes, with the kite.
    engine::GameObject& kite = scene().createObject("TestKite", &get("Main").transform());
    GameCore::Kite = kite.transform();
    // A Ref turns false once its object is destroyed; the plain reference map must not be used
    // after that.
    const engine::Ref<engine::GameObject> mapRef = map;
    shell().Back(map);
    untilSwap();
    driver.frames(1);
    EXPECT_FALSE(mapRef);
    EXPECT_FALSE(GameCore::Kite);
    EXPECT_FALSE(shell().CurrentMap);
    EXPECT_TRUE(menu().activeSelf());
}

TEST_F(FullSwitchTest, EveryOtherViewIsDestroyedWhenLeftAndTheKiteHidden) {
    open(ViewsType::GatheringThings);
    engine::GameObject& kite = scene().createObject("TestKite", &get("Main").transform());
    GameCore::Kite = kite.transform();
    const engine::Ref<engine::GameObject> backpack = get("GatheringThings(Clone)");
    placeholder("GatheringThings(Clone)").GoTo(ViewsType::WePutInTheCar);
    untilSwap();
    driver.frames(1);
    EXPECT_FALSE(backpack);
    EXPECT_FALSE(kite.activeSelf());
    EXPECT_TRUE(GameCore::Kite);  // hidden, not destroyed
    EXPECT_NE(find("Main/WePutInTheCar(Clone)"), nullptr);
}

TEST_F(FullSwitchTest, TheContinueButtonShowsFromTheBackpackOnceTheMapWasReached) {
    open(ViewsType::GatheringThings);
    EXPECT_FALSE(get("BtnContinue").activeSelf());  // the setting is not 1 yet
    // Set by hand in place of a visit to the map. The backpack is then left and entered again, so
    // that a new switch meets the changed setting.
    PlayerPrefsController::SetEnambleView(true);
    placeholder("GatheringThings(Clone)").Back();
    untilSwap();
    open(ViewsType::GatheringThings);
    EXPECT_TRUE(get("BtnContinue").activeSelf());
    placeholder("GatheringThings(Clone)").GoTo(ViewsType::WePutInTheCar);
    untilSwap();
    EXPECT_TRUE(get("BtnContinue").activeSelf());
    placeholder("WePutInTheCar(Clone)").GoTo(ViewsType::Map);
    untilSwap();
    // The setting is still on here; arriving at the map hides the button all the same.
    EXPECT_FALSE(get("BtnContinue").activeSelf());
}

}  // namespace
}  // namespace camp
