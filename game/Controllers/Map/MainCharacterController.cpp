/*
 * Finds the map and the side figure once at start, then turns entry into the picnic area into a
 * call to the map's detour.
 */
#include "game/Controllers/Map/MainCharacterController.h"

#include "engine/scene/scene.h"
#include "game/Controllers/Map/MapController.h"

namespace camp {

void MainCharacterController::onStart() {
    if (engine::GameObject* map = scene().find("Map(Clone)")) {
        map_ = map->getComponent<MapController>();
    }
    if (transform().childCount() > 1) {
        PandaSide = transform().child(1).gameObject();
    }
}

void MainCharacterController::onTriggerEnter(engine::Collider2D& other) {
    const engine::Transform& area = other.transform();
    if (other.gameObject().name() != "GarderForPicnic" || area.childCount() == 0) {
        return;
    }
    // A walker whose side figure is hidden starts no detour, and neither does one while
    // isCharacterAvoid is set.
    if (engine::isActive(PandaSide) && map_ && !map_->isCharacterAvoid) {
        map_->CharacterAvoid(area.child(0).position());
    }
}

}  // namespace camp
