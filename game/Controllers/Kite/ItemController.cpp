#include "game/Controllers/Kite/ItemController.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/KiteController.h"

namespace camp::kite {

namespace {

// Released nearer than this to its rail (in x and y), the stick goes onto it.
constexpr float kFitDistance = 0.2f;
// Where the dragged stick hangs from the finger, so that the finger does not hide it.
constexpr engine::Vector2 kFromTheFinger{-0.3f, 0.1f};
// Picked up, the stick comes this far toward the camera, over everything of the kite.
constexpr float kLift = 1;
constexpr float kGoBackSpeed = 3;  // units per second

}  // namespace

void ItemController::onCreated() {
    if (engine::GameObject* view = scene().find("Kite(Clone)")) {
        Kite = view->getComponent<KiteController>();
    }
}

void ItemController::SetIsCanMoving() {
    isCanMoving = true;
    StartPostion = transform().position();
}

void ItemController::onPointerDown() {
    if (!isCanMoving) {
        return;
    }
    StartPostion = transform().position();
    transform().setPosition(StartPostion - engine::Vector3{0, 0, kLift});
    IsMoving = true;
}

void ItemController::onPointerDrag() {
    if (!isCanMoving || !IsMoving) {
        return;
    }
    const engine::Vector3 finger = scene().pointer().worldPosition();
    transform().setPosition(
        {finger.x + kFromTheFinger.x, finger.y + kFromTheFinger.y, transform().position().z});
}

void ItemController::onPointerUp() {
    if (!isCanMoving) {
        return;
    }
    IsMoving = false;
    isCanMoving = false;
    transform().setPosition(transform().position() + engine::Vector3{0, 0, kLift});
    const engine::Vector2 off = transform().position().xy() - TartgetItemPosition.xy();
    if (std::hypot(off.x, off.y) < kFitDistance) {
        if (Kite) {
            engine::sendMessage(Kite->gameObject(), "ItemInPlace");
            Kite->MouseUpInItem();
        }
        return;
    }
    if (Kite) {
        Kite->ItemGoToPanel();
    }
    goBack_.restart(GoBack());
}

engine::Routine ItemController::GoBack() {
    while (transform().position() != StartPostion) {
        transform().setPosition(
            engine::moveTowards(transform().position(), StartPostion, kGoBackSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    isCanMoving = true;
}

}  // namespace camp::kite
