#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Services/PluginStandIn.h"

namespace Marn {
namespace {

TEST(PluginStandIn, KeepsOnlyTheLatestRequests) {
    PluginStandIn::ResetForTests();
    for (std::size_t i = 0; i < 10 * PluginStandIn::kCallsKept; ++i) {
        PluginStandIn::calls.push_back("GetRateValue");
    }
    PluginStandIn::calls.push_back("ShowSite");
    EXPECT_EQ(PluginStandIn::calls.size() - PluginStandIn::calls.first(), PluginStandIn::kCallsKept);
    EXPECT_EQ(PluginStandIn::calls.back(), "ShowSite");
    // ShowSite takes one of the kept places, so a limit of 100 would leave 99 of the older
    // requests.
    EXPECT_EQ(PluginStandIn::count("GetRateValue"), static_cast<int>(PluginStandIn::kCallsKept) - 1);
    PluginStandIn::ResetForTests();
    EXPECT_EQ(PluginStandIn::calls, std::vector<std::string>{});
}

}  // namespace
}  // namespace Marn
