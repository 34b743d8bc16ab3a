/*
 * Looks up the garden view by name once, at creation, and later hands it each accepted press as a
 * message carrying the pressed butterfly's own object.
 */
#include "game/Controllers/Butterflies/ButterflyController.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Butterflies/ButterfliesController.h"

namespace camp {

void ButterflyController::onCreated() {
    IsCanMoving = true;
    if (engine::GameObject* view = scene().find(ButterfliesController::kViewName)) {
        Butterflies = view->getComponent<ButterfliesController>();
    }
}

void ButterflyController::onPointerDown() {
    if (Butterflies && !Butterflies->isTimer) {
        engine::sendMessage(Butterflies->gameObject(), "ButterflyMouseDown",
                            engine::Ref<engine::GameObject>(gameObject()));
    }
}

std::span<const engine::MessageHandler> ButterflyController::messages() const {
    // Static because the returned span only points at the table, which must outlive the call.
    static const engine::MessageHandler table[] = {
        engine::handler<&ButterflyController::StopMoving>("StopMoving"),
    };
    return table;
}

}  // namespace camp
