#include "game/Controllers/RepairMotor/BrokenDetailController.h"

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"
#include "game/Controllers/RepairMotor/RepairMotorMessages.h"
#include "game/Core/GameCore.h"

namespace camp::motor {

namespace {
constexpr float kDragLift = 2.1f;   // nearer the camera while held
constexpr float kHomeSpeed = 5.0f;  // units per second
constexpr double kSparkPeriod = 0.3;
}  // namespace

void BrokenDetailController::onStart() {
    startPosition = transform().position();
}

void BrokenDetailController::onShown() {
    if (!Slot) {
        if (engine::Transform* slot = transform().parent()) {
            Slot = slot->gameObject().getComponent<RepairMotorItemController>();
            if (engine::Transform* smoke = slot->find("Smoke")) {
                Smoke = smoke->gameObject();
            }
        }
    }
    engine::setActive(Smoke, true);
    if (PlaceForSpark1 && !isSparking) {
        isSparking = true;
        startRoutine(ShowSpark());
    }
    isCanMoved = true;
}

void BrokenDetailController::onDestroyed() {
    isSparking = false;
    scene().destroy(Smoke);
}

// One spot shows a spark, the other none; which spot and which spark are drawn anew each time.
engine::Routine BrokenDetailController::ShowSpark() {
    while (isSparking) {
        const bool first = scene().random().range(0, 2) == 1;
        const bool bigSpark = scene().random().range(0, 2) == 1;
        if (PlaceForSpark1) {
            PlaceForSpark1->gameObject().setActive(first);
        }
        if (PlaceForSpark2) {
            PlaceForSpark2->gameObject().setActive(!first);
        }
        const engine::Ref<engine::SpriteRenderer>& shown = first ? PlaceForSpark1 : PlaceForSpark2;
        if (shown) {
            shown->setSprite(bigSpark ? Spark1 : Spark2);
        }
        co_await engine::seconds(kSparkPeriod);
    }
}

void BrokenDetailController::onPointerDown() {
    if (!isCanMoved) {
        return;
    }
    GameCore::IsDragedBrokenDetail = true;
    // Nothing shows the smoke again: a part that missed lies in its place without it.
    engine::setActive(Smoke, false);
    startPosition = transform().position();
    if (Slot) {
        engine::sendMessage(Slot->gameObject(), kStartMovingBrokenDetail);
    }
}

void BrokenDetailController::onPointerDrag() {
    if (!isCanMoved) {
        return;
    }
    const engine::Vector3 touch = scene().pointer().worldPosition();
    transform().setPosition({touch.x, touch.y, startPosition.z - kDragLift});
}

void BrokenDetailController::onPointerUp() {
    if (!isCanMoved) {
        return;
    }
    isCanMoved = false;
    // The controller decides between the hand and the way home.
    if (Slot) {
        engine::sendMessage(Slot->gameObject(), kLetGoBrokenDetail,
                            engine::Ref<engine::GameObject>(gameObject()));
    }
}

void BrokenDetailController::StartMoveToStartPosition() {
    home_.restart(MoveToStartPosition());
}

// Home in x and y at the held depth, then exactly where it lay, depth included, so that the
// next drag lifts it from there and not from nearer.
engine::Routine BrokenDetailController::MoveToStartPosition() {
    const engine::Vector3 target{startPosition.x, startPosition.y, transform().position().z};
    while (transform().position() != target) {
        transform().setPosition(
            engine::moveTowards(transform().position(), target, kHomeSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    transform().setPosition(startPosition);
    if (Slot) {
        engine::sendMessage(Slot->gameObject(), kStopMovingBrokenDetail);
    }
    isCanMoved = true;
}

}  // namespace camp::motor
