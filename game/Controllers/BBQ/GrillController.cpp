/*
 * Walks the list of places and acts on what each one holds in Dish and isTriggered, keeping no
 * record of products itself. Unset entries in the list are skipped. StartFrying() hands control to
 * the products and afterwards clears the highlights left on free places.
 */
#include "game/Controllers/BBQ/GrillController.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"
#include "game/Controllers/BBQ/PlaceController.h"

namespace camp::bbq {

// Counts places, not products: one product laid over two places adds 2.
int GrillController::GetCountFilledPlaces() const {
    return static_cast<int>(std::count_if(
        Places.begin(), Places.end(), [](const engine::Ref<PlaceController>& p) { return p && p->Dish; }));
}

std::vector<engine::Ref<PlaceController>> GrillController::GetTriggeredPlaceInGrill() const {
    // A separate list, because PlaceController::SetDish clears isTriggered: filling the first
    // place must not drop the second from what the caller is walking through.
    std::vector<engine::Ref<PlaceController>> triggered;
    for (const engine::Ref<PlaceController>& place : Places) {
        if (place && place->isTriggered) {
            triggered.push_back(place);
        }
    }
    return triggered;
}

void GrillController::FreeFieldClean() {
    for (const engine::Ref<PlaceController>& place : Places) {
        if (place && !place->Dish) {
            place->Clear();
        }
    }
}

void GrillController::StartFrying() {
    // A product laid over two places starts once.
    std::vector<ItemOnGrill*> started;
    for (const engine::Ref<PlaceController>& place : Places) {
        ItemOnGrill* dish = place ? place->Dish.get() : nullptr;
        if (dish == nullptr || dish->isFinished ||
            std::find(started.begin(), started.end(), dish) != started.end()) {
            continue;
        }
        started.push_back(dish);
        dish->StartFrying();
    }
    FreeFieldClean();
}

void GrillController::CheckPlaces() {
    for (const engine::Ref<PlaceController>& place : Places) {
        if (place && !place->gameObject().activeSelf()) {
            place->gameObject().setActive(true);
        }
    }
}

}  // namespace camp::bbq
