/*
 * Treats the first frame of a trigger contact and each later one alike: if the other object is
 * tagged "Character", the map's static sort event is raised.
 */
#include "game/Controllers/Map/CharacterController.h"

#include "engine/scene/game_object.h"
#include "game/Controllers/Map/MapController.h"

namespace camp {

namespace {
void SortOnContactWith(const engine::Collider2D& other) {
    if (other.gameObject().compareTag("Character")) {
        MapController::ObjectCollision.raise();
    }
}
}  // namespace

void CharacterController::onTriggerEnter(engine::Collider2D& other) {
    SortOnContactWith(other);
}

void CharacterController::onTriggerStay(engine::Collider2D& other) {
    SortOnContactWith(other);
}

}  // namespace camp
