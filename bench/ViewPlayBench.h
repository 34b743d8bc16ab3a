/*
 * Plays one view by script and measures it, as a loop shared by the view benchmarks. Each
 * iteration resets the game's statics, builds a new driver and goes from the menu through the map
 * to the view with the clock paused. The clock then runs for the scenario, and frames and misses
 * are summed over the iterations.
 */
#pragma once
// A view played once per iteration from the map by a scenario, headless; the counter frame_time
// is the cost of one of its frames on average, and failed counts the scenario's misses.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"
#include "game/Controllers/MainController.h"
#include "game/Core/ViewsType.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace camp::bench {

inline void PlayViewFromMap(benchmark::State& state, ViewsType view, const std::string& play) {
    const std::string path = "Main/" + std::string(ToString(view)) + "(Clone)";
    std::int64_t frames = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetGameStatics();
        engine::testing::Driver driver;
        RegisterGame(driver.scene());
        driver.loadScene(kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), ViewsType::Map);
        driver.runUntil([&] { return driver.find("Main/Map(Clone)") != nullptr; });
        driver.seconds(3);
        shell->NextViewInstantiate(driver.get("Main/Map(Clone)"), view);
        driver.runUntil([&] { return driver.find(path) != nullptr; });
        // The view's object existing is not enough: play starts once the shell has also switched
        // this collider off.
        driver.runUntil([&] { return !shell->BackgroundBlackBoxCollider->isEnabled(); });
        // Leaves the setup frames out of the count.
        const std::int64_t from = driver.scene().frame();
        std::ostringstream out;
        state.ResumeTiming();

        failed += engine::testing::ScenarioRunner(driver, out).run(play).failed;

        state.PauseTiming();
        frames += driver.scene().frame() - from;
        state.ResumeTiming();
    }
    state.counters["failed"] = failed;
    // The rate is frames per second and the inversion makes it seconds per frame: 1200 frames in
    // 0.6 s give 0.0005.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ResetGameStatics();
}

}  // namespace camp::bench
