/*
 * Looks the view's root up by name once on creation, then forwards each press there together with
 * the pointer's world position.
 */
#include "game/Controllers/HideAndSeek/HideAndSeekGardenController.h"

#include "engine/input/pointer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"

namespace camp {

void HideAndSeekGardenController::onCreated() {
    HideAndSeek = scene().find("HideAndSeek(Clone)");
}

void HideAndSeekGardenController::onPointerDown() {
    engine::sendMessage(HideAndSeek, "GarderTapped", scene().pointer().worldPosition());
}

}  // namespace camp
