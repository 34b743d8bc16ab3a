/*
 * Passes presses on a panel icon on to the fishing view, which is looked up by name once at start;
 * the icon's tag decides which message goes out.
 */
#include "game/Controllers/Fishing/ItemInPanelController.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingNames.h"

namespace camp::fishing {

void ItemInPanelController::onStart() {
    if (engine::GameObject* view = scene().find(kViewName)) {
        Fishing = view->getComponent<FishingController>();
    }
}

void ItemInPanelController::onPointerDown() {
    // Empty if no view of that name, or none with the controller, was found at start; presses then
    // do nothing.
    if (!Fishing) {
        return;
    }
    const engine::Ref<engine::SpriteRenderer> icon = gameObject().getComponent<engine::SpriteRenderer>();
    if (gameObject().compareTag(kSelectionTag)) {
        engine::sendMessage(Fishing->gameObject(), kSelected, engine::MessageRecord(icon));
    } else if (gameObject().compareTag(kItemTag)) {
        engine::sendMessage(Fishing->gameObject(), kSelectedItem, engine::MessageRecord(icon));
    }
}

}  // namespace camp::fishing
