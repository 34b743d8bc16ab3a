/*
 * Turns a press into a message to the map, chosen by the object's name: activity spots send their
 * name along, while the piers and the boat have messages without an argument.
 */
#include "game/Controllers/Map/MapItemController.h"

#include <string>
#include <string_view>

#include "engine/scene/message.h"
#include "engine/scene/scene.h"

namespace camp {

namespace {
constexpr std::string_view kSpots[] = {"Bonfire", "Tent",   "Kite",    "Boat",       "Butterfly",
                                       "BBQ",     "Picnic", "Fishing", "HideAndSeek"};
}  // namespace

void MapItemController::onCreated() {
    map_ = scene().find("Map(Clone)");
}

void MapItemController::onPointerDown() {
    const std::string& name = gameObject().name();
    for (std::string_view spot : kSpots) {
        if (name == spot) {
            engine::sendMessage(map_, "TappedInView", name);
            return;
        }
    }
    if (name == "Pirs1") {
        engine::sendMessage(map_, "TappedOnPirs1");
    } else if (name == "Pirs2") {
        engine::sendMessage(map_, "TappedOnPirs2");
    } else if (name == "BoatForMoving") {
        // The boat answers for the pier it lies at: tagged NearPirs1 it starts the crossing to
        // pier 2, otherwise the one to pier 1.
        engine::sendMessage(map_, gameObject().compareTag("NearPirs1") ? "TappedOnPirs1" : "TappedOnPirs2");
    }
}

}  // namespace camp
