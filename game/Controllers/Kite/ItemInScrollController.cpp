/*
 * Passes an item's press, drag and release on to the kite view and keeps no gesture state of its
 * own. The press must come first, since it stores the start points in the view.
 */
#include "game/Controllers/Kite/ItemInScrollController.h"

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/KiteController.h"

namespace camp::kite {

void ItemInScrollController::onCreated() {
    // If no such object is found, Kite stays null and the pointer handlers do nothing.
    if (engine::GameObject* view = scene().find("Kite(Clone)")) {
        Kite = view->getComponent<KiteController>();
    }
    CurrentSpriternder = gameObject().getComponent<engine::SpriteRenderer>();
}

void ItemInScrollController::onPointerDown() {
    if (Kite) {
        const engine::Vector3 finger = scene().pointer().worldPosition();
        // These fields belong to the view, so a press on another item overwrites them.
        Kite->MouseStartPosition = finger;
        Kite->MouseStartPositionForSelectedItem = finger;
    }
}

void ItemInScrollController::onPointerDrag() {
    if (Kite) {
        Kite->PanelChangePosition(scene().pointer().worldPosition());
    }
}

void ItemInScrollController::onPointerUp() {
    if (Kite) {
        Kite->MouseUp(this);
    }
}

void ItemInScrollController::SetItem(const std::string& sprite) {
    if (CurrentSpriternder) {
        CurrentSpriternder->setSprite(sprite);
    }
}

void ItemInScrollController::Clear() {
    if (CurrentSpriternder) {
        CurrentSpriternder->setSprite({});
    }
}

std::string ItemInScrollController::Picture() const {
    // Also empty without a renderer, so callers can't tell that from a cleared item.
    return CurrentSpriternder ? CurrentSpriternder->sprite() : std::string{};
}

}  // namespace camp::kite
