/*
 * Slides the hand between a resting point and a reaching point with two routines in separate
 * slots. Each routine sets its own flag and clears the other's, so starting one ends the other at
 * its next test. A part handed over becomes the hand's child, and both routines find it again as
 * child 0.
 */
#include "game/Controllers/RepairMotor/HandController.h"

#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace camp::motor {

namespace {
constexpr float kSpeed = 2.0f;  // units per second, both ways
constexpr float kReachOfTheWidth = 1 / 1.5f;
}  // namespace

void HandController::onStart() {
    startPosition = transform().position();
    const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    const float width = sprite != nullptr ? sprite->bounds().size.x : 0.0f;
    // A sprite 3 units wide reaches 2 units to the right. Without a sprite both points are equal
    // and the hand stays put.
    handFinishPosition = startPosition + engine::Vector3{width * kReachOfTheWidth, 0, 0};
}

void HandController::StartShow() {
    comeIn_.restart(ShowHand());
}

void HandController::StartHide() {
    goOut_.restart(Hide());
}

engine::Routine HandController::ShowHand() {
    // The part it carried last time.
    if (transform().childCount() > 0) {
        scene().destroy(transform().child(0).gameObject());
    }
    isCanShow = true;
    isCanHide = false;
    while (isCanShow && transform().position() != handFinishPosition) {
        transform().setPosition(
            engine::moveTowards(transform().position(), handFinishPosition, kSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

engine::Routine HandController::Hide() {
    isCanShow = false;
    isCanHide = true;
    while (isCanHide && transform().position() != startPosition) {
        transform().setPosition(
            engine::moveTowards(transform().position(), startPosition, kSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    // Out of sight, or turning back for the next part.
    if (transform().childCount() > 0) {
        transform().child(0).gameObject().setActive(false);
    }
}

void HandController::SetDeatil(engine::GameObject& part) {
    // Parented before the hand moves, so that the part rides along and Hide finds it as the first
    // child.
    part.transform().setParent(&transform());
    StartHide();
}

}  // namespace camp::motor
