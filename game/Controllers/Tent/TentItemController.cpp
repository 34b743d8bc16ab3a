/*
 * Turns touches on an object into messages for the tent view. The object's name, and for the
 * instrument its tag too, decides whether a press counts as a tap on the folded tent or starts a
 * drag. A release is judged by IsDropTaken and ends in either a placing message or a miss. The
 * hammer takes another path: update polls the pointer and measures its distance to the target set
 * through SetTargetItem.
 */
#include "game/Controllers/Tent/TentItemController.h"

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Tent/TentController.h"
#include "game/Controllers/Tent/TentMessages.h"

namespace camp {

namespace {

// Depth is ignored: (0, 0, 5) and (3, 4, -1) are 5 apart.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::distance(a.xy(), b.xy());
}

// The instrument's colliders take presses and touch the ghost's trigger.
engine::BoxCollider2D& AddInstrumentCollider(engine::GameObject& object) {
    auto& collider = object.addComponent<engine::BoxCollider2D>();
    collider.setTakesContacts(true);
    return collider;
}

}  // namespace

// The view is looked up once, here; while Tent is empty, Send does nothing.
void TentItemController::onCreated() {
    if (engine::GameObject* view = scene().find(tent::kViewName)) {
        Tent = view->getComponent<TentController>();
    }
    InstType = InstrumentType::Kol;
    CurrentSpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    CurrentBoxCollider = gameObject().getComponent<engine::BoxCollider2D>();
}

bool TentItemController::IsFoldedTent() const {
    return gameObject().name() == tent::kFoldedTentName;
}

bool TentItemController::IsInstrument() const {
    return gameObject().name() == tent::kInstrumentName && gameObject().compareTag(tent::kInstrumentTag);
}

void TentItemController::Send(std::string_view message) {
    if (Tent) {
        engine::sendMessage(Tent->gameObject(), message);
    }
}

void TentItemController::SetColliderEnabled(bool enabled) {
    if (CurrentBoxCollider) {
        CurrentBoxCollider->setEnabled(enabled);
    }
}

// --- touches

void TentItemController::onPointerDown() {
    // Every object with this behaviour grows to full size on a press: a pole taken from the
    // panel at 0.8 too.
    transform().setLocalScale(engine::Vector3::one());
    if (IsFoldedTent()) {
        Send(tent::kClickOnTestSideView);
    } else if (IsInstrument()) {
        Send(tent::kOnMouseDownItem);
        // Dragging depends on this flag, so an object that is not the instrument stays put under a
        // moving finger.
        isMoved = true;
    }
}

void TentItemController::onPointerDrag() {
    if (!isMoved || InstType == InstrumentType::Hammer) {
        return;
    }
    const float a = InstType == InstrumentType::Kol ? kKolOffset : kPegOffset;
    const engine::Vector3 finger = scene().pointer().worldPosition();
    // The offset goes right and down by equal amounts: were it 0.5, a finger at (1, 2) would put
    // the instrument at (1.5, 1.5). Its own z is kept, not the pointer's.
    transform().setPosition({finger.x + a, finger.y - a, transform().position().z});
}

bool TentItemController::IsDropTaken() const {
    if (InstType == InstrumentType::Kol) {
        // The flag holds only between trigger enter and exit, so a pole that crossed the ghost and
        // left it again is a miss. Other types compare distance with the target, and exactly
        // kDropReach is already too far.
        return isTriggeredHint;
    }
    return PlaneDistance(transform().position(), TartgetItem) < kDropReach;
}

void TentItemController::onPointerUp() {
    if (IsFoldedTent()) {
        return;
    }
    if (!IsDropTaken()) {
        // A miss returns before the collider is switched off; only an accepted drop needs it
        // enabled again.
        gameObject().setActive(false);
        Send(tent::kOnMouseUpItem);
        return;
    }
    // Done before the placing message, so that a handler calling GoToStartPosition during the send
    // keeps the collider on.
    SetColliderEnabled(false);
    isMoved = false;
    if (InstType == InstrumentType::Kol) {
        Send(tent::kKolMoveToPlace);
    } else if (InstType == InstrumentType::Peg) {
        Send(tent::kPegMoveToPlace);
    }
}

// The hammer needs no press on itself: a finger held anywhere near the current peg drives it.
void TentItemController::update() {
    if (InstType != InstrumentType::Hammer || !scene().pointer().isHeld()) {
        return;
    }
    // Sent again on every frame the finger is held within reach, so one long hold yields many
    // messages.
    if (PlaneDistance(scene().pointer().worldPosition(), TartgetItem) < kHammerReach) {
        Send(tent::kHammerMoveToPlace);
    }
}

void TentItemController::onTriggerEnter(engine::Collider2D& other) {
    if (other.gameObject().name() == tent::kHintName) {
        isTriggeredHint = true;
    }
}

void TentItemController::onTriggerExit(engine::Collider2D& other) {
    if (other.gameObject().name() == tent::kHintName) {
        isTriggeredHint = false;
    }
}

// --- called by the controller

void TentItemController::SetType(InstrumentType type) {
    InstType = type;
    transform().setLocalScale(engine::Vector3::one());
    if (CurrentBoxCollider) {
        // The old collider goes together with its enabled state, and the member is reassigned at
        // once so that SetColliderEnabled acts on the new one.
        scene().destroy(*CurrentBoxCollider);
    }
    CurrentBoxCollider = AddInstrumentCollider(gameObject());
}

void TentItemController::SetSprite(std::string sprite) {
    if (CurrentSpriteRenderer) {
        CurrentSpriteRenderer->setSprite(std::move(sprite));
    }
}

void TentItemController::SetTargetItem(engine::Vector3 position) {
    TartgetItem = position;
}

void TentItemController::GoToStartPosition(engine::Vector3 position) {
    transform().setPosition(position);
    // Undoes the switch-off of an accepted drop; without it the instrument could not be pressed
    // again.
    SetColliderEnabled(true);
}

}  // namespace camp
