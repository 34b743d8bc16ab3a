#pragma once
// Inside an ObjectRef (engine/platform/value.h): private to the bridge.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct ProxyState;

struct ObjectState {
    std::string className;     // for a proxy, its interface
    std::uint64_t bridge = 0;  // the bridge that made it: another bridge does not know it
    // Cleared on the frame thread (release, or the receiver letting its proxy go); read on any.
    std::atomic<bool> alive{true};
    std::shared_ptr<void> data;         // a plugin object's own data
    std::shared_ptr<ProxyState> proxy;  // set for proxies
};

}  // namespace engine
