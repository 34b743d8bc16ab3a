/*
 * Treats synthesize as a pure function of name, length and sample rate. The same arguments must
 * give identical samples, and the checks on level, edges and size hold for whatever name is
 * passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"

namespace engine {
namespace {

// The largest distance from zero on either side; an empty sound gives 0.
float peak(const std::vector<float>& s) {
    float most = 0;
    for (const float v : s) {
        most = std::max(most, std::fabs(v));
    }
    return most;
}

TEST(Synth, EveryNameGivesTheSameAudibleSoundOfItsLengthEachTime) {
    for (const char* name : {"TakeAnObject", "PutAnObject", "ReturnSound", "SoundPrompts", "MagicSound_1",
                             "FinishSound_2", "BackgroundMusic_1", "x"}) {
        const auto a = synthesize(name, 0.7f, 8000);
        // 0.7 s at 8000 samples a second is 5600 samples.
        EXPECT_EQ(a.size(), 5600u) << name;
        EXPECT_EQ(a, synthesize(name, 0.7f, 8000)) << name;
        EXPECT_GT(peak(a), 0.1f) << name;
        EXPECT_LE(peak(a), 1.0f) << name;
        EXPECT_EQ(a.front(), 0.0f) << name << " starts at silence";
        EXPECT_LT(std::fabs(a.back()), 0.01f) << name << " ends at silence";
    }
}

TEST(Synth, DifferentNamesSoundDifferent) {
    const std::vector<const char*> names = {"TakeAnObject", "PutAnObject",  "ReturnSound",
                                            "SoundPrompts", "MagicSound_1", "MagicSound_2"};
    // Starting j after i compares each pair once: 15 pairs for six names.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_NE(synthesize(names[i], 0.5f, 8000), synthesize(names[j], 0.5f, 8000))
                << names[i] << names[j];
        }
    }
}

TEST(Synth, NoLengthOrAnAbsurdLengthIsSafe) {
    EXPECT_TRUE(synthesize("Nothing", 0, 44100).empty());
    EXPECT_TRUE(synthesize("Nothing", -3, 44100).empty());
    // NaN is neither above nor below zero, so it needs its own case beside the negative length.
    EXPECT_TRUE(synthesize("Nothing", NAN, 44100).empty());
    // Uncapped, this would ask for 1e11 samples.
    EXPECT_EQ(synthesize("Forever", 1e9f, 100).size(), static_cast<std::size_t>(kMaxSynthSeconds * 100));
}

}  // namespace
}  // namespace engine
