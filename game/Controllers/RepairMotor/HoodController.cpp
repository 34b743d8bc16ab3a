#include "game/Controllers/RepairMotor/HoodController.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorMessages.h"

namespace camp::motor {

namespace {
// Steps of the y scale a frame, with no frame time.
constexpr float kOpenShrink = 0.03f;
constexpr float kCloseShrink = 0.04f;
constexpr float kGrow = 0.03f;

void AddToScaleY(engine::Transform& t, float dy) {
    const engine::Vector3 s = t.localScale();
    t.setLocalScale({s.x, s.y + dy, s.z});
}
}  // namespace

void HoodController::onStart() {
    if (engine::GameObject* view = scene().find(kViewObject)) {
        RepairMotor = view->getComponent<RepairMotorController>();
    }
}

void HoodController::onPointerDown() {
    Open();
}

void HoodController::Open() {
    if (isOpen) {
        return;
    }
    isOpen = true;
    engine::setActive(Finger, false);
    startRoutine(OpenHood());
}

engine::Routine HoodController::OpenHood() {
    co_await Flip(kOpenShrink, OpenHoodSprite, kGrow);
    if (auto* collider = gameObject().getComponent<engine::PolygonCollider2D>()) {
        scene().destroy(*collider);
    }
    if (RepairMotor) {
        engine::sendMessage(RepairMotor->gameObject(), kHoodOpened);
    }
}

void HoodController::StartClosedHood() {
    startRoutine(ClosedHood());
}

engine::Routine HoodController::ClosedHood() {
    co_await Flip(kCloseShrink, ClosedHoodSprite, kGrow);
    // Refitted to the closed sprite; isOpen stays set, so taps on it do nothing.
    if (auto* collider = gameObject().getComponent<engine::PolygonCollider2D>()) {
        scene().destroy(*collider);
    }
    gameObject().addComponent<engine::PolygonCollider2D>();
    if (RepairMotor) {
        engine::sendMessage(RepairMotor->gameObject(), kHoodClosed);
    }
}

// The first step at once, then one a frame. The step that finds the scale at or below 0 turns
// the sprite and starts the growth; there is no clamp, so the last step may pass 1.
engine::Routine HoodController::Flip(float shrink, std::string sprite, float grow) {
    while (transform().localScale().y > 0) {
        AddToScaleY(transform(), -shrink);
        co_await engine::nextFrame();
    }
    if (auto* renderer = gameObject().getComponent<engine::SpriteRenderer>()) {
        renderer->setSprite(std::move(sprite));
    }
    while (transform().localScale().y < 1) {
        AddToScaleY(transform(), grow);
        co_await engine::nextFrame();
    }
}

}  // namespace camp::motor
