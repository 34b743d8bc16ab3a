/*
 * Leaves the camp map by the back button or the continue button and checks that nothing of it
 * lives on. The old map and its kite must be gone, and ObjectCollision, which is static and
 * outlives a map, must hold one handler while a map exists and none after it.
 */
#include <algorithm>

#include "MapFixture.h"
#include "engine/audio/audio_source.h"
#include "game/Core/GameCore.h"

namespace camp {
namespace {

using engine::Vector3;
using MapBackTest = testing::MapTest;

TEST_F(MapBackTest, TheBackButtonLeavesForTheMenuAndTheMapAndKiteGo) {
    EnterArrivedMap();
    // Placed under Main and not under the map, so destroying the map alone would not remove it.
    engine::GameObject& kite = get("Main").addChild("TestKite");
    GameCore::Kite = kite.transform();
    const std::size_t since = driver.sounds().size();
    tapPart("LeftBorder/BtnBack");
    ASSERT_GE(driver.runUntil([&] { return !map().AudioBird->isEnabled(); }), 0);
    const auto started = driver.clipsStarted(since);
    EXPECT_NE(std::find(started.begin(), started.end(), "BtnBack"), started.end());
    EXPECT_TRUE(map().effectsSource()->isEnabled()) << "the click is heard";
    EXPECT_FALSE(get("Father_Side").getComponent<engine::AudioSource>()->isEnabled());

    ASSERT_GE(driver.runUntil([&] { return find(kMap) == nullptr; }), 0);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
    EXPECT_FALSE(GameCore::Kite);
    EXPECT_EQ(find("Main/TestKite"), nullptr);
    EXPECT_TRUE(MapController::ObjectCollision.empty()) << "a destroyed map no longer sorts";
    // Raising it with no handlers left must do nothing, and must not reach the destroyed map.
    MapController::ObjectCollision.raise();

    EnterMapBySwitch();
    EXPECT_EQ(get(kMap).transform().position(), (Vector3{8.93f, 0, 0}));
    EXPECT_FALSE(map().hasArrivalFinished()) << "a new map, with a new arrival";
    EXPECT_EQ(MapController::ObjectCollision.size(), 1u);
}

TEST_F(MapBackTest, TheBackButtonWorksDuringAWalkToASpot) {
    EnterArrivedMap();
    tapPart("Tent");
    // Five frames put the walker on its way to the tent without letting it arrive.
    driver.frames(5);
    tapPart("LeftBorder/BtnBack");
    ASSERT_GE(driver.runUntil([&] { return find(kMap) == nullptr; }), 0);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
    EXPECT_EQ(find("Main/Tent(Clone)"), nullptr);
}

TEST_F(MapBackTest, TheContinueButtonMakesAFreshMapAndTheOldOneStopsSorting) {
    EnterArrivedMap();
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    const engine::Ref<MapController> old = &map();
    shell().ClickBtnContinue();
    // Both maps use the same path, so finding one is not enough: the old one must be gone as well.
    ASSERT_GE(driver.runUntil([&] { return !old && find(kMap) != nullptr; }), 0);
    EXPECT_EQ(MapController::ObjectCollision.size(), 1u);
    EXPECT_FALSE(map().hasArrivalFinished());
    EXPECT_EQ(get(kMap).transform().position(), (Vector3{8.93f, 0, 0})) << "where its template puts it";
}

}  // namespace
}  // namespace camp
