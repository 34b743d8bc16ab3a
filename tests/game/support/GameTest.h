#pragma once
// A fixture with the whole game on the headless driver: the main scene loaded, statics reset.
// The fake plugin reports the ads start and answers the extras dialogs as soon as it is asked
// (at the next frame's drain), not from a worker as on the desktop, so that every run takes the
// same frames.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Core/GameCore.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"
#include "game/Scenes/Placeholders.h"

namespace camp::testing {

struct GameOptions {
    engine::testing::DriverOptions driver;
    // Every view but the menu as a placeholder, for tests of the shell itself.
    bool placeholderViews = false;
};

class GameTest : public ::testing::Test {
public:
    ~GameTest() override { ResetGameStatics(); }

protected:
    explicit GameTest(GameOptions options = {}) : driver(std::move(options.driver)) {
        ResetGameStatics();
        RegisterGame(driver.scene());
        AnswerPluginOnTheFrameThread(driver.scene());
        if (options.placeholderViews) {
            for (ViewsType type : kAllViews) {
                if (type != ViewsType::MainMenu) {
                    driver.scene().templates().add(PlaceholderTemplate(type));
                }
            }
        }
        driver.loadScene(kMainSceneIndex);
    }
    explicit GameTest(engine::testing::DriverOptions options)
        : GameTest(GameOptions{.driver = std::move(options), .placeholderViews = false}) {}

    engine::Scene& scene() { return driver.scene(); }
    MainController& shell() { return *driver.get("Main").getComponent<MainController>(); }
    engine::GameObject& get(std::string_view path) { return driver.get(path); }
    engine::GameObject* find(std::string_view path) { return driver.find(path); }
    // The fade sprite's alpha.
    float fadeAlpha() { return shell().BackgroundBlack->color().a; }

    // What the camera sees, in world units.
    engine::Bounds ViewRect() {
        const engine::Camera& camera = *scene().mainCamera();
        const engine::Screen& screen = scene().screen();
        const engine::Vector3 lo = camera.screenToWorld({0, 0, 0});
        const engine::Vector3 hi = camera.screenToWorld(
            {static_cast<float>(screen.width()), static_cast<float>(screen.height()), 0});
        return engine::Bounds::fromMinMax({lo.x, lo.y, 0}, {hi.x, hi.y, 0});
    }
    // The sprite's drawn box lies wholly on screen / wholly off it.
    bool OnScreen(const engine::SpriteRenderer& sprite) {
        const engine::Bounds view = ViewRect();
        const engine::Bounds b = sprite.bounds();
        return b.min().x >= view.min().x && b.max().x <= view.max().x && b.min().y >= view.min().y &&
               b.max().y <= view.max().y;
    }
    bool OffScreen(const engine::SpriteRenderer& sprite) {
        const engine::Bounds view = ViewRect();
        const engine::Bounds b = sprite.bounds();
        return b.min().x > view.max().x || b.max().x < view.min().x || b.min().y > view.max().y ||
               b.max().y < view.min().y;
    }

    engine::testing::Driver driver;
};

}  // namespace camp::testing
