#pragma once
// The whole game on the driver, seen from the main menu.

#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "game/Controllers/MainMenu/MainMenuController.h"
#include "game/Scenes/Placeholders.h"
#include "support/GameTest.h"

namespace camp::testing {

inline constexpr std::string_view kPlay = "Main/MainMenu/BtnPlay";
inline constexpr std::string_view kRate = "Main/MainMenu/BtnRate";
inline constexpr std::string_view kSite = "Main/MainMenu/BtnMarn";
inline constexpr std::string_view kExit = "Main/MainMenu/LeftBorder/BtnExit";

// The views the menu leads to are placeholders: these tests are about the menu alone.
class MainMenuTest : public GameTest {
protected:
    MainMenuTest() : GameTest(GameOptions{.driver = {}, .placeholderViews = true}) {}
    explicit MainMenuTest(GameOptions options)
        : GameTest([&] {
              options.placeholderViews = true;
              return options;
          }()) {}

    MainMenuController& menu() { return *get("Main/MainMenu").getComponent<MainMenuController>(); }
    engine::Vector3 positionOf(std::string_view path) { return get(path).transform().position(); }
    engine::SpriteRenderer& sprite(std::string_view path) {
        return *get(path).getComponent<engine::SpriteRenderer>();
    }
    // The world x of the screen's left edge.
    float leftEdge() { return scene().mainCamera()->screenToWorld({0, 0, 0}).x; }

    // How often a clip was started so far.
    int starts(std::string_view clip) {
        int n = 0;
        for (const std::string& c : driver.clipsStarted()) {
            n += c == clip ? 1 : 0;
        }
        return n;
    }

    // Lets the slide-in end.
    void settle() { driver.seconds(1.5); }

    // Play, then the backpack view once the switch has put it in place.
    engine::GameObject& playIntoTheBackpack() {
        driver.tap("BtnPlay");
        EXPECT_GE(driver.runUntil([&] { return find("GatheringThings(Clone)") != nullptr; }), 0);
        return get("GatheringThings(Clone)");
    }

    // From a view back to the menu, until the menu is shown again.
    void backToTheMenu(engine::GameObject& view) {
        view.getComponent<PlaceholderViewController>()->Back();
        EXPECT_GE(driver.runUntil([&] { return get("Main/MainMenu").activeInHierarchy(); }), 0);
    }
};

}  // namespace camp::testing
