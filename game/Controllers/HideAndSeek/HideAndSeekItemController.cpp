/*
 * Finds the view's root by name on creation, then turns a press into one of two messages, chosen
 * by the object's own name.
 */
#include "game/Controllers/HideAndSeek/HideAndSeekItemController.h"

#include <string>

#include "engine/scene/message.h"
#include "engine/scene/scene.h"

namespace camp {

void HideAndSeekItemController::onCreated() {
    HideAndSeek = scene().find("HideAndSeek(Clone)");
}

void HideAndSeekItemController::onPointerDown() {
    const std::string& name = gameObject().name();
    if (name == "Pirs1") {
        engine::sendMessage(HideAndSeek, "TappedOnPirs1");
    } else if (name == "Pirs2") {
        engine::sendMessage(HideAndSeek, "TappedOnPirs2");
    } else if (name == "BoatForMoving") {
        // StartCrossing retags the boat with its destination pier, so the next tap sails it back.
        engine::sendMessage(HideAndSeek,
                            gameObject().compareTag("NearPirs1") ? "TappedOnPirs1" : "TappedOnPirs2");
    }
}

}  // namespace camp
