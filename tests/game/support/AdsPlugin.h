#pragma once
// The fake ads plugin as the game's tests read and script it: the requests the main object
// got, and when "Starting" is answered.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/fake_plugin.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/Common/Utils.h"
#include "game/Services/Ads/Platforms/Android/FakeAdsPlugin.h"

namespace camp::testing {

inline constexpr std::string_view kMarnAdsClass = Marn::Ads::Common::Utils::MarnAds;

inline engine::FakePlugin& FakeOf(engine::Scene& scene) {
    return scene.platform().plugin();
}

// The names of the requests to the plugin's main object, in order.
inline std::vector<std::string> AdsRequests(const engine::FakePlugin& fake) {
    std::vector<std::string> out;
    for (const engine::FakeRecordEntry& e : fake.record()) {
        if (e.kind == engine::FakeRecordEntry::Kind::Call && e.className == kMarnAdsClass) {
            out.push_back(e.member);
        }
    }
    return out;
}

inline int AdsRequestCount(const engine::FakePlugin& fake, std::string_view member) {
    return static_cast<int>(fake.count(kMarnAdsClass, member));
}

// The arguments of every such request, in order.
inline std::vector<std::vector<engine::Value>> AdsArguments(const engine::FakePlugin& fake,
                                                            std::string_view member) {
    std::vector<std::vector<engine::Value>> out;
    for (const engine::FakeRecordEntry& e : fake.entries(kMarnAdsClass, member)) {
        out.push_back(e.arguments);
    }
    return out;
}

// "Starting" answered when the test fires it (engine::FakePlugin::fire), in place of the
// desktop's worker.
inline void StartReportWhenFired(engine::Scene& scene) {
    Marn::Ads::Platforms::Android::AnswerStartingWith(FakeOf(scene), engine::ReactionTiming::WhenFired);
}

}  // namespace camp::testing
