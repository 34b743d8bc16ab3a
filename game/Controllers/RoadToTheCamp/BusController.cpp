/*
 * Moves the bus of the road trip and reports what it touches. GoTop and GoBottom arrive as
 * messages and lead to StartLaneChange, which records the new lane at once and leaves the glide to
 * a routine. isEffectOfRiding gates both the bob and the contacts, so clearing it from outside
 * ends both. The glide moves the bus itself while the bob moves only BusBody, so the bob never
 * disturbs the y that tells the lane.
 */
#include "game/Controllers/RoadToTheCamp/BusController.h"

#include "engine/core/mathf.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"
#include "game/Core/GameCore.h"

namespace camp {

namespace {
constexpr float kLaneChangeSpeed = 1.0f;  // units per second
constexpr float kBobSpeed = 0.035f;       // units per second
constexpr double kBobHalfPeriod = 0.5;    // seconds
}  // namespace

std::span<const engine::MessageHandler> BusController::messages() const {
    // Static because the returned span only points at the table, which must outlive the call.
    static const engine::MessageHandler table[] = {
        engine::handler<&BusController::GoTop>("GoTop"),
        engine::handler<&BusController::GoBottom>("GoBottom"),
    };
    return table;
}

void BusController::onCreated() {
    if (engine::GameObject* view = scene().find("RoadToTheCamp(Clone)")) {
        RoadToTheCamp = view->getComponent<RoadToTheCampController>();
    }
    currentBusPosttionType = BusPosstionType::Bottom;
}

void BusController::onShown() {
    isEffectOfRiding = true;
    startRoutine(FlipBobDirection());
    startRoutine(Bob());
}

void BusController::onStart() {
    isUp = false;
    // By now the road view has put the bus in the lane it starts in.
    if (BusTopPosition && transform().position().y == BusTopPosition->position().y) {
        // The match is exact: a bus even slightly off the top mark counts as being in the bottom
        // lane.
        currentBusPosttionType = BusPosstionType::Top;
    } else {
        currentBusPosttionType = BusPosstionType::Bottom;
    }
}

// --- lanes

void BusController::GoTop() {
    if (currentBusPosttionType == BusPosstionType::Bottom) {
        StartLaneChange(BusPosstionType::Top, BusTopPosition);
    }
}

void BusController::GoBottom() {
    if (currentBusPosttionType == BusPosstionType::Top) {
        StartLaneChange(BusPosstionType::Bottom, BusButtomPosition);
    }
}

void BusController::StartLaneChange(BusPosstionType lane, const engine::Ref<engine::Transform>& mark) {
    if (!mark) {
        return;
    }
    // Stopped by its handle: a change that only saw its flag cleared would go on pulling the bus
    // toward the other lane as soon as the new change sets the flag again.
    isCanChangedPosition = false;
    // From -0.021 to 0.318 is 0.339 units, about a third of a second at one unit per second.
    changePosition_.restart(ChangePosition(mark->position().y));
    currentBusPosttionType = lane;
}

engine::Routine BusController::ChangePosition(float y) {
    isCanChangedPosition = true;
    // Ends on exact equality, so it relies on moveTowards landing on y rather than passing it.
    while (transform().position().y != y && isCanChangedPosition) {
        const engine::Vector3 at = transform().position();
        transform().setPosition(
            engine::moveTowards(at, {at.x, y, at.z}, kLaneChangeSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- the bob

engine::Routine BusController::FlipBobDirection() {
    for (;;) {
        isUp = !isUp;
        co_await engine::seconds(kBobHalfPeriod);
    }
}

engine::Routine BusController::Bob() {
    while (isEffectOfRiding) {
        if (BusBody) {
            const float step = kBobSpeed * scene().deltaTime();
            // One direction lasts half a second, so the body swings by 0.035 * 0.5 = 0.0175 units.
            BusBody->translate({0, isUp ? -step : step, 0});
        }
        co_await engine::nextFrame();
    }
}

// --- sound and contacts

void BusController::PlaySound(const engine::AudioClip& clip) {
    if (!audioSourceLookedUp_) {
        audioSource_ = gameObject().getComponent<engine::AudioSource>();
        // Remembers a failed lookup too, so a bus without a source is not searched again.
        audioSourceLookedUp_ = true;
    }
    if (audioSource_ && audioSource_->isEnabled()) {
        audioSource_->setLoop(true);
        audioSource_->setClip(clip);
        audioSource_->play();
    }
}

void BusController::onTriggerEnter(engine::Collider2D& other) {
    if (!isEffectOfRiding) {
        return;
    }
    if (other.gameObject().name() == "FinishItem") {
        if (RoadToTheCamp) {
            RoadToTheCamp->BusReachedTheEndAction();
        }
        return;
    }
    if (RoadToTheCamp) {
        engine::sendMessage(RoadToTheCamp->gameObject(), "GotInAnAccident", other.transform().position());
    }
    // Also written when the view ignores the contact. A y caught in mid-glide matches neither
    // lane, and PutBusInItsLane then takes the bottom one.
    GameCore::BusPositionY = transform().position().y;
}

}  // namespace camp
