// The frames of the campfire view, headless, as a quick child plays it: the stones and the logs
// dropped on the fire place and flying there, the match box, the strike, the lit match carried
// to the wood, the fire, the guitar, the notes with a tap on each of a few, and the family
// walking in, up to the switch back to the map. Each iteration plays the view once; the
// counter frame_time is the cost of one of its frames on average.

#include <benchmark/benchmark.h>

#include "bench/ViewPlayBench.h"

namespace {

// A dragged piece rides 0.15 left of and 0.2 above the finger: a finger at (0.17, -0.62)
// holds it over the fire place's middle.
constexpr const char* kPlay =
    "until Main/Bonfire(Clone)/Rocks position -0.15 -0.45 0 within 0.001 within 3\n"
    "drag Stone1 to 0.17 -0.62 over 0.2\ndrag Stone2 to 0.17 -0.62 over 0.2\n"
    "drag Stone3 to 0.17 -0.62 over 0.2\ndrag Stone4 to 0.17 -0.62 over 0.2\n"
    "drag Stone5 to 0.17 -0.62 over 0.2\ndrag Stone6 to 0.17 -0.62 over 0.2\n"
    "drag Stone7 to 0.17 -0.62 over 0.2\ndrag Stone8 to 0.17 -0.62 over 0.2\n"
    "until Main/Bonfire(Clone)/FirePlace/FirewoodPlaces active within 4\n"
    "drag Firewood1 to 0.17 -0.62 over 0.2\ndrag Firewood2 to 0.17 -0.62 over 0.2\n"
    "drag Firewood3 to 0.17 -0.62 over 0.2\n"
    "until Main/Bonfire(Clone)/Mathces/FingerDirection active within 8\n"
    "press -1.3 -0.45\nframes 1\nmove -1.0 -0.45\nframes 1\nmove -0.7 -0.45\nframes 1\nrelease\n"
    "until Main/Bonfire(Clone)/Mathces position -4.15 0.094 within 0.001 within 3\nframes 1\n"
    "drag Main/Bonfire(Clone)/Match to 0.17 -0.62 over 0.4\n"
    "until Main/Bonfire(Clone)/RightBorder/BtnNext active within 6\n"
    "until Main/Bonfire(Clone)/Hint active within 4\ntap Main/Bonfire(Clone)/Guitar\n"
    "wait 1.3\nuntil Note(Clone) scale 1.2 1.2 1.2 within 0.001 within 3\ntap Main/Bonfire(Clone)/Guitar\n"
    "wait 1.3\nuntil Note(Clone) scale 1.2 1.2 1.2 within 0.001 within 3\ntap Main/Bonfire(Clone)/Guitar\n"
    "until Main/Bonfire(Clone)/Characters/Mother active within 6\n"
    "tap Main/Bonfire(Clone)/RightBorder/BtnNext\n"
    "until Main/Bonfire(Clone) gone within 10\n";

void BM_BonfireFrame(benchmark::State& state) {
    camp::bench::PlayViewFromMap(state, camp::ViewsType::Bonfire, kPlay);
}
BENCHMARK(BM_BonfireFrame)->Unit(benchmark::kMillisecond);

}  // namespace
