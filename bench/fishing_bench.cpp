// The frames of the fishing view, headless, as a quick child plays it: the panel and the four
// choices, the tick, the zoom out, the training cast and the countdown, casts against the
// clock with the fish swimming, the clock's end and the switch back to the map. Each iteration
// plays the view once; the counter frame_time is the cost of one of its frames on average.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/ViewPlayBench.h"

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
    camp::bench::PlayViewFromMap(state, camp::ViewsType::Fishing, Play());
}
BENCHMARK(BM_FishingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
