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

// The screen's left edge on the default 16:9 screen (orthographic size 5).
constexpr float kLeftEdge = -5.0f * 16.0f / 9.0f;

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
    title.transform().setLocalPosition({0, 3.2f, 2});
    title.addComponent<engine::SpriteRenderer>("MainMenuTitle", kTitleOrder);

    // Play rises from below the screen to the middle; rate and site rise to its lower sides.
    engine::GameObject& play = addButton(menu, "BtnPlay", "MainMenuBtnPlay", {0, -6.5f, -1});
    play.addComponent<engine::CircleCollider2D>(1.4f);
    engine::GameObject& rate = addButton(menu, "BtnRate", "MainMenuBtnRate", {3.2f, -5.9f, -1});
    rate.addComponent<engine::CircleCollider2D>(0.8f);
    engine::GameObject& site = addButton(menu, "BtnMarn", "MainMenuBtnMarn", {-3.2f, -5.9f, -1});
    site.addComponent<engine::CircleCollider2D>(0.8f);

    // The exit tab peeks out of the left edge and slides a little further out.
    engine::GameObject& leftBorder = menu.addChild("LeftBorder");
    leftBorder.transform().setLocalPosition({kLeftEdge, 0, 0});
    engine::GameObject& exit = addButton(leftBorder, "BtnExit", "MainMenuBtnExit", {-0.3f, 4.2f, -1});
    exit.addComponent<engine::BoxCollider2D>();

    engine::GameObject& rightBorder = menu.addChild("RightBorder");
    rightBorder.transform().setLocalPosition({-kLeftEdge, 0, 0});

    menu.addComponent<engine::AudioSource>();
    auto& controller = menu.addComponent<MainMenuController>();
    controller.LeftBorder = leftBorder.transform();
    controller.RightBorder = rightBorder.transform();
    controller.ButtonsSpeed = 16;
    controller.AudioButtonEstimate = {"ButtonEstimate", 0.6f};
    controller.AudioButtonExit = {"ButtonExit", 0.5f};
    controller.AudioButtonGoToSite = {"ButtonGoToSite", 0.6f};
    controller.AudioButtonToEnterTheGame = {"ButtonToEnterTheGame", 1.4f};
}

}  // namespace camp
