#pragma once
// Stands in for the maker's Android plugin, which is not on this machine: it records every
// request the game makes, answers as set here, and reports back through the services' own
// behaviours in the frame loop, as the real bridge does.

#include <optional>
#include <string>

#include "engine/core/recent_log.h"

namespace Marn {

struct PluginStandIn {
    PluginStandIn() = delete;

    // The latest requests, in order: "Init", "Starting", "BannerSetBackground(true)", ... Kept
    // bounded, as the game asks for the banner on every view change for as long as it runs.
    static constexpr std::size_t kCallsKept = 256;
    static inline engine::RecentLog<std::string> calls{kCallsKept};
    // What GetRateValue answers.
    static inline int rateValue = 0;
    // What the rate dialog answers; none: the dialog stays open.
    static inline std::optional<int> rateAnswer;
    // Frames from Starting to the plugin's start report.
    static inline int startDelayFrames = 1;

    static void ResetForTests() {
        calls = engine::RecentLog<std::string>{kCallsKept};
        rateValue = 0;
        rateAnswer.reset();
        startDelayFrames = 1;
    }
    static int count(const std::string& call) {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }
};

}  // namespace Marn
