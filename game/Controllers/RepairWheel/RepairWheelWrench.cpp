// The wrench and bolt half of the wheel change view: the wrench flies in from the instrument
// panel, unscrews the four bolts one after the other (each flies into the bolt panel), is put
// away while the wheel is changed, comes back once the child has dragged the bolts onto the
// new wheel, tightens them and hands over to the jack's lowering.
//
// Each bolt: the child drops the wrench on it, the wrench glides on, and turning the arrows
// swings the wrench between its limits; the fifth passing of a limit finishes the bolt.

#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RepairWheel/RepairWheelController.h"
#include "game/Controllers/RepairWheel/RepairWheelInstrumentController.h"
#include "game/Controllers/RepairWheel/RepairWheelMotion.h"
#include "game/Controllers/RepairWheel/RepairWheelNames.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using namespace repair_wheel;

constexpr Vector3 kWrenchInUse{0.5f, -0.4f, 0};  // where the wrench flies to from the panel
constexpr float kWrenchInUseNearer = 0.5f;       // and how much nearer the viewer
constexpr float kWrenchFlightSpeed = 2;          // units per second
constexpr float kHintRightOfTheWrench = 0.25f;

// The swing: a step a frame, with no frame time, between limits that are not symmetric.
constexpr float kSwingStep = 1.5f;  // degrees
constexpr float kSwingTop = 34;
constexpr float kSwingBottom = -20;
constexpr int kPassingsPerBolt = 5;
constexpr float kTwistSeconds = 1;

constexpr float kEaseRate = 6;  // share of the way per second
// Wrench moves go 1.5 times their step a frame; the step is the frame time of their start
// times these.
constexpr float kWrenchMoveFactor = 1.5f;
constexpr float kHideStep = 3;
constexpr float kShowStep = 2;
constexpr float kPutAwayDistance = 2;  // units to the right, off the screen
constexpr float kReturnSpeed = 2;      // units per second, after a tightened bolt

constexpr float kBoltNearer = 1;       // a bolt taken out comes this much nearer the viewer
constexpr float kFlightNearer = 1.7f;  // and flies this much in front of its panel place
constexpr float kBoltFlightSpeed = 4.5f;
constexpr Vector3 kTightBoltScale{0.9f, 0.9f, 0.9f};
constexpr int kBolts = 4;

Ref<Transform> TransformOf(const Ref<engine::GameObject>& object) {
    return object ? Ref<Transform>(object->transform()) : nullptr;
}

engine::Quaternion Negated(engine::Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

}  // namespace

// --- bringing the wrench in

void RepairWheelController::ClickedWrechIcon() {
    if (!isCanClickedWrechIcon) {
        return;
    }
    HideArrowHint();
    if (auto* sprite = WrenchIcon ? WrenchIcon->getComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->setSprite(WrenchMowingSprite);
    }
    startRoutine(BringTheWrench());
}

engine::Routine RepairWheelController::BringTheWrench() {
    const Ref<Transform> wrench = TransformOf(WrenchIcon);
    if (!wrench) {
        co_return;
    }
    const Vector3 target{kWrenchInUse.x, kWrenchInUse.y, wrench->position().z - kWrenchInUseNearer};
    while (wrench && !MoveToward(*wrench, target, kWrenchFlightSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!wrench) {
        co_return;
    }
    engine::GameObject& object = wrench->gameObject();
    object.setTag(std::string(kWrenchAndArrowTag));
    // The collider fits the sprite it is added on, so the one of the icon makes way.
    if (auto* old = object.getComponent<engine::PolygonCollider2D>()) {
        scene().destroy(*old);
    }
    auto& fitted = object.addComponent<engine::PolygonCollider2D>();
    fitted.setTakesContacts(true);
    WrenchCollider = fitted;
    ShowArrowHint(wrench->position() + Vector3{kHintRightOfTheWrench, 0, 0});
    wrench->setParent(&transform());
    SlideInstrumentPanelOut();
    IsTightenTheBolt = true;
    startRoutine(Unscrewing());
}

void RepairWheelController::ClickedWrech() {
    HideArrowHint();
    if (!WrenchIcon) {
        return;
    }
    WrenchIcon->setTag(std::string(kWrenchTag));
    isCanMovingWrench = true;
    CurentTargetBoldInWheel = BoldsInWheel.at(static_cast<std::size_t>(curIndexBoldInWheel));
    if (CurentTargetBoldInWheel) {
        ShowArrowHint(CurentTargetBoldInWheel->transform().position());
    }
    WrenchStartPos = WrenchIcon->transform().position();
    NormalWrechQuaternion = WrenchIcon->transform().rotation();
    if (auto* instrument = WrenchIcon->getComponent<RepairWheelInstrumentController>()) {
        instrument->SetStartPostion();
    }
    SlideBoltPanelIn();
}

// --- unscrewing

void RepairWheelController::WrenchOnBold() {
    HideArrowHint();
    if (CurentTargetBoldInWheel && WrenchIcon) {
        // The bolt turns with the wrench.
        CurentTargetBoldInWheel->transform().setParent(&WrenchIcon->transform());
        ShowRotatingArrow(CurentTargetBoldInWheel->transform().position());
    }
    IsMovingWrench = true;
}

engine::Routine RepairWheelController::Unscrewing() {
    countWrech = 0;
    while (IsTightenTheBolt) {
        if (IsMoveWrench) {
            PlayAudioForTwist("SoundSpinsTheKey", kTwistSeconds);
            SwingStep();
            if (countWrech >= kPassingsPerBolt) {
                BoltIsOut();
            }
        } else {
            StopAudioForTwist();
        }
        co_await engine::nextFrame();
    }
}

void RepairWheelController::BoltIsOut() {
    IsMoveWrench = false;
    HideArrowHint();
    HideRotatingArrow();
    // Detached before the wrench's first step home, so that the bolt stays where it came out.
    const Ref<engine::GameObject> bolt = CurentTargetBoldInWheel;
    if (bolt) {
        DetachFromTheWrench(bolt->transform());
    }
    easing_.restart(EaseWrenchBack());
    StartWrenchMove(WrenchStartPos, scene().deltaTime());
    if (bolt) {
        for (const Ref<engine::GameObject>& place : FreePlaceForBold) {
            if (place && !place->activeSelf()) {
                startRoutine(BoltFlight(bolt, place));
                break;
            }
        }
    }
    IsWrenchIsTriggered = false;
    countWrech = 0;
}

// From 0, swinging forward, the five passings come at 34.5, -21, 34.5, -21 and 34.5.
void RepairWheelController::SwingStep() {
    WrechPosZ += WrechIsUp ? -kSwingStep : kSwingStep;
    if (WrenchIcon) {
        WrenchIcon->transform().setLocalRotation(engine::Quaternion::euler(0, 0, WrechPosZ));
    }
    if (WrechPosZ > kSwingTop || WrechPosZ < kSwingBottom) {
        WrechIsUp = WrechPosZ > kSwingTop;
        ++countWrech;
    }
}

void RepairWheelController::DetachFromTheWrench(Transform& bolt) {
    bolt.setParent(Wheel ? Wheel->transform().parent() : nullptr);
}

// Always ends: the current rotation is taken with the sign nearer the home rotation, so the
// interpolation closes on that rotation and not on its negation, which never reads as equal.
engine::Routine RepairWheelController::EaseWrenchBack() {
    const Ref<Transform> wrench = TransformOf(WrenchIcon);
    while (wrench && wrench->rotation() != NormalWrechQuaternion) {
        engine::Quaternion current = wrench->rotation();
        if (engine::Quaternion::dot(current, NormalWrechQuaternion) < 0) {
            current = Negated(current);
        }
        wrench->setRotation(
            engine::Quaternion::lerp(current, NormalWrechQuaternion, kEaseRate * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- wrench moves: one at a time, each keeping the wrench's collider off on the way

void RepairWheelController::StartWrenchMove(Vector3 target, float step) {
    wrenchMove_.restart(WrenchMove(target, step));
}

engine::Routine RepairWheelController::WrenchMove(Vector3 target, float step) {
    isCanMovingWrench = false;
    if (WrenchCollider) {
        WrenchCollider->setEnabled(false);
    }
    const Ref<Transform> wrench = TransformOf(WrenchIcon);
    while (wrench && !MoveToward(*wrench, target, kWrenchMoveFactor * step)) {
        co_await engine::nextFrame();
    }
    if (!isFinish) {
        if (WrenchCollider) {
            WrenchCollider->setEnabled(true);
        }
        isCanMovingWrench = true;
    }
}

void RepairWheelController::HideWrench() {
    if (WrenchCollider) {
        WrenchCollider->setEnabled(false);
    }
    IsMoveWrench = false;
    isCanMovingWrench = false;
    PlayAudio("HideJackKey");
    if (const Ref<Transform> wrench = TransformOf(WrenchIcon)) {
        StartWrenchMove(wrench->position() + Vector3{kPutAwayDistance, 0, 0},
                        kHideStep * scene().deltaTime());
    }
}

void RepairWheelController::ShowWrench() {
    if (const Ref<Transform> wrench = TransformOf(WrenchIcon)) {
        StartWrenchMove(wrench->position() - Vector3{kPutAwayDistance, 0, 0},
                        kShowStep * scene().deltaTime());
    }
}

// --- a bolt's flight into the bolt panel

engine::Routine RepairWheelController::BoltFlight(Ref<engine::GameObject> bolt,
                                                  Ref<engine::GameObject> place) {
    const Ref<engine::SpriteRenderer> sprite = bolt->getComponent<engine::SpriteRenderer>();
    const auto* placeSprite = place->getComponent<engine::SpriteRenderer>();
    const std::string ownSprite = sprite ? sprite->sprite() : std::string();
    if (sprite && placeSprite != nullptr) {
        sprite->setSprite(placeSprite->sprite());
    }
    const Ref<Transform> flying = bolt->transform();
    const Vector3 home = flying->position() - Vector3{0, 0, kBoltNearer};
    flying->setPosition(home);
    flying->setRotation(engine::Quaternion::identity());
    isCanMovingWrench = false;

    const Vector3 target = place->transform().position() - Vector3{0, 0, kFlightNearer};
    while (flying && !MoveToward(*flying, target, kBoltFlightSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!flying || !place) {
        co_return;
    }

    isCanMovingWrench = true;
    PlayAudio("SoundBoldInPanel");
    // What stays on the wheel is an empty bolt place, until a panel bolt is dropped on it.
    if (sprite) {
        sprite->setEnabled(false);
        sprite->setSprite(ownSprite);
    }
    flying->setPosition(home);
    place->setActive(true);
    if (curIndexBoldInWheel < kBolts - 1) {
        ++curIndexBoldInWheel;
        CurentTargetBoldInWheel = BoldsInWheel.at(static_cast<std::size_t>(curIndexBoldInWheel));
    }
    ++countBoldcollected;
    if (countBoldcollected == kBolts) {
        isCanMovingWrench = false;
        HideWrench();
        isFinish = true;
        SlideBoltPanelOut();
        IsCanClickWheel = true;
        if (Wheel) {
            ShowArrowHint(Wheel->transform().position());
        }
    }
    WrechPosZ = 0;
}

// --- the bolts back on the wheel

bool RepairWheelController::CheckInAllBoldsOnWheel() const {
    for (const Ref<engine::GameObject>& bolt : BoldsInWheel) {
        const auto* sprite = bolt ? bolt->getComponent<engine::SpriteRenderer>() : nullptr;
        if (sprite == nullptr || !sprite->isEnabled()) {
            return false;
        }
    }
    return true;
}

void RepairWheelController::BoldMouseUp(const BoldWheel& pair) {
    engine::setActive(pair.Bold, false);
    if (auto* sprite =
            pair.CollisionObject ? pair.CollisionObject->getComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->setEnabled(true);
    }
    HideArrowHint();
    if (WrenchIcon) {
        WrenchIcon->setTag(std::string(kWrenchForTwistTag));
    }
    if (!CheckInAllBoldsOnWheel()) {
        return;
    }
    SlideBoltPanelOut();
    if (Wheel) {
        // Contact-only: the wrench dropped anywhere on it goes to the next bolt.
        Wheel->addComponent<engine::BoxCollider2D>().setTakesContacts(true);
    }
    ShowWrench();
    curIndexBoldInWheel = 0;
    if (const Ref<engine::GameObject>& first = BoldsInWheel.at(0)) {
        ShowArrowHint(first->transform().position());
    }
    CurrentBoldForWrench = BoldsInWheel.at(0);
    curIndexBoldInWheel = 1;
    IsWrenchIsTriggered = false;
    IsTightenTheBolt2 = true;
    startRoutine(Tightening());
    IsTightenTheBolt = false;
    IsMoveWrench = false;
}

// --- tightening

void RepairWheelController::WrenchOnBold2() {
    HideArrowHint();
    HideRotatingArrow();
    if (WrenchIcon) {
        ShowRotatingArrow(WrenchIcon->transform().position());
    }
}

engine::Routine RepairWheelController::Tightening() {
    WrechPosZ = 0;
    countWrech = 0;
    while (IsTightenTheBolt2) {
        if (IsMoveWrench && curIndexBoldInWheel >= 1 && curIndexBoldInWheel <= kBolts) {
            PlayAudioForTwist("SoundTheKeyUntwists", kTwistSeconds);
            const Ref<engine::GameObject>& bolt =
                BoldsInWheel.at(static_cast<std::size_t>(curIndexBoldInWheel - 1));
            if (bolt && WrenchIcon) {
                bolt->transform().setParent(&WrenchIcon->transform());
            }
            SwingStep();
            if (countWrech >= kPassingsPerBolt && bolt) {
                BoltIsTight(bolt->transform());
            }
        } else {
            StopAudioForTwist();
        }
        co_await engine::nextFrame();
    }
}

void RepairWheelController::BoltIsTight(Transform& bolt) {
    bolt.setLocalScale(kTightBoltScale);
    isCanMovingWrench = false;
    IsMoveWrench = false;
    HideArrowHint();
    HideRotatingArrow();
    StopAudioForTwist();
    DetachFromTheWrench(bolt);
    countWrech = 0;
    IsWrenchIsTriggered = false;
    easing_.restart(EaseWrenchBack());
    startRoutine(ReturnTheWrench());
    WrechPosZ = 0;
}

engine::Routine RepairWheelController::ReturnTheWrench() {
    isCanMovingWrench = false;
    const Ref<Transform> wrench = TransformOf(WrenchIcon);
    while (wrench && !MoveToward(*wrench, WrenchStartPos, kReturnSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    isCanMovingWrench = true;
    if (curIndexBoldInWheel < kBolts) {
        CurrentBoldForWrench = BoldsInWheel.at(static_cast<std::size_t>(curIndexBoldInWheel));
        ++curIndexBoldInWheel;
        co_return;
    }
    // All four are tight: the wrench goes for good and the arrows now lower the jack.
    HideWrench();
    if (WrenchCollider) {
        WrenchCollider->setEnabled(false);
    }
    isFinish = true;
    IsLoveringJack = true;
    IsMovingWrench = false;
    IsTightenTheBolt2 = false;
    StopAudioForTwist();
    ShowRotatingArrow(JackArrowsPoint());
    isRaiseJack = true;
    jack_.restart(JackWork());
}

}  // namespace camp
