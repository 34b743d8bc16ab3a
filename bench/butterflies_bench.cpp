// One frame of the butterfly garden, headless, as a quick child plays it: the five flights,
// the walk to the butterfly asked for and its catch, tapped again as soon as the child stands;
// replayed from the view's creation once all five are caught.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/testing/driver.h"
#include "game/Controllers/Butterflies/ButterfliesController.h"
#include "game/Controllers/MainController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

constexpr const char* kView = "Main/Butterflies(Clone)";

struct Garden {
    Garden() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::Map);
        driver.runUntil([&] { return driver.find("Main/Map(Clone)") != nullptr; });
        driver.seconds(2);
        shell->NextViewInstantiate(driver.get("Main/Map(Clone)"), camp::ViewsType::Butterflies);
        driver.runUntil([&] { return driver.find(kView) != nullptr; });
        view = driver.get(kView).getComponent<camp::ButterfliesController>();
        driver.seconds(1.5);
    }
    // A tap on the one asked for whenever the child stands and no catch runs.
    void TapWhenStanding() {
        if (!view->isTimer && view->Character->activeSelf() && view->CurrentTargetitemIndex < 5) {
            const auto& name = view->TargetItemNames[static_cast<std::size_t>(view->CurrentTargetitemIndex)];
            driver.tap(std::string(kView) + "/ButterfliesInGarden/" + name);
        }
    }
    engine::testing::Driver driver;
    camp::ButterfliesController* view = nullptr;
};

void BM_ButterfliesFrame(benchmark::State& state) {
    auto garden = std::make_unique<Garden>();
    for (auto _ : state) {
        garden->driver.frames(1);
        if (garden->view->CurrentTargetitemIndex == 5) {
            state.PauseTiming();
            garden = std::make_unique<Garden>();
            state.ResumeTiming();
        } else {
            garden->TapWhenStanding();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_ButterfliesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
