// The cost of one headless frame of the road trip while the bus rides among its obstacles.

#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

void RoadToTheCampFrame(benchmark::State& state) {
    camp::ResetGameStatics();
    engine::testing::Driver driver;
    camp::RegisterGame(driver.scene());
    driver.loadScene(camp::kMainSceneIndex);
    auto& shell = *driver.get("Main").getComponent<camp::MainController>();
    shell.NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::RoadToTheCamp);
    driver.runUntil([&] { return driver.find("RoadToTheCamp(Clone)") != nullptr; });
    auto& road = *driver.get("RoadToTheCamp(Clone)").getComponent<camp::RoadToTheCampController>();
    driver.runUntil([&] { return road.isCanCliced; });
    road.ClickBtnManagement();
    // Crashes are ignored so the ride goes on; the road is wound back before the finish.
    road.isImmortality = true;

    for (auto _ : state) {
        driver.frames(1);
        if (road.Map->position().x < -30) {
            state.PauseTiming();
            road.Map->setPosition({0, -0.11f, 1});
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(RoadToTheCampFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
