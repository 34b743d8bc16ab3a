#include "game/Controllers/Boat/CoinController.h"

#include "engine/core/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Boat/BoatMessages.h"

namespace camp::boat {

void CoinController::onStart() {
    isCanTriggered = true;
}

void CoinController::update() {
    if (!IsCanMove || !Boat || !isCanTriggered) {
        return;
    }
    if (engine::Vector2::distance(Boat->position().xy(), transform().position().xy()) >= kPullRange) {
        return;
    }
    ++pulls_;
    if (!pull_.isRunning()) {
        pull_.restart(MoveToBoat());
    }
}

// Every pull steps while the coin is off the boat's point and may still be pulled; they all
// step alike, so together they move the coin as far as one pull would in as many steps.
engine::Routine CoinController::MoveToBoat() {
    while (pulls_ > 0 && Boat && isCanTriggered && transform().position() != Boat->position()) {
        const float step = static_cast<float>(pulls_) * kPullSpeed * scene().deltaTime();
        transform().setPosition(engine::moveTowards(transform().position(), Boat->position(), step));
        co_await engine::nextFrame();
    }
    pulls_ = 0;
}

void CoinController::onTriggerEnter(engine::Collider2D& other) {
    if (other.gameObject().name() == kSomeBoat) {
        isCanTriggered = false;
    }
}

}  // namespace camp::boat
