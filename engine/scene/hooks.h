#pragma once
// How the engine calls game code: every hook and event handler goes through callHook.
//
// One policy for exceptions (see also engine/scene/routine.h): an exception that escapes a
// hook is caught here and logged as an error naming the object's path and the hook; the hook's
// work ends there and the engine goes on as if it had returned. The frame is never left
// half done, and nothing of the game has to guard the engine against itself.

#include <string_view>

#include "engine/core/log.h"  // describeException

namespace engine {

class Component;

// Logs the exception being handled, for a hook of `component`. Call only inside a catch.
void reportHookException(const Component& component, std::string_view hook) noexcept;

template <class Call>
void callHook(const Component& component, std::string_view hook, Call&& call) {
    try {
        call();
    } catch (...) {
        reportHookException(component, hook);
    }
}

}  // namespace engine
