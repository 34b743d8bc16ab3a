// One frame of the bus boarding view, headless: the drive-up, the walk-out and the wait for the
// first tap, replayed from the view's creation every time the wait is reached.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarConrtoller.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct BusView {
    BusView() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::WePutInTheCar);
        driver.runUntil([&] { return driver.find("Main/WePutInTheCar(Clone)") != nullptr; });
        view = driver.get("Main/WePutInTheCar(Clone)").getComponent<camp::WePutInTheCarConrtoller>();
    }
    engine::testing::Driver driver;
    camp::WePutInTheCarConrtoller* view = nullptr;
};

void BM_BusViewFrame(benchmark::State& state) {
    auto bus = std::make_unique<BusView>();
    int framesAtArrow = 0;
    for (auto _ : state) {
        bus->driver.frames(1);
        if (bus->view->isFamalyInOutHouse && ++framesAtArrow == 120) {
            state.PauseTiming();
            bus = std::make_unique<BusView>();
            framesAtArrow = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_BusViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
