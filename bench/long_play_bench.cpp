// Memory over a long play: the whole trip of tests/scenarios/whole_trip.scn played again and
// again in one process, back to the menu between trips, as a child would keep playing.
// Nothing the game records may grow with the time played: 20 trips (about an hour of play)
// should end within 1 MB of one trip's peak. Run one length per process to read the peak (the
// process's peak resident size is what peak_rss_MB shows):
//   camptrip_bench --benchmark_filter=LongPlay/1/    then LongPlay/20/ and LongPlay/60/

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

// As many as the program keeps of the plugin's record.
constexpr std::size_t kPluginRecordKept = 1024;

constexpr const char* kBackToTheMenu =
    "wait 2\n"
    "tap Main/Map(Clone)/LeftBorder/BtnBack\n"
    "until Main/Map(Clone) gone within 20\n"
    "until BtnPlay active within 10\n";

std::string readTrip() {
    std::ifstream in(std::string(CAMPTRIP_SCENARIOS_DIR) + "/whole_trip.scn");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// In use now, mapped blocks included (big buffers bypass the heap proper).
double heapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void LongPlay(benchmark::State& state) {
    const std::string trip = readTrip();
    const auto trips = static_cast<int>(state.range(0));
    for (auto _ : state) {
        camp::ResetGameStatics();
        engine::testing::Driver driver;
        // The plugin's record bounded as the program bounds it (app/main.cpp).
        driver.scene().platform().plugin().keepLatest(kPluginRecordKept);
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        int failed = 0;
        for (int i = 0; i < trips; ++i) {
            // The trip's packing order is the one seed 1 draws.
            driver.scene().random().seed(1);
            std::ostringstream out;
            failed += engine::testing::ScenarioRunner(driver, out).run(trip).failed;
            failed += engine::testing::ScenarioRunner(driver, out).run(kBackToTheMenu).failed;
        }
        state.counters["failed"] = failed;
        state.counters["frames"] = static_cast<double>(driver.scene().frame());
        state.counters["sounds"] = static_cast<double>(driver.sounds().size());
        state.counters["sounds_kept"] = static_cast<double>(driver.sounds().size() - driver.sounds().first());
        state.counters["plugin_record_kept"] =
            static_cast<double>(driver.scene().platform().plugin().record().size());
        state.counters["heap_MB"] = heapMegabytes();
        state.counters["peak_rss_MB"] = peakResidentMegabytes();
    }
    camp::ResetGameStatics();
}
BENCHMARK(LongPlay)->Arg(1)->Arg(20)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
