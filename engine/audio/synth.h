#pragma once
// The sound of a clip, made from its name and length alone: there are no sound files.
//
// A hash of the name picks what it sounds like: a short tone, a chirp up or down, a chord or
// a noise burst, each on a note of a pentatonic scale, so that sounds differ and still sit
// well together. A name containing "Music" gets a gentle melody that loops without a click.
// - The same name and length always give the same samples.
// - round(length * rate) mono samples in -1..1 (at most kMaxSynthSeconds of them), starting
//   and ending at silence.

#include <string_view>
#include <vector>

namespace engine {

inline constexpr float kMaxSynthSeconds = 120;

std::vector<float> synthesize(std::string_view name, float lengthSeconds, int sampleRate);

}  // namespace engine
