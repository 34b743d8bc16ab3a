/*
 * Turns presses, drags, releases and trigger contacts on one object of the wheel change view into
 * moves of that object and messages to RepairWheelController. The object's name picks the branch,
 * and for the wrench and the panel bolts the tag and the view's gate flags narrow it further.
 * Trigger contacts only record a target in CollisionObject; the release reads it and either starts
 * a glide, hands the bolt over or sends the object back to StartPosition. The glides onto a bolt
 * send their message on arrival, so the view's next phase waits for the wrench to be in place.
 */
#include "game/Controllers/RepairWheel/RepairWheelInstrumentController.h"

#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RepairWheel/RepairWheelController.h"
#include "game/Controllers/RepairWheel/RepairWheelMotion.h"
#include "game/Controllers/RepairWheel/RepairWheelNames.h"
#include "game/Core/GameCore.h"

namespace camp {

namespace {

using engine::Vector3;
using namespace repair_wheel;

// Where a dragged thing sits from the finger, so that the finger does not hide it.
constexpr float kWrenchLeftOfTheFinger = 0.5f;
constexpr float kTwistingWrenchZ = -7;
constexpr engine::Vector2 kBoltFromTheFinger{-0.13f, 0.17f};
constexpr float kDraggedBoltZ = -9;

constexpr float kGlideOntoSpeed = 1;  // units per second
constexpr float kGlideBackSpeed = 5;

// Two empty references do not count as the same: with no contact and no current target, a plain
// comparison would report a hit.
bool IsSame(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) {
    return a && a == b;
}

}  // namespace

void RepairWheelInstrumentController::onCreated() {
    if (engine::GameObject* view = scene().find(kViewObject)) {
        RepairWheel = view->getComponent<RepairWheelController>();
    }
    StartPosition = transform().position();
}

// Besides moving the home position, this sets the flag that ReleaseTheWrench needs before it will
// glide a missed wrench back.
void RepairWheelInstrumentController::SetStartPostion() {
    StartPosition = transform().position();
    isSetStartPosition = true;
}

void RepairWheelInstrumentController::Send(std::string_view message) const {
    if (RepairWheel) {
        engine::sendMessage(RepairWheel->gameObject(), message);
    }
}

// --- press

void RepairWheelInstrumentController::onPointerDown() {
    if (!RepairWheel) {
        return;
    }
    RepairWheelController& view = *RepairWheel;
    if (IsNamed(kJackIconName)) {
        Send(kClickJackIcon);
    } else if (IsNamed(kWrenchName)) {
        view.PlayTakeObject();
        if (IsTagged(kWrenchAndArrowTag)) {
            Send(kClickedWrech);
        } else if (IsTagged(kUntaggedTag) && !isCanClickedWrenchIcon && view.isClickOnInstumentPanel) {
            Send(kClickedWrechIcon);
            isCanClickedWrenchIcon = true;
        }
    } else if (IsNamed(kWheelName)) {
        if (view.IsCanClickWheel) {
            // Cleared before sending, since the message is handled at once; a second press on the
            // wheel then starts no second change.
            view.IsCanClickWheel = false;
            Send(kChangeWheel);
        }
    } else if (IsNamed(kPanelBoltName)) {
        if (isCanMoving && view.isCanClickedBoldsInPanel) {
            // Taken anew at each press, so a missed bolt returns to where it was picked up.
            // isCanMoving is false during a glide back, which keeps a halfway position from being
            // stored here.
            StartPosition = transform().position();
            Send(kShowHintForBold);
            // Also ends the view's BoltHint early: a press 0.4 s into its one second wait leaves
            // the flag set, and the hint is not shown.
            view.IsCanMovingFreeBold = true;
            view.PlayTakeObject();
        }
    }
}

// --- drag

void RepairWheelInstrumentController::onPointerDrag() {
    if (!RepairWheel) {
        return;
    }
    RepairWheelController& view = *RepairWheel;
    const Vector3 finger = scene().pointer().worldPosition();
    if (IsNamed(kArrowsName)) {
        // A finger held still stops the arrows.
        if (finger == oldMousePos) {
            Send(kArrowsUp);
        } else {
            // The arrows run at a fixed speed or not at all, so only whether the finger moved
            // since the last event matters, not how far.
            oldMousePos = finger;
            Send(kArrowsDown);
        }
    } else if (IsNamed(kWrenchName)) {
        // The second flag holds the wrench on its bolt: once it is set by a release, a drag cannot
        // pull the wrench off.
        if (!view.isCanMovingWrench || view.IsWrenchIsTriggered) {
            return;
        }
        if (IsTagged(kWrenchTag)) {
            transform().setPosition({finger.x - kWrenchLeftOfTheFinger, finger.y, transform().position().z});
        } else if (IsTagged(kWrenchForTwistTag)) {
            transform().setPosition({finger.x - kWrenchLeftOfTheFinger, finger.y, kTwistingWrenchZ});
        }
    } else if (IsNamed(kPanelBoltName)) {
        if (isCanMoving && IsTagged(kFreeBoltTag) && view.IsCanMovingFreeBold &&
            view.isCanClickedBoldsInPanel) {
            // Kept outside the view, so that BoltHint skips its arrow on later visits too.
            GameCore::IsCanHitFreeBold = true;
            view.IsCanMovingFreeBold = true;
            transform().setPosition(
                {finger.x + kBoltFromTheFinger.x, finger.y + kBoltFromTheFinger.y, kDraggedBoltZ});
        }
    }
}

// --- release

void RepairWheelInstrumentController::onPointerUp() {
    if (!RepairWheel) {
        return;
    }
    if (IsNamed(kArrowsName)) {
        // Without this, lifting a moving finger would leave the jack or the wrench working on its
        // own.
        Send(kArrowsUp);
    } else if (IsNamed(kWrenchName)) {
        ReleaseTheWrench();
    } else if (IsNamed(kPanelBoltName)) {
        ReleaseThePanelBolt();
    } else if (IsNamed(kLoneWrenchName)) {
        if (IsSame(CollisionObject, RepairWheel->CurentTargetBoldInWheel)) {
            RepairWheel->MouseUpWhrech();
            RepairWheel->IsWrenchIsTriggered = true;
            glide_.restart(GlideOntoContact());
        }
    }
}

void RepairWheelInstrumentController::ReleaseTheWrench() {
    RepairWheelController& view = *RepairWheel;
    if (!view.isCanMovingWrench) {
        return;
    }
    // Tested first because this tag's contact is the wheel, not a bolt, so the comparison with the
    // target bolt below would not match. The glide takes its goal from CurrentBoldForWrench
    // instead.
    if (IsTagged(kWrenchForTwistTag) && CollisionObject) {
        view.MouseUpWhrech();
        glide_.restart(GlideToTheBoltToTighten());
    } else if (IsSame(CollisionObject, view.CurentTargetBoldInWheel)) {
        view.ShowSoundPutItem();
        view.IsWrenchIsTriggered = true;
        glide_.restart(GlideOntoContact());
    } else if (isSetStartPosition) {
        view.MouseUpWhrech();
        glide_.restart(GlideBack());
    }
}

void RepairWheelInstrumentController::ReleaseThePanelBolt() {
    RepairWheelController& view = *RepairWheel;
    if (!view.isCanClickedBoldsInPanel || !isCanMoving) {
        return;
    }
    if (CollisionObject) {
        engine::sendMessage(view.gameObject(), kBoldMouseUp, BoldWheel{gameObject(), CollisionObject});
        view.ShowSoundPutItem();
    } else {
        glide_.restart(GlideBack());
        view.MouseUpFreeBold();
        view.ShowSoundReturnToPlaceItem();
    }
}

// --- trigger contacts

bool RepairWheelInstrumentController::IsAcceptedContact(const engine::GameObject& other) const {
    if (IsTagged(kWrenchTag)) {
        return RepairWheel->CurentTargetBoldInWheel == &other;
    }
    if (IsTagged(kWrenchForTwistTag)) {
        return other.name() == kWheelName;
    }
    if (IsTagged(kFreeBoltTag)) {
        // An empty bolt place of the wheel.
        const auto* sprite = other.getComponent<engine::SpriteRenderer>();
        return other.name() == kWheelBoltName && RepairWheel->isCanMoveFreeBolds && sprite != nullptr &&
               !sprite->isEnabled();
    }
    return false;
}

void RepairWheelInstrumentController::onTriggerEnter(engine::Collider2D& other) {
    if (RepairWheel && IsAcceptedContact(other.gameObject())) {
        CollisionObject = other.gameObject();
    }
}

void RepairWheelInstrumentController::onTriggerExit(engine::Collider2D& other) {
    // Only the recorded contact clears the field. If the object touches place A, then B, leaving A
    // keeps B as the target.
    if (CollisionObject == &other.gameObject()) {
        CollisionObject.reset();
    }
}

// --- glides

engine::Routine RepairWheelInstrumentController::GlideOntoContact() {
    // Held in a local because a trigger exit during the glide may empty CollisionObject.
    const engine::Ref<engine::GameObject> contact = CollisionObject;
    if (!contact) {
        co_return;
    }
    const Vector3 at = contact->transform().position();
    const Vector3 target{at.x, at.y, transform().position().z};
    while (!MoveToward(transform(), target, kGlideOntoSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    Send(kWrenchOnBold);
}

// Follows the bolt, read anew every frame.
engine::Routine RepairWheelInstrumentController::GlideToTheBoltToTighten() {
    // Blocks dragging while the wrench travels. On arrival both flags are set before the message
    // goes out, because its handler runs inside Send.
    RepairWheel->isCanMovingWrench = false;
    while (RepairWheel && RepairWheel->CurrentBoldForWrench) {
        const Vector3 bolt = RepairWheel->CurrentBoldForWrench->transform().position();
        if (MoveToward(transform(), {bolt.x, bolt.y, transform().position().z},
                       kGlideOntoSpeed * scene().deltaTime())) {
            RepairWheel->isCanMovingWrench = true;
            RepairWheel->IsWrenchIsTriggered = true;
            Send(kWrenchOnBold2);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// A panel bolt's glide sets the wrench's flag too; the wrench's collider is off meanwhile.
engine::Routine RepairWheelInstrumentController::GlideBack() {
    isCanMoving = false;
    RepairWheel->isCanMovingWrench = false;
    // The glide keeps the object's current depth: a bolt dragged at z -9 travels back at -9, and
    // only the final setPosition restores the z of StartPosition.
    const Vector3 target{StartPosition.x, StartPosition.y, transform().position().z};
    while (!MoveToward(transform(), target, kGlideBackSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // Checked again because the view may have gone while the routine waited between frames.
    if (RepairWheel) {
        RepairWheel->isCanMovingWrench = true;
    }
    transform().setPosition(StartPosition);
    isCanMoving = true;
}

}  // namespace camp
