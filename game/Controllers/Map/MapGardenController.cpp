/*
 * Looks up the map object once on creation and passes each press on the ground to it by message.
 */
#include "game/Controllers/Map/MapGardenController.h"

#include "engine/input/pointer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"

namespace camp {

void MapGardenController::onCreated() {
    map_ = scene().find("Map(Clone)");
}

void MapGardenController::onPointerDown() {
    engine::sendMessage(map_, "GarderTapped", scene().pointer().worldPosition());
}

}  // namespace camp
