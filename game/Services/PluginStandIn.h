#pragma once
// Stands in for the extras side of the maker's Android plugin, until the extras service speaks
// to the fake plugin as the ads service does: it records every extras request the game makes,
// answers as set here, and reports back through the service's own behaviour in the frame loop.

#include <optional>
#include <string>

#include "engine/core/recent_log.h"

namespace Marn {

struct PluginStandIn {
    PluginStandIn() = delete;

    // The latest requests, in order: "GetRateValue", "ShowRate", ... Kept bounded, as the game
    // may run for hours.
    static constexpr std::size_t kCallsKept = 256;
    static inline engine::RecentLog<std::string> calls{kCallsKept};
    // What GetRateValue answers.
    static inline int rateValue = 0;
    // What the rate dialog answers; none: the dialog stays open.
    static inline std::optional<int> rateAnswer;

    static void ResetForTests() {
        calls = engine::RecentLog<std::string>{kCallsKept};
        rateValue = 0;
        rateAnswer.reset();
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
