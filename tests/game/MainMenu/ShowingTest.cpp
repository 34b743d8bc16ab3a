/*
 * Checks what happens when the menu is shown again after a trip: which game state is cleared or
 * kept, which sounds restart, and that the buttons slide in for another round. Each test lets the
 * first slide-in end, plays into the placeholder backpack view and comes back from it.
 */
#include <algorithm>

#include "MainMenuTest.h"
#include "engine/audio/audio_source.h"

namespace camp {
namespace {

using ShowingTest = testing::MainMenuTest;
using testing::kPlay;

engine::AudioSource& addSource(engine::GameObject& object, const char* clip) {
    return object.addComponent<engine::AudioSource>(engine::AudioClip{clip, 5.0f}, false, true);
}

bool contains(const std::vector<std::string>& clips, std::string_view clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

TEST_F(ShowingTest, ReturningToTheMenuClearsTheRepairFlagsAndKeepsTheRoadsMemory) {
    settle();
    engine::GameObject& view = playIntoTheBackpack();
    GameCore::IsRepairedBus = true;
    GameCore::isRefurbishedWheel = true;
    GameCore::isRefurbishedMotor = true;
    // Values other than zero, so that a reset of the position or the height would show in the
    // checks after the return.
    GameCore::MapPosition = {12, 0, 0};
    GameCore::BusPositionY = -1.5f;

    backToTheMenu(view);

    EXPECT_FALSE(GameCore::IsRepairedBus);
    EXPECT_FALSE(GameCore::isRefurbishedWheel);
    EXPECT_FALSE(GameCore::isRefurbishedMotor);
    EXPECT_EQ(GameCore::MapPosition, (engine::Vector3{12, 0, 0}));
    EXPECT_EQ(GameCore::BusPositionY, -1.5f);
}

TEST_F(ShowingTest, ReturningToTheMenuRestartsEverySoundOnAShownObjectAtFullVolume) {
    settle();
    engine::GameObject& view = playIntoTheBackpack();
    engine::AudioSource& birds = addSource(scene().createObject("Birds"), "Birds");
    birds.play();
    engine::AudioSource& hum = addSource(scene().createObject("Fridge"), "Hum");
    // Two separate reasons to stay silent: Hum is a disabled source on an active object, while
    // Drip sits on an object that is itself inactive.
    hum.setEnabled(false);
    engine::GameObject& shelf = scene().createObject("Shelf");
    addSource(shelf, "Drip");
    shelf.setActive(false);
    // The view being left still holds its sources in the frame the menu comes back.
    addSource(view, "ViewMusic").play();

    // Taken after the birds were started by hand, so finding Birds in the list proves a restart by
    // the menu.
    const std::size_t mark = driver.sounds().size();
    backToTheMenu(view);
    const std::vector<std::string> started = driver.clipsStarted(mark);

    EXPECT_TRUE(contains(started, "Birds"));
    EXPECT_EQ(birds.volume(), 1.0f);
    EXPECT_TRUE(birds.isPlaying());
    EXPECT_FALSE(contains(started, "Hum"));
    EXPECT_FALSE(contains(started, "Drip"));
    EXPECT_FALSE(contains(started, "ViewMusic"));
}

TEST_F(ShowingTest, TheButtonsSlideInAgainAndPlayStartsAnotherTrip) {
    settle();
    backToTheMenu(playIntoTheBackpack());
    // Shown from home, Play is already on its way up.
    EXPECT_GT(positionOf(kPlay).y, menu().btnPlayStartPosition.y);
    EXPECT_LT(positionOf(kPlay).y, menu().btnPlayFinishPosition.y);

    settle();
    EXPECT_EQ(positionOf(kPlay), menu().btnPlayFinishPosition);
    EXPECT_EQ(positionOf(testing::kExit), menu().btnExitFinishPosition);
    playIntoTheBackpack();
    // Counts from the beginning of the test, so it covers both the first trip and this one.
    EXPECT_EQ(starts("ButtonToEnterTheGame"), 2);
}

}  // namespace
}  // namespace camp
