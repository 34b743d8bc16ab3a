// The boat race's course, laid out when the view starts, and what the boat picks up on it: the
// coins, the rocket and the magnet, with the bonus channel they sound on.

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Boat/BoatController.h"
#include "game/Controllers/Boat/BoatMessages.h"
#include "game/Controllers/Boat/CoinController.h"
#include "game/Controllers/Boat/SomeBoatController.h"

namespace camp {

namespace {
using engine::Transform;
using engine::Vector3;
}  // namespace

// --- the layout

bool BoatController::CheckPosition2(float x) const {
    for (const engine::Ref<Transform>& item : Items) {
        if (!item) {
            continue;
        }
        const float ix = item->position().x;
        if (x > ix ? x - ix < kClearBehind : ix - x < kClearAhead) {
            return false;
        }
    }
    return true;
}

std::optional<Vector3> BoatController::DrawPlace(float z) {
    engine::Random& random = scene().random();
    const float y = kItemLaneY[static_cast<std::size_t>(random.range(0, 3))];
    for (int draw = 0; draw < kDrawsOfAFreeX; ++draw) {
        const float x = random.range(kCourseStartX, kCourseEndX);
        if (CheckPosition2(x)) {
            return Vector3{x, y, z};
        }
    }
    return std::nullopt;
}

engine::GameObject& BoatController::Make(const engine::Template& t, Vector3 at, std::string_view name) {
    engine::GameObject& made = scene().instantiate(t, at, &*Map);
    made.setName(std::string(name));
    Items.emplace_back(made.transform());
    return made;
}

// A row of 4 to 6 coins, 0.4 apart: before each coin a number from 4 to 6 is drawn, and the
// row goes on while it has fewer coins than that.
void BoatController::CreateCoin() {
    if (!Map) {
        return;
    }
    const std::optional<Vector3> first = DrawPlace(kCoinZ);
    if (!first) {
        return;
    }
    engine::Random& random = scene().random();
    for (int made = 0; made < random.range(kFewestCoins, kMostCoins + 1); ++made) {
        const Vector3 at{first->x + kCoinSpacing * static_cast<float>(made), first->y, first->z};
        engine::GameObject& coin = Make(CoinTemplate, at, boat::kCoin);
        Coins.emplace_back(coin.getComponent<boat::CoinController>());
    }
}

void BoatController::CreateRocketBonus() {
    if (!Map) {
        return;
    }
    if (const std::optional<Vector3> at = DrawPlace(kBonusZ)) {
        Make(RocketTemplate, *at, boat::kBonusRoket);
    }
}

void BoatController::CreateMagnetBonus() {
    if (!Map) {
        return;
    }
    if (const std::optional<Vector3> at = DrawPlace(kBonusZ)) {
        Make(MagnetTemplate, *at, boat::kBonusMagnetCoin);
    }
}

// --- the rocket

void BoatController::BonusRoket() {
    BoatSpeed = kRocketSpeed;
    rocket_.stop();
    if (Boat && Boat->Source()) {
        // Its looping stays as it is: on, once the hint has ended.
        Boat->Source()->setClip(sound_.ClipNamed("BoomSound"));
        Boat->Source()->play();
    }
    rocket_.restart(BonusAppliesRocket());
}

// 3.5 s at the rocket's speed, then 0.1 slower a frame back down to cruising.
engine::Routine BoatController::BonusAppliesRocket() {
    co_await engine::seconds(kRocketSeconds);
    while (BoatSpeed > kCruiseSpeed) {
        BoatSpeed -= kRocketSlowdown;
        co_await engine::seconds(scene().deltaTime());
    }
    BoatSpeed = kCruiseSpeed;
    if (Boat && Boat->Source()) {
        Boat->Source()->setClip(sound_.ClipNamed("BoatSailsAtConstantSpeed"));
        Boat->Source()->play();
    }
}

// --- the magnet

void BoatController::BonusMagnetCoin() {
    magnet_.restart(BonusAppliesCoinMagnet());
    const engine::Ref<Transform> boatAt = Boat ? engine::Ref<Transform>(Boat->transform()) : nullptr;
    for (const engine::Ref<boat::CoinController>& coin : Coins) {
        if (coin) {
            coin->IsCanMove = true;
            coin->Boat = boatAt;
        }
    }
}

engine::Routine BoatController::BonusAppliesCoinMagnet() {
    co_await engine::seconds(kMagnetSeconds);
    for (const engine::Ref<boat::CoinController>& coin : Coins) {
        if (coin) {
            coin->IsCanMove = false;
        }
    }
}

// --- coins

void BoatController::PickedCoin(engine::GameObject& coin) {
    // Collected once: a coin rising away may touch the boat again.
    if (auto* controller = coin.getComponent<boat::CoinController>()) {
        if (controller->IsPicked) {
            return;
        }
        controller->IsPicked = true;
    }
    PlayBonusAudio("CoinSound");
    startRoutine(ShowAnimationCoin(coin.transform()));
}

// The coin rises 0.5 while the lake carries it on, and bursts.
engine::Routine BoatController::ShowAnimationCoin(engine::Ref<Transform> coin) {
    if (!coin) {
        co_return;
    }
    const float top = coin->position().y + kCoinRise;
    for (;;) {
        if (!coin) {
            co_return;
        }
        const Vector3 at = coin->position();
        const Vector3 to{at.x, top, at.z};
        if (at == to) {
            break;
        }
        coin->setPosition(engine::moveTowards(at, to, kCoinRiseSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    const Vector3 at = coin->position();
    if (ParticleForCoin) {
        ParticleForCoin->transform().setPosition({at.x, at.y, at.z - kCoinBurstNearer});
    }
    scene().destroy(coin);
    if (isCanPlay) {
        isCanPlay = false;
        if (ParticleForCoin) {
            ParticleForCoin->play();
        }
        startRoutine(AllowCoinBurst());
    }
}

engine::Routine BoatController::AllowCoinBurst() {
    co_await engine::seconds(kCoinBurstPause);
    isCanPlay = true;
}

// --- sounds of the bonus channel

void BoatController::PlaySoundEvent(const std::string& event) {
    if (isClickBack) {
        return;
    }
    if (event == boat::kEventCoin) {
        PlayBonusAudio("CoinSound");
    } else if (event == boat::kEventRocket || event == boat::kEventMagnet) {
        PlayBonusAudio("SoundTakeBonusItem");
    } else if (event == boat::kEventCollision) {
        PlayBonusAudio("CollisionSound");
    }
}

void BoatController::PlayBonusAudio(std::string_view clip) {
    const double now = scene().time();
    if (bonusStartedAt_ && now - *bonusStartedAt_ < kBonusChannelBusy - engine::kTimeEpsilon) {
        return;
    }
    const engine::AudioClip found = sound_.ClipNamed(clip);
    if (!AudioForBonus || !found) {
        return;
    }
    AudioForBonus->setClip(found);
    AudioForBonus->play();
    bonusStartedAt_ = now;
}

}  // namespace camp
