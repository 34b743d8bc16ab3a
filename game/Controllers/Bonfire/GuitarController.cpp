/*
 * Trigger events keep one current note, and a tap hands that note to the view and remembers it as
 * taken. Enter sets TriggeredObject, exit clears it and the tap reads it, while OldNodes keeps a
 * taken note from counting again. The view is looked up once, at creation; without it notes are
 * still tracked, but taps do nothing.
 */
#include "game/Controllers/Bonfire/GuitarController.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/BonfireNames.h"

namespace camp::bonfire {

void GuitarController::onCreated() {
    if (engine::GameObject* view = scene().find(kViewName)) {
        Bonfire = view->getComponent<BonfireController>();
    }
}

bool GuitarController::IsTaken(const engine::Ref<engine::GameObject>& note) const {
    return std::find(OldNodes.begin(), OldNodes.end(), note) != OldNodes.end();
}

void GuitarController::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(kNoteTag)) {
        return;
    }
    TriggeredObject = other.gameObject();
    if (!isFirstTriggered) {
        isFirstTriggered = true;
        if (Bonfire) {
            Bonfire->ShowHint();
        }
    }
}

void GuitarController::onTriggerExit(engine::Collider2D& other) {
    engine::GameObject& note = other.gameObject();
    // The exit of a note that is no longer current changes nothing: if A enters, then B, A's exit
    // leaves B tappable.
    if (note.compareTag(kNoteTag) && TriggeredObject == &note && !IsTaken(note)) {
        TriggeredObject.reset();
    }
}

void GuitarController::onPointerDown() {
    // Copied first, so the same note is checked, handed over and remembered even if
    // TriggeredObject changes during the call.
    const engine::Ref<engine::GameObject> note = TriggeredObject;
    if (!Bonfire || !Bonfire->isCanClicked || !note || IsTaken(note) || !isFirstTriggered) {
        return;
    }
    Bonfire->TappedOnGuitar(note);
    // The notes gone can no longer be tapped: let them go, so the list stays short.
    std::erase_if(OldNodes, [](const engine::Ref<engine::GameObject>& n) { return !n; });
    OldNodes.push_back(note);
}

}  // namespace camp::bonfire
