/*
 * Moves and animates the race's boat and reports what it touches to the view's controller.
 * Separate routines share the one transform: the bob drifts y, the sail-in closes in on a fixed x,
 * and a lane change tilts the boat and heads for the lane's y. Each works from the current
 * position in every frame, so they can overlap. Contacts are told apart by the other object's name
 * and become messages or direct calls on the controller found in onCreated.
 */
#include "game/Controllers/Boat/SomeBoatController.h"

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Boat/BoatController.h"
#include "game/Controllers/Boat/BoatMessages.h"

namespace camp {

namespace {
using boat::BoatPositionType;
using engine::Transform;
using engine::Vector3;
}  // namespace

void SomeBoatController::onCreated() {
    // If no view is found, Boat stays unset. Each later use checks it, so the boat still moves but
    // reports nothing.
    if (engine::GameObject* view = scene().find(boat::kViewName)) {
        Boat = view->getComponent<BoatController>();
    }
    source_ = gameObject().getComponent<engine::AudioSource>();
}

void SomeBoatController::onShown() {
    // The flag also keeps both loops alive. Without this check a second showing would start
    // another pair, and the bob would drift twice as fast.
    if (isEffectOfRiding) {
        return;
    }
    isEffectOfRiding = true;
    startRoutine(EffectOfRiding());
    startRoutine(BoatMoving());
}

void SomeBoatController::onStart() {
    // The index must match the lane the boat is placed in: the template puts it at kLaneY[1], the
    // middle.
    CurrentIndexPosition = static_cast<std::int32_t>(BoatPositionType::Middle);
    startRoutine(GoToStartPosition());
    startRoutine(ShowEffectWater());
    startRoutine(ShowEffectWater2());
}

// --- the bob

engine::Routine SomeBoatController::EffectOfRiding() {
    while (isEffectOfRiding) {
        isUp = !isUp;
        co_await engine::seconds(kBobFlipSeconds);
    }
}

engine::Routine SomeBoatController::BoatMoving() {
    while (isEffectOfRiding) {
        const float drift = (isUp ? -kBobSpeed : kBobSpeed) * scene().deltaTime();
        transform().translate({0, drift, 0});
        co_await engine::nextFrame();
    }
}

// --- the sail-in and the water effect

engine::Routine SomeBoatController::GoToStartPosition() {
    const float targetX = transform().position().x + kSailIn;
    for (;;) {
        // Only the target x is fixed. Taking y and z afresh in each frame keeps the sail-in from
        // undoing the bob. The step is deltaTime itself, so the boat sails 1 unit a second.
        const Vector3 at = transform().position();
        const Vector3 to{targetX, at.y, at.z};
        transform().setPosition(engine::moveTowards(at, to, scene().deltaTime()));
        if (transform().position() == to) {
            break;
        }
        co_await engine::nextFrame();
    }
    if (Boat) {
        engine::sendMessage(Boat->gameObject(), boat::kBoatInPlace);
    }
}

// The sprites 0 to length - 2 in turn: the wrap comes at length - 1, so the last never shows.
engine::Routine SomeBoatController::ShowEffectWater() {
    for (;;) {
        if (WaterSpriteRenderer && !EffectWater.empty()) {
            // This also serves a list of one sprite: the index goes from 0 to 1, misses the wrap
            // test against 0 below, and is brought back here on the next pass.
            if (CurrentIndexEffectWater < 0 ||
                CurrentIndexEffectWater >= static_cast<int>(EffectWater.size())) {
                CurrentIndexEffectWater = 0;
            }
            WaterSpriteRenderer->setSprite(EffectWater[static_cast<std::size_t>(CurrentIndexEffectWater)]);
            ++CurrentIndexEffectWater;
            if (CurrentIndexEffectWater == static_cast<int>(EffectWater.size()) - 1) {
                CurrentIndexEffectWater = 0;
            }
        }
        co_await engine::seconds(kEffectWaterSeconds);
    }
}

// The effect grows while its scale is below 1, then shrinks while it is above 0.7, and so on.
engine::Routine SomeBoatController::ShowEffectWater2() {
    for (;;) {
        // Tells whether either direction waited for a frame. With no renderer neither does, and
        // without the wait at the end this loop would spin forever inside one frame.
        bool changed = false;
        for (const float sign : {1.0f, -1.0f}) {
            for (;;) {
                if (!WaterSpriteRenderer) {
                    break;
                }
                Transform& effect = WaterSpriteRenderer->transform();
                // Only x is tested, but the step goes to all three axes, so an even scale stays
                // even. From the template's 0.85 the effect grows first.
                const float x = effect.localScale().x;
                if (sign > 0 ? x >= kEffectWaterLargest : x <= kEffectWaterSmallest) {
                    break;
                }
                const float step = sign * kEffectWaterPulse * scene().deltaTime();
                effect.setLocalScale(effect.localScale() + Vector3{step, step, step});
                changed = true;
                co_await engine::nextFrame();
            }
        }
        if (!changed) {
            co_await engine::nextFrame();
        }
    }
}

// --- lanes

void SomeBoatController::MoveTop() {
    switch (static_cast<BoatPositionType>(CurrentIndexPosition)) {
        case BoatPositionType::Bottom:
            ChangeLane(BoatPositionType::Middle);
            break;
        case BoatPositionType::Middle:
            ChangeLane(BoatPositionType::Top);
            break;
        case BoatPositionType::Top:
            break;
    }
}

void SomeBoatController::MoveDown() {
    switch (static_cast<BoatPositionType>(CurrentIndexPosition)) {
        case BoatPositionType::Top:
            ChangeLane(BoatPositionType::Middle);
            break;
        case BoatPositionType::Middle:
            ChangeLane(BoatPositionType::Bottom);
            break;
        case BoatPositionType::Bottom:
            break;
    }
}

void SomeBoatController::ChangeLane(BoatPositionType lane) {
    if (Boat) {
        Boat->BoatChangedPositionSound();
    }
    // The index takes the new lane at once, not on arrival, so a second change made on the way
    // counts from the lane being headed for: two MoveTop calls from the bottom lead to the top.
    const Vector3 at = transform().position();
    changePosition_.restart(ChangePosition({at.x, kLaneY[static_cast<std::size_t>(lane)], at.z}));
    CurrentIndexPosition = static_cast<std::int32_t>(lane);
}

// Tilted for 0.2 s while it heads for the lane; a newer change stopping this one within the
// 0.2 s takes over the report.
engine::Routine SomeBoatController::ChangePosition(Vector3 point) {
    transform().setLocalRotation(engine::Quaternion::euler(0, 0, kTiltDegrees));
    const Vector3 at = transform().position();
    // The travel has its own routine, so it can go on after the tilt ends. Restarting it drops the
    // previous travel, and two never pull toward different lanes.
    changedPosition_.restart(ChangedPosition({at.x, point.y, at.z}));
    co_await engine::seconds(kLaneChangeSeconds);
    transform().setLocalRotation(engine::Quaternion::identity());
    if (Boat) {
        Boat->BoatChangedPosition();
    }
}

engine::Routine SomeBoatController::ChangedPosition(Vector3 point) {
    // The bob keeps shifting y meanwhile, so the target is approached from wherever the boat is
    // now. Once the point is reached exactly, the bob has y to itself again.
    while (transform().position() != point) {
        transform().setPosition(
            engine::moveTowards(transform().position(), point, kLaneSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

void SomeBoatController::PlayAudio(const engine::AudioClip& clip) {
    if (!source_) {
        return;
    }
    source_->setClip(clip);
    source_->setLoop(true);
    source_->play();
}

// --- contacts, by the other object's name

void SomeBoatController::onTriggerEnter(engine::Collider2D& other) {
    if (!Boat) {
        return;
    }
    engine::GameObject& view = Boat->gameObject();
    engine::GameObject& touched = other.gameObject();
    const std::string& name = touched.name();
    // A name that matches no branch is ignored, so the names set in the template and in
    // BoatController::Make must stay the same as these constants.
    if (name == boat::kLineForFingerHint) {
        engine::sendMessage(view, boat::kBoatInPositionOnHint);
    } else if (name == boat::kLineStart) {
        engine::sendMessage(view, boat::kBoatInStartPosition);
    } else if (name == boat::kLineFinish) {
        engine::sendMessage(view, boat::kBoatInFinish);
    } else if (name == boat::kItem) {
        engine::sendMessage(view, boat::kPlaySoundEvent, std::string(boat::kEventCollision));
        engine::sendMessage(view, boat::kBoatItWasCut);
        isCollision = true;
    } else if (name == boat::kBridge) {
        engine::sendMessage(view, boat::kBoatItWasCut);
    } else if (name == boat::kBlockMoving) {
        // Lane changes are barred from here until onTriggerExit sees the boat leave the zone.
        Boat->isCanChangeBoatPosition = false;
    } else if (name == boat::kCoin) {
        // The coin isn't destroyed here: PickedCoin lets it rise first, and marks it so that
        // another touch on the way up does nothing.
        Boat->PickedCoin(touched);
    } else if (name == boat::kBonusRoket) {
        // The bonus goes at its first touch. Its effect has a message apart from the sound's, so
        // it still comes when the bonus channel is busy and drops the sound.
        scene().destroy(touched);
        engine::sendMessage(view, boat::kBonusRoket);
        engine::sendMessage(view, boat::kPlaySoundEvent, std::string(boat::kEventRocket));
    } else if (name == boat::kBonusMagnetCoin) {
        scene().destroy(touched);
        engine::sendMessage(view, boat::kBonusMagnetCoin);
        engine::sendMessage(view, boat::kPlaySoundEvent, std::string(boat::kEventMagnet));
    }
}

void SomeBoatController::onTriggerExit(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    if (name == boat::kBlockMoving) {
        if (Boat) {
            // A plain flag is enough because the zones don't overlap: being 3 wide, they cover x
            // 22 to 25 and 51 to 54 on the lake.
            Boat->isCanChangeBoatPosition = true;
        }
    } else if (name == boat::kItem) {
        isCollision = false;
    }
}

}  // namespace camp
