/*
 * Keeps the map-view flag in the current scene's settings as 1 or 0; with no current scene a read
 * gives false and a write is dropped.
 */
#include "game/Controllers/PlayerPrefsController.h"

#include "engine/scene/scene.h"
#include "engine/storage/settings.h"

namespace camp {

bool PlayerPrefsController::GetEnambleView() {
    engine::Scene* scene = engine::Scene::current();
    return scene != nullptr && scene->settings().getInt(kIsEnableMapView) == 1;
}

void PlayerPrefsController::SetEnambleView(bool value) {
    if (engine::Scene* scene = engine::Scene::current()) {
        scene->settings().setInt(kIsEnableMapView, value ? 1 : 0);
    }
}

}  // namespace camp
