// The frames of the tent view, headless, as a quick child plays it: the taps, the four poles
// travelling and turning, the pegs, the rescale and the hammer, the straightening and the
// family's walk, up to the switch back to the map. Each iteration plays the view once; the
// counter frame_time is the cost of one of its frames on average.

#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"
#include "game/Controllers/MainController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

// Pole ghosts and peg targets, each given where the finger goes (the instrument rides off it).
constexpr const char* kPlay =
    "tap Tent1\nframes 1\ntap Tent1\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 3\n"
    "drag Instument to -0.0875 0.1255 over 0.8\n"
    "until Main/Tent(Clone)/TopView/SomeTent/KolsInTent/Kol0 active within 5\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to 0.142 0.08 over 0.8\n"
    "until Main/Tent(Clone)/TopView/SomeTent/KolsInTent/Kol1 active within 5\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to -0.119 0.038 over 0.8\n"
    "until Main/Tent(Clone)/TopView/SomeTent/KolsInTent/Kol2 active within 5\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to 0.097 -0.045 over 0.8\n"
    "until Main/Tent(Clone)/TopView/SomeTent/KolsInTent/Kol3 active within 5\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to -0.8 0.793 over 0.5\nframes 1\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to 1.0 0.742 over 0.5\nframes 1\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to -0.841 -0.778 over 0.5\nframes 1\n"
    "until Main/Tent(Clone)/TopView/PanelInstruments position 1.33 0 within 0.001 within 2\n"
    "drag Instument to 1.028 -0.811 over 0.5\nframes 1\n"
    "until Main/Tent(Clone)/FingerHint active within 4\n"
    "press -0.93 0.923\nframes 2\nrelease\nuntil Main/Tent(Clone)/FingerHint active within 1\n"
    "press 0.87 0.872\nframes 2\nrelease\nuntil Main/Tent(Clone)/FingerHint active within 1\n"
    "press -0.971 -0.648\nframes 2\nrelease\nuntil Main/Tent(Clone)/FingerHint active within 1\n"
    "press 0.898 -0.681\nframes 2\nrelease\n"
    "until Main/Tent(Clone)/SideView active within 2\n"
    "until Main/Tent(Clone)/FingerHint active within 1\n"
    "tap Tent1\nframes 1\ntap Tent1\nframes 1\ntap Tent1\n"
    "until Main/Tent(Clone) gone within 10\n";

void BM_TentFrame(benchmark::State& state) {
    std::int64_t frames = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        camp::ResetGameStatics();
        engine::testing::Driver driver;
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::Map);
        driver.runUntil([&] { return driver.find("Main/Map(Clone)") != nullptr; });
        driver.seconds(3);
        shell->NextViewInstantiate(driver.get("Main/Map(Clone)"), camp::ViewsType::Tent);
        driver.runUntil([&] { return driver.find("Main/Tent(Clone)") != nullptr; });
        driver.runUntil([&] { return !shell->BackgroundBlackBoxCollider->isEnabled(); });
        const std::int64_t from = driver.scene().frame();
        std::ostringstream out;
        state.ResumeTiming();

        failed += engine::testing::ScenarioRunner(driver, out).run(kPlay).failed;

        state.PauseTiming();
        frames += driver.scene().frame() - from;
        state.ResumeTiming();
    }
    state.counters["failed"] = failed;
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    camp::ResetGameStatics();
}
BENCHMARK(BM_TentFrame)->Unit(benchmark::kMillisecond);

}  // namespace
