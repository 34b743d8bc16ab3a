/*
 * Finds the garden view by name at creation, then passes it ground presses as world points,
 * dropping those made during a catch.
 */
#include "game/Controllers/Butterflies/GardenController.h"

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Butterflies/ButterfliesController.h"

namespace camp {

void GardenController::onCreated() {
    if (engine::GameObject* view = scene().find(ButterfliesController::kViewName)) {
        Butterflies = view->getComponent<ButterfliesController>();
    }
}

void GardenController::onPointerDown() {
    // If no view was found at creation, Butterflies stays empty and presses do nothing.
    if (Butterflies && !Butterflies->isTimer) {
        engine::sendMessage(Butterflies->gameObject(), "GarderTapped", scene().pointer().worldPosition());
    }
}

}  // namespace camp
