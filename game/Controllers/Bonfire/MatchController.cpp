/*
 * Turns a press followed by a drag into one MatchOnSulfur call on the view. The press stores the
 * start point, and each drag event measures the finger against it. The collider's enabled state is
 * the only record of whether a strike is still to be had.
 */
#include "game/Controllers/Bonfire/MatchController.h"

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/BonfireNames.h"

namespace camp::bonfire {

void MatchController::onCreated() {
    if (engine::GameObject* view = scene().find(kViewName)) {
        BonfireController = view->getComponent<camp::BonfireController>();
    }
    CurrentCollider = gameObject().getComponent<engine::BoxCollider2D>();
}

void MatchController::onPointerDown() {
    FingerStartPosition = scene().pointer().worldPosition();
}

void MatchController::onPointerDrag() {
    const engine::Vector3 finger = scene().pointer().worldPosition();
    // Only x and y count, and height adds to the length: a drag from (0, 0) to (0.1, 0.6) is about
    // 0.61 long and goes rightward, so it strikes.
    const bool isLongEnough =
        engine::Vector2::distance(FingerStartPosition.xy(), finger.xy()) > kStrikeLength;
    const bool isRightward = FingerStartPosition.x < finger.x;
    if (isLongEnough && isRightward && CurrentCollider && CurrentCollider->isEnabled()) {
        CurrentCollider->setEnabled(false);
        if (BonfireController) {
            BonfireController->MatchOnSulfur();
        }
    }
}

}  // namespace camp::bonfire
