/*
 * Turns pointer events on a shelf product into calls on the view. A press records home, a drag
 * moves the product, and a release picks one of three outcomes: bin, grill or glide home.
 * isCanMoving gates all three events. A release clears it and the glide sets it again only on
 * arrival, so a press in mid-glide cannot record the wrong home.
 */
#include "game/Controllers/BBQ/ItemController.h"

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/BBQMotion.h"

namespace camp::bbq {

namespace {

using engine::Vector3;

constexpr Vector3 kHoldOffset{-0.3f, 0.1f, 0};  // left of and above the finger
constexpr float kHeldScale = 1.3f;
constexpr float kGoBackSpeed = 3;  // world units per second

}  // namespace

void ItemController::onCreated() {
    if (engine::GameObject* view = scene().find("BBQ(Clone)")) {
        view_ = view->getComponent<BBQController>();
    }
}

void ItemController::onStart() {
    isCanMoving = true;
}

void ItemController::onPointerDown() {
    if (!isCanMoving || !view_) {
        return;
    }
    view_->ItemStartMoving();
    StartPostion = transform().position();
    DragPositionZ = -8;
    transform().setLocalScale({kHeldScale, kHeldScale, kHeldScale});
    view_->TakeItem(view_->CountItemOnDish);
}

void ItemController::onPointerDrag() {
    if (!isCanMoving) {
        return;
    }
    const Vector3 finger = scene().pointer().worldPosition();
    // With the finger at (2, 1) the product sits at (1.7, 1.1).
    transform().setPosition({finger.x + kHoldOffset.x, finger.y + kHoldOffset.y, DragPositionZ});
}

void ItemController::onPointerUp() {
    if (!isCanMoving || !view_) {
        return;
    }
    isCanMoving = false;
    if (view_->IsBasketTriggered) {
        view_->ItemFoToBasket(gameObject());
        isCanMoving = true;
    } else if (const auto places = view_->GetTriggeredPlaceInGrill();
               !places.empty() && view_->GetIsCanItemPutInGrill()) {
        // The view gets the product where it was released; GoBackFast() moves it home only after
        // that.
        view_->ItemSetDish(places, gameObject());
        GoBackFast();
        view_->PutItem();
        isCanMoving = true;
    } else {
        view_->ReturnItem();
        goBack_.restart(GoBack());
    }
    // Before frying, the hint comes back in place of the release's sound.
    view_->ItemStopMoving();
}

engine::Routine ItemController::GoBack() {
    // The glide keeps z at -8 and the held scale of 1.3. GoBackFast() then restores the shelf z
    // and scale 1.
    while (!StepToward(transform(), WithZ(StartPostion, -8), kGoBackSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    GoBackFast();
    isCanMoving = true;
}

void ItemController::GoBackFast() {
    transform().setPosition(StartPostion);
    transform().setLocalScale({1, 1, 1});
    gameObject().setActive(true);
}

}  // namespace camp::bbq
