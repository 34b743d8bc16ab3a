// A frame of the camp map once the family has arrived: the wanderers, the depth sort on their
// contacts, the skies, the camera follow and the walker on its way across the scene.

#include <benchmark/benchmark.h>

#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/Map/MapController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

void BM_MapFrame(benchmark::State& state) {
    camp::ResetGameStatics();
    engine::testing::Driver driver;
    camp::RegisterGame(driver.scene());
    driver.loadScene(camp::kMainSceneIndex);
    auto* shell = driver.get("Main").getComponent<camp::MainController>();
    shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::Map);
    driver.runUntil([&] { return driver.find("Main/Map(Clone)") != nullptr; });
    auto* map = driver.get("Main/Map(Clone)").getComponent<camp::MapController>();
    driver.runUntil([&] { return map->hasArrivalFinished(); }, 40);
    driver.seconds(3);
    driver.tap(engine::Vector2{2.4f, -0.3f});  // the ground by the lake, across the left coast

    for (auto _ : state) {
        driver.frames(1);
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
