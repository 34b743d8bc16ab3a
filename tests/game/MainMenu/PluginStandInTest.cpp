#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Services/PluginStandIn.h"

namespace Marn {
namespace {

TEST(PluginStandIn, KeepsOnlyTheLatestRequests) {
    PluginStandIn::ResetForTests();
    for (std::size_t i = 0; i < 10 * PluginStandIn::kCallsKept; ++i) {
        PluginStandIn::calls.push_back("BannerShow");
    }
    PluginStandIn::calls.push_back("Init");
    EXPECT_EQ(PluginStandIn::calls.size() - PluginStandIn::calls.first(), PluginStandIn::kCallsKept);
    EXPECT_EQ(PluginStandIn::calls.back(), "Init");
    EXPECT_EQ(PluginStandIn::count("BannerShow"), static_cast<int>(PluginStandIn::kCallsKept) - 1);
    PluginStandIn::ResetForTests();
    EXPECT_EQ(PluginStandIn::calls, std::vector<std::string>{});
}

}  // namespace
}  // namespace Marn
