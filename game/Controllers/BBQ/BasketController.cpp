/*
 * Swings a lid in answer to trigger events. An enter or an exit updates the shared mark on the
 * view and then starts a routine that turns the lid one step a frame. The two routines hold each
 * other off through isCanOpen and isCanClosed, which Open() and Close() set to opposite values
 * before starting their own routine.
 */
#include "game/Controllers/BBQ/BasketController.h"

#include "engine/core/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/BBQ/BBQController.h"

namespace camp::bbq {

namespace {

constexpr float kOpen = 60;  // degrees about z
constexpr float kTurn = 2;   // degrees a frame
constexpr double kBeforeClosing = 1;

}  // namespace

void BasketController::onCreated() {
    if (engine::GameObject* view = scene().find("BBQ(Clone)")) {
        view_ = view->getComponent<BBQController>();
    }
    if (transform().childCount() > 0) {
        ShoppingCartCover = transform().child(0);
    }
}

void BasketController::onTriggerEnter(engine::Collider2D& /*other*/) {
    if (view_) {
        view_->IsBasketTriggered = true;
    }
    Open();
}

void BasketController::onTriggerExit(engine::Collider2D& /*other*/) {
    if (view_) {
        view_->IsBasketTriggered = false;
    }
    Close();
}

void BasketController::Open() {
    isCanOpen = false;
    isCanClosed = true;
    opening_.restart(Opening());
}

void BasketController::Close() {
    isCanOpen = true;
    isCanClosed = false;
    closing_.restart(Closing());
}

engine::Routine BasketController::Opening() {
    const engine::Quaternion open = engine::Quaternion::euler(0, 0, kOpen);
    // The loop ends on an exact match, so kOpen has to stay a multiple of kTurn: from 0, 30 steps
    // of 2 degrees give 60.
    while (ShoppingCartCover && ShoppingCartCover->localRotation() != open && isCanClosed) {
        ShoppingCartCover->rotate({0, 0, kTurn});
        co_await engine::nextFrame();
    }
}

engine::Routine BasketController::Closing() {
    co_await engine::seconds(kBeforeClosing);
    // A new touch during the wait or the swing ends this loop at its next check, with the lid left
    // at the angle it had reached.
    while (ShoppingCartCover && ShoppingCartCover->localRotation() != engine::Quaternion::identity() &&
           isCanOpen && !(view_ && view_->IsBasketTriggered)) {
        ShoppingCartCover->rotate({0, 0, -kTurn});
        co_await engine::nextFrame();
    }
}

}  // namespace camp::bbq
