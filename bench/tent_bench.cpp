// The frames of the tent view, headless, as a quick child plays it: the taps, the four poles
// travelling and turning, the pegs, the rescale and the hammer, the straightening and the
// family's walk, up to the switch back to the map. Each iteration plays the view once; the
// counter frame_time is the cost of one of its frames on average.

#include <benchmark/benchmark.h>

#include "bench/ViewPlayBench.h"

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
    camp::bench::PlayViewFromMap(state, camp::ViewsType::Tent, kPlay);
}
BENCHMARK(BM_TentFrame)->Unit(benchmark::kMillisecond);

}  // namespace
