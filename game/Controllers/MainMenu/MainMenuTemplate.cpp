#include "game/Controllers/MainMenu/MainMenuTemplate.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/MainMenu/MainMenuButtonController.h"
#include "game/Controllers/MainMenu/MainMenuController.h"
#include "game/Controllers/WidthAuto.h"

namespace camp {

namespace {

// The screen's left edge on the default 16:9 screen. The template's border stands there, so the
// exit button slides back to where it first slid in from.
constexpr float kLeftEdge = -16.0f / 9.0f;

// The buttons wait just below the screen's bottom edge (y -1) and rise into place; the exit
// button waits just past the left edge. Half the sprites' sizes, and a hair more.
constexpr float kPlayRadius = 0.28f;
constexpr float kSmallRadius = 0.16f;
constexpr float kBelowTheScreen = -1.005f;
constexpr float kExitHalfWidth = 0.166f;

constexpr int kBackgroundOrder = 0;
constexpr int kTitleOrder = 5;
constexpr int kButtonOrder = 10;

engine::GameObject& addButton(engine::GameObject& parent, std::string name, std::string sprite,
                              engine::Vector3 position) {
    engine::GameObject& button = parent.addChild(std::move(name));
    button.transform().setLocalPosition(position);
    button.addComponent<engine::SpriteRenderer>(std::move(sprite), kButtonOrder);
    button.addComponent<MainMenuButtonController>();
    return button;
}

}  // namespace

void BuildMainMenu(engine::GameObject& menu) {
    engine::GameObject& background = menu.addChild("Background");
    background.transform().setLocalPosition({0, 0, 5});
    background.addComponent<engine::SpriteRenderer>("MainMenuBackground", kBackgroundOrder);
    background.addComponent<WidthAuto>();

    engine::GameObject& title = menu.addChild("Title");
    title.transform().setLocalPosition({0, 0.68f, 2});
    title.addComponent<engine::SpriteRenderer>("MainMenuTitle", kTitleOrder);

    // Play rises from below the screen to the middle; rate and site rise to its lower sides.
    engine::GameObject& play =
        addButton(menu, "BtnPlay", "MainMenuBtnPlay", {0, kBelowTheScreen - kPlayRadius, -1});
    play.addComponent<engine::CircleCollider2D>(kPlayRadius);
    engine::GameObject& rate =
        addButton(menu, "BtnRate", "MainMenuBtnRate", {0.72f, kBelowTheScreen - kSmallRadius, -1});
    rate.addComponent<engine::CircleCollider2D>(kSmallRadius);
    engine::GameObject& site =
        addButton(menu, "BtnMarn", "MainMenuBtnMarn", {-0.72f, kBelowTheScreen - kSmallRadius, -1});
    site.addComponent<engine::CircleCollider2D>(kSmallRadius);

    // The exit button waits just past the left edge and slides in by its own width and a bit.
    engine::GameObject& leftBorder = menu.addChild("LeftBorder");
    leftBorder.transform().setLocalPosition({kLeftEdge, 0, 0});
    engine::GameObject& exit =
        addButton(leftBorder, "BtnExit", "MainMenuBtnExit", {-kExitHalfWidth, 0.82f, -1});
    exit.addComponent<engine::BoxCollider2D>();

    engine::GameObject& rightBorder = menu.addChild("RightBorder");
    rightBorder.transform().setLocalPosition({-kLeftEdge, 0, 0});

    menu.addComponent<engine::AudioSource>();
    auto& controller = menu.addComponent<MainMenuController>();
    controller.LeftBorder = leftBorder.transform();
    controller.RightBorder = rightBorder.transform();
    controller.ButtonsSpeed = 3.5f;
    controller.AudioButtonEstimate = {"ButtonEstimate", 0.6f};
    controller.AudioButtonExit = {"ButtonExit", 0.5f};
    controller.AudioButtonGoToSite = {"ButtonGoToSite", 0.6f};
    controller.AudioButtonToEnterTheGame = {"ButtonToEnterTheGame", 1.4f};
}

}  // namespace camp
