/*
 * Scales a note up or down as its collider meets or leaves the guitar's. Both trigger events go
 * through StartScale, which replaces a running change, so one routine at a time drives the scale.
 * A change begins from whatever size the note has then: one that leaves while at 1.1 shrinks from
 * 1.1.
 */
#include "game/Controllers/Bonfire/NoteController.h"

#include "engine/core/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireNames.h"
#include "game/Controllers/Bonfire/GuitarController.h"

namespace camp::bonfire {

namespace {

constexpr float kScaleSpeed = 2;

}  // namespace

bool NoteController::AnswersTo(const engine::Collider2D& other) const {
    // The tag is read at each contact, so a note that has lost kNoteTag ignores the guitar even
    // while their colliders still meet.
    return gameObject().compareTag(kNoteTag) &&
           other.gameObject().getComponent<GuitarController>() != nullptr;
}

void NoteController::onTriggerEnter(engine::Collider2D& other) {
    if (AnswersTo(other)) {
        StartScale(kInZoneScale);
    }
}

void NoteController::onTriggerExit(engine::Collider2D& other) {
    if (AnswersTo(other)) {
        StartScale(kOutOfZoneScale);
    }
}

void NoteController::StartScale(float value) {
    if (currentCoroutineChangeScale.isRunning()) {
        currentCoroutineChangeScale.stop();
        isScaling = false;
    }
    // Set before the restart because the routine's loop tests it; clearing it ends the scaling at
    // the next check.
    isScaling = true;
    currentCoroutineChangeScale.restart(ChangedScale(value));
}

engine::Routine NoteController::ChangedScale(float value) {
    const engine::Vector3 goal = engine::Vector3::one() * value;
    // The exact comparison can end the loop because moveTowards stops on the goal instead of
    // stepping past it.
    while (gameObject().activeInHierarchy() && transform().localScale().x != value && isScaling) {
        transform().setLocalScale(
            engine::moveTowards(transform().localScale(), goal, kScaleSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
}

}  // namespace camp::bonfire
