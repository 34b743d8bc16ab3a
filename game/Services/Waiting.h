#pragma once
// What both services' platforms share: the callbacks they keep waiting for the plugin's answer,
// and the system's services of the running scene.

#include <utility>

#include "engine/platform/os_services.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace Marn {

// Runs a waiting callback once. From a copy, so that the callback may replace the field while
// it runs; the field is emptied after it all the same.
template <class Callback, class... Args>
void RunWaiting(Callback& waiting, Args&&... args) {
    if (waiting) {
        const Callback callback = waiting;
        callback(std::forward<Args>(args)...);
        waiting = nullptr;
    }
}

// The running scene's system services; none between scenes.
inline engine::OsServices* SceneOs() {
    engine::Scene* scene = engine::Scene::current();
    return scene != nullptr ? &scene->platform().os() : nullptr;
}

}  // namespace Marn
