/*
 * Turns a press on the water into a cast and runs the finger hint that invites it. A press hides
 * the finger, sends the pressed world point to the FishingController found at start, and ends the
 * hint. That controller opens and closes the area through SetActive. The hint's routine lives in
 * one slot, with IsAnimation as its loop flag.
 */
#include "game/Controllers/Fishing/FishingControlController.h"

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingNames.h"

namespace camp {

namespace {

// The finger pulses between these x scales, at this rate per second on every axis.
constexpr float kFingerLargest = 1;
constexpr float kFingerSmallest = 0.7f;
// From 0.7 to 1 at 0.2 a second, a swing takes 1.5 s each way.
constexpr float kFingerPulseRate = 0.2f;

}  // namespace

void FishingControlController::onShown() {
    if (Finger && Finger->gameObject().activeSelf()) {
        ShowHint();
    }
}

void FishingControlController::onStart() {
    if (engine::GameObject* view = scene().find(fishing::kViewName)) {
        Fishing = view->getComponent<FishingController>();
    }
    Collider = gameObject().getComponent<engine::BoxCollider2D>();
    if (Collider) {
        Collider->setEnabled(false);
    }
}

void FishingControlController::onPointerDown() {
    engine::setActive(Finger, false);
    const engine::Vector3 point = scene().pointer().worldPosition();
    if (Fishing) {
        engine::sendMessage(Fishing->gameObject(), fishing::kTapped, point);
    }
    hint_.stop();
    IsAnimation = false;
}

void FishingControlController::SetActive(bool value) {
    // With no hint running, the finger is left as it is; the collider below is switched either
    // way.
    if (!value && hint_.isRunning()) {
        IsAnimation = false;
        hint_.stop();
        engine::setActive(Finger, false);
    }
    if (Collider) {
        Collider->setEnabled(value);
    }
}

void FishingControlController::ShowHint() {
    hint_.restart(CurrentCoroutineShowHint());
}

// Grows to full size, shrinks to 0.7, and again, until IsAnimation is cleared; each swing starts
// in the frame the last one ended.
engine::Routine FishingControlController::CurrentCoroutineShowHint() {
    IsAnimation = true;
    engine::setActive(Finger, true);
    const engine::Ref<engine::Transform> finger = Finger;
    // The captured locals live in the routine's frame, so they stay valid across each wait.
    const auto grow = [&](float by) {
        finger->setLocalScale(finger->localScale() + engine::Vector3::one() * (by * scene().deltaTime()));
    };
    // Since 0.7 is below 1, at least one inner loop has a frame to wait for, so this loop can't
    // spin without yielding.
    while (IsAnimation && finger) {
        while (IsAnimation && finger && finger->localScale().x < kFingerLargest) {
            grow(kFingerPulseRate);
            co_await engine::nextFrame();
        }
        while (IsAnimation && finger && finger->localScale().x > kFingerSmallest) {
            grow(-kFingerPulseRate);
            co_await engine::nextFrame();
        }
    }
}

}  // namespace camp
