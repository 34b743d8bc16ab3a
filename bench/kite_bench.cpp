// Frames of the kite workshop, headless: the five examples flying in and untwisting (replayed
// from the view's creation each time the choice has been open a while), and the dressing with
// the panel in and every spot of the real kite blinking.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/testing/driver.h"
#include "game/Controllers/Kite/ItemController.h"
#include "game/Controllers/Kite/KiteController.h"
#include "game/Controllers/Kite/KiteExampleController.h"
#include "game/Controllers/Kite/RailController.h"
#include "game/Controllers/MainController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct KiteView {
    KiteView() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::Kite);
        driver.runUntil([&] { return driver.find("Main/Kite(Clone)") != nullptr; });
        view = driver.get("Main/Kite(Clone)").getComponent<camp::KiteController>();
    }
    // Chosen, framed and dressed with a material, until the small decorations' spots blink.
    void ReachTheSmallDecorations() {
        driver.runUntil([&] { return view->isCanClicked; }, 10);
        view->SelectedExampleKite(driver.get("Main/Kite(Clone)/Examples/DiamondKite"));
        while (camp::kite::RailController* rail = view->SelectedKite->GetFirstFreeRail().get()) {
            driver.runUntil([&] { return view->Item->isCanMoving; }, 10);
            view->Item->isCanMoving = false;
            view->ItemInPlace();
            driver.runUntil([&] { return rail->isOpen; }, 10);
        }
        driver.runUntil([&] { return view->isCanSelectedItem; }, 10);
        view->SelectedPattern("SailStripesIcon");
        view->ClickBtnArrow();
        driver.runUntil([&] { return view->isAnimationHint; }, 10);
    }
    engine::testing::Driver driver;
    camp::KiteController* view = nullptr;
};

void BM_KiteFlyInFrame(benchmark::State& state) {
    auto kite = std::make_unique<KiteView>();
    int framesOpen = 0;
    for (auto _ : state) {
        kite->driver.frames(1);
        if (kite->view->isCanClicked && ++framesOpen == 60) {
            state.PauseTiming();
            kite = std::make_unique<KiteView>();
            framesOpen = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_KiteFlyInFrame)->Unit(benchmark::kMicrosecond);

void BM_KiteDressingFrame(benchmark::State& state) {
    KiteView kite;
    kite.ReachTheSmallDecorations();
    for (auto _ : state) {
        kite.driver.frames(1);
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_KiteDressingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
