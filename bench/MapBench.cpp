// A frame of the camp map once the family has arrived: the wanderers, the depth sort on their
// contacts, the skies, the camera follow and the walker on its way across the scene.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/Map/MapController.h"
#include "game/Core/ViewsType.h"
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
    // Open ground between the tent and the barbecue, clear of every spot: the walker crosses
    // the map and no view opens.
    driver.tap(engine::Vector2{1.0f, -0.25f});
    driver.seconds(0.5);

    for (auto _ : state) {
        driver.frames(1);
    }
    for (camp::ViewsType view : camp::kAllViews) {
        if (view != camp::ViewsType::Map &&
            driver.find("Main/" + std::string(camp::ToString(view)) + "(Clone)") != nullptr) {
            state.SkipWithError("the walk opened another view");
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
