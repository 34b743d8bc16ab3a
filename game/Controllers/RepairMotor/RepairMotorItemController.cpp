/*
 * Runs one engine place by switching its intact part, broken part, outline and hint arrow on and
 * off. SetBrokenDetail swaps the intact part for the broken one, messages from the broken part
 * then drive the outline and pass the released part to the view's controller, and
 * OpenNotBrokenDetail restores the intact part. The arrow's bob is a separate routine, using
 * turning points measured once in onStart.
 */
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"

#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorMessages.h"
#include "game/Core/GameCore.h"

namespace camp::motor {

namespace {
// At this speed an arrow 0.34 units high takes about 0.58 seconds each way (0.34 * 1.7).
constexpr float kArrowSpeed = 1.0f / 1.7f;  // units per second
}  // namespace

std::span<const engine::MessageHandler> RepairMotorItemController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&RepairMotorItemController::StartMovingBrokenDetail>(kStartMovingBrokenDetail),
        engine::handler<&RepairMotorItemController::StopMovingBrokenDetail>(kStopMovingBrokenDetail),
        engine::handler<&RepairMotorItemController::LetGoBrokenDetail>(kLetGoBrokenDetail),
    };
    return table;
}

void RepairMotorItemController::onCreated() {
    if (engine::GameObject* view = scene().find(kViewObject)) {
        RepairMotor = view->getComponent<RepairMotorController>();
    }
}

// Until this has run both turning points are 0, so a bob started earlier ends at once.
void RepairMotorItemController::onStart() {
    if (!Arrow) {
        return;
    }
    arrowUpPosition = Arrow->transform().position().y;
    const auto* sprite = Arrow->getComponent<engine::SpriteRenderer>();
    arrowDownPosition = arrowUpPosition - (sprite != nullptr ? sprite->bounds().size.y : 0.0f);
}

void RepairMotorItemController::SetBrokenDetail() {
    IsBroken = true;
    engine::setActive(DetailNotBroken, false);
    engine::setActive(DetailBroken, true);
}

// Empty when the intact part or its sprite renderer is missing.
std::string RepairMotorItemController::GetSprite() const {
    const auto* sprite = DetailNotBroken ? DetailNotBroken->getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite != nullptr ? sprite->sprite() : std::string{};
}

std::string RepairMotorItemController::GetTargetName() const {
    return Shadow ? Shadow->name() : std::string{};
}

// The flag goes up before the restart because the bob's loop tests it.
void RepairMotorItemController::ShowArrow() {
    isMovingArrow = true;
    engine::setActive(Arrow, true);
    bob_.restart(MovingArrow());
}

// Down by the arrow's own height and up again, for as long as isMovingArrow holds. It starts
// at the top.
engine::Routine RepairMotorItemController::MovingArrow() {
    const engine::Ref<engine::Transform> arrow =
        Arrow ? engine::Ref<engine::Transform>(Arrow->transform()) : nullptr;
    // With equal heights both BobTo calls would return without waiting for a frame, and the loop
    // below would never yield.
    if (arrowDownPosition >= arrowUpPosition) {
        co_return;  // an arrow without height has nowhere to go
    }
    while (isMovingArrow && arrow) {
        co_await BobTo(arrow, arrowUpPosition);
        co_await BobTo(arrow, arrowDownPosition);
    }
}

engine::Routine RepairMotorItemController::BobTo(engine::Ref<engine::Transform> arrow, float y) {
    // The exact comparison relies on moveTowards cutting its last step short at the target.
    while (arrow && arrow->position().y != y) {
        const engine::Vector3 p = arrow->position();
        arrow->setPosition(engine::moveTowards(p, {p.x, y, p.z}, kArrowSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// The arrow stays at the height where it stopped; the next ShowArrow first takes it back up to the
// top.
void RepairMotorItemController::HideArrow() {
    if (engine::isActive(Arrow)) {
        Arrow->setActive(false);
        // The bob of a hidden arrow has nothing to show.
        bob_.stop();
    }
}

void RepairMotorItemController::StartMovingBrokenDetail() {
    GameCore::StartMovingBroken.raise();
    engine::setActive(Shadow, true);
}

void RepairMotorItemController::StopMovingBrokenDetail() {
    // Once the broken part is inactive the outline stays on, marking the empty place for the
    // spare.
    if (engine::isActive(DetailBroken)) {
        engine::setActive(Shadow, false);
    }
}

void RepairMotorItemController::LetGoBrokenDetail(engine::Ref<engine::GameObject> part) {
    if (RepairMotor) {
        engine::sendMessage(RepairMotor->gameObject(), kLetGoBrokenDetailAction, part);
    }
}

void RepairMotorItemController::OpenNotBrokenDetail() {
    GameCore::ReplacedDetail.raise();
    engine::setActive(Shadow, false);
    engine::setActive(DetailNotBroken, true);
    // The burst is placed by the outline, whose transform can still be read after it is hidden.
    if (RepairMotor && Shadow) {
        RepairMotor->ShowParticleSystem(Shadow->transform().position());
    }
}

}  // namespace camp::motor
