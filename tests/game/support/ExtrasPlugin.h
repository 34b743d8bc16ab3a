#pragma once
// The fake extras plugin as the game's tests read it: the requests its extras object got, their
// arguments, and the client proxy it was made with.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/fake_plugin.h"
#include "game/Services/Extra/Common/Utils.h"

namespace camp::testing {

inline constexpr std::string_view kMarnExtraClass = Marn::Extra::Common::Utils::MarnExtra;

// The names of the requests to the extras object, in order.
inline std::vector<std::string> ExtrasRequests(const engine::FakePlugin& fake) {
    std::vector<std::string> out;
    for (const engine::FakeRecordEntry& e : fake.record()) {
        if (e.kind == engine::FakeRecordEntry::Kind::Call && e.className == kMarnExtraClass) {
            out.push_back(e.member);
        }
    }
    return out;
}

// The arguments of every such request, in order.
inline std::vector<std::vector<engine::Value>> ExtrasArguments(const engine::FakePlugin& fake,
                                                               std::string_view member) {
    std::vector<std::vector<engine::Value>> out;
    for (const engine::FakeRecordEntry& e : fake.entries(kMarnExtraClass, member)) {
        out.push_back(e.arguments);
    }
    return out;
}

// The proxy the extras object was made with; empty before it was made.
inline engine::ObjectRef ExtrasProxy(const engine::FakePlugin& fake) {
    const auto made = fake.entries(kMarnExtraClass, engine::kConstructorName);
    return made.empty() ? engine::ObjectRef() : made.front().arguments.at(1).asObject();
}

}  // namespace camp::testing
