#include "engine/scene/hooks.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void reportHookException(const Component& component, std::string_view hook) noexcept {
    try {
        log::error(component.gameObject().path() + ": " + std::string(hook) +
                   " threw: " + describeException(std::current_exception()));
    } catch (...) {
        // Out of memory while logging: nothing better to do than go on.
    }
}

}  // namespace engine
