// Frames of hide-and-seek, headless: the search with all five friends hidden and peeking, the
// skies drifting and the kite flying; and a crossing with five followers boarding, sailing and
// stepping off (replayed from the view's creation each time it has ended).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/testing/driver.h"
#include "game/Controllers/HideAndSeek/CharacterControllerHideSeek.h"
#include "game/Controllers/HideAndSeek/HideAndSeekController.h"
#include "game/Controllers/Kite/KiteTemplate.h"
#include "game/Controllers/MainController.h"
#include "game/Core/GameCore.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct HideAndSeekView {
    HideAndSeekView() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        // A finished kite under "Main", as the kite view hands it over.
        engine::GameObject& kite = driver.scene().build(
            "DiamondKite", [](engine::GameObject& root) { camp::BuildRealKite(root, "DiamondKite"); },
            &driver.get("Main").transform());
        camp::GameCore::Kite = kite.transform();
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::HideAndSeek);
        driver.runUntil([&] { return driver.find("Main/HideAndSeek(Clone)") != nullptr; });
        view = driver.get("Main/HideAndSeek(Clone)").getComponent<camp::HideAndSeekController>();
        driver.runUntil([&] { return view->isCanClickedForMoveCharated; }, 15);
    }
    // Four friends found and following, then a crossing under way.
    void StartACrossingWithFollowers() {
        for (std::size_t i = 0; i + 1 < view->Characters.size(); ++i) {
            driver.tap("Main/HideAndSeek(Clone)/Characters/" + view->Characters[i]->gameObject().name());
            driver.frames(1);
        }
        driver.seconds(20);
        view->TappedOnPirs1();
    }
    engine::testing::Driver driver;
    camp::HideAndSeekController* view = nullptr;
};

void BM_HideAndSeekSearchFrame(benchmark::State& state) {
    HideAndSeekView game;
    for (auto _ : state) {
        game.driver.frames(1);
    }
}
BENCHMARK(BM_HideAndSeekSearchFrame)->Unit(benchmark::kMicrosecond);

void BM_HideAndSeekCrossingFrame(benchmark::State& state) {
    auto game = std::make_unique<HideAndSeekView>();
    game->StartACrossingWithFollowers();
    for (auto _ : state) {
        game->driver.frames(1);
        if (!game->view->isSwimming && !game->view->IsBoatMoving) {
            state.PauseTiming();
            game = std::make_unique<HideAndSeekView>();
            game->StartACrossingWithFollowers();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_HideAndSeekCrossingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
