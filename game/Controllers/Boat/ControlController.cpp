/*
 * Measures each drag against the point where the press began, and turns the first long enough one
 * into an "Up" or "Down" message to the view's object.
 */
#include "game/Controllers/Boat/ControlController.h"

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Boat/BoatMessages.h"

namespace camp {

void ControlController::onCreated() {
    Boat = scene().find(boat::kViewName);
}

void ControlController::onPointerDown() {
    StartPosition = scene().pointer().worldPosition();
    inCan = true;
}

void ControlController::onPointerDrag() {
    if (!inCan) {
        return;
    }
    const float y = scene().pointer().worldPosition().y;
    // The distance is taken from the press, not from the last event, so a slow swipe counts too:
    // from y -0.30 to -0.04 is 0.26, enough for "Up".
    if (y > StartPosition.y && y - StartPosition.y > kSwipe) {
        inCan = false;
        engine::sendMessage(Boat, boat::kChangeBoatPosition, std::string("Up"));
    } else if (y < StartPosition.y && StartPosition.y - y > kSwipe) {
        inCan = false;
        engine::sendMessage(Boat, boat::kChangeBoatPosition, std::string("Down"));
    }
}

}  // namespace camp
