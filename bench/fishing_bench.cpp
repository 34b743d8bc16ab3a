// The frames of the fishing view, headless, as a quick child plays it: the panel and the four
// choices, the tick, the zoom out, the training cast and the countdown, casts against the
// clock with the fish swimming, the clock's end and the switch back to the map. Each iteration
// plays the view once; the counter frame_time is the cost of one of its frames on average.

#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"
#include "game/Controllers/MainController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

constexpr const char* kPanel = "Main/Fishing(Clone)/RightBorder/Panel";

std::string Play() {
    std::ostringstream s;
    s << "until " << kPanel << " position 1.4978 0.2 within 0.001 within 3\nframes 1\n";
    for (const char* category : {"Ships", "Rods", "Hooks", "Buckets"}) {
        s << "tap " << kPanel << "/" << category << "\n"
          << "until sound ShowAnAdditionalPanel within 2\nmark\n"
          << "tap \"" << kPanel << "/Panel2/Item 2\"\n";
    }
    s << "until Main/Fishing(Clone)/RightBorder/BtnHidePanel position 1.5778 -0.8 within 0.001 within 1\n"
         "tap Main/Fishing(Clone)/RightBorder/BtnHidePanel\n"
         "until sound SoundPrompts within 5\n";
    for (const char* water : {"1.0 -0.4", "-1.2 -0.5", "0.2 -0.7", "1.4 -0.3", "0.9 -0.5"}) {
        s << "press " << water << "\nframes 1\nrelease\n"
          << "until Main/Fishing(Clone)/Leska inactive within 8\nwait 0.6\n";
    }
    s << "until Main/Fishing(Clone) gone within 70\n";
    return s.str();
}

void BM_FishingFrame(benchmark::State& state) {
    const std::string play = Play();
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
        shell->NextViewInstantiate(driver.get("Main/Map(Clone)"), camp::ViewsType::Fishing);
        driver.runUntil([&] { return driver.find("Main/Fishing(Clone)") != nullptr; });
        driver.runUntil([&] { return !shell->BackgroundBlackBoxCollider->isEnabled(); });
        const std::int64_t from = driver.scene().frame();
        std::ostringstream out;
        state.ResumeTiming();

        failed += engine::testing::ScenarioRunner(driver, out).run(play).failed;

        state.PauseTiming();
        frames += driver.scene().frame() - from;
        state.ResumeTiming();
    }
    state.counters["failed"] = failed;
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    camp::ResetGameStatics();
}
BENCHMARK(BM_FishingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
