// The fishing view's casts: a tap on the water sends the line from the rod to the tapped point
// and back, a fish that bites rides in on the hook, flies into the bucket while it shrinks, is
// counted, and swims in again from the left edge.

#include <charconv>
#include <climits>
#include <string>

#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishController.h"
#include "game/Controllers/Fishing/FishingControlController.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingNames.h"
#include "game/Controllers/Fishing/FishingSteps.h"

namespace camp {

namespace {

using engine::Vector3;
using fishing::MoveToward;

// The line's end goes out and back at 2 units a second. Its start leaves the rod toward the
// cast's home point at 2 units a second on a cast to the right, 1.5 on one to the left.
constexpr float kLineSpeed = 2;
constexpr float kStartSpeedRight = 2;
constexpr float kStartSpeedLeft = 1.5f;
// The tapped point lies 2 deeper than where the line's end starts.
constexpr float kCastDepth = 2;
// After the line is back the water takes taps again after 0.1 s, or 0.5 s with a fish.
constexpr double kLandingWait = 0.4;
constexpr double kNextCastWait = 0.1;

// To the bucket: above it at y 0.45 (a world height) at a unit a second, then into it at half
// that, just in front of its back.
constexpr float kOverBucketDx = 0.05f;
constexpr float kOverBucketY = 0.45f;
constexpr float kIntoBucketDx = -0.02f;
constexpr float kInTheBucketDz = -0.1f;
constexpr float kToBucketSpeed = 1;
constexpr float kIntoBucketSpeed = 0.5f;

// A landed fish shrinks by 0.1 every 0.1 s down to 0.2, waits 1.2 s, and comes back 0.2 left
// of the left border at depth -5.5.
constexpr float kShrinkStep = 0.1f;
constexpr float kShrunk = 0.2f;
constexpr double kShrinkWait = 0.1;
constexpr double kBeforeTheRespawn = 1.2;
constexpr float kRespawnDx = -0.2f;
constexpr float kRespawnZ = -5.5f;

}  // namespace

// --- a tap on the water

void FishingController::Tapped(engine::Vector3 fingerPosition) {
    if (Control) {
        Control->SetActive(false);
    }
    if (NameForTapped == fishing::kThrowheFishingRod) {
        ThrowheFishingRod(fingerPosition);
    }
}

void FishingController::ThrowheFishingRod(engine::Vector3 fingerPosition) {
    cast_.stop();
    IsCanFreeHook = true;
    cast_.restart(ShowLeska2(fingerPosition));
}

// --- the cast

void FishingController::StepLine(engine::Vector3 target, engine::Vector3 home, float startSpeed) {
    const float dt = scene().deltaTime();
    const Vector3 end = engine::moveTowards(LinePoint(1), target, kLineSpeed * dt);
    SetLine(1, end);
    if (CurrentShip.FishingRod) {
        SetLine(0,
                engine::moveTowards(CurrentShip.FishingRod->transform().position(), home, startSpeed * dt));
    }
    if (CurrentShip.Hook) {
        CurrentShip.Hook->transform().setPosition({end.x, end.y, fishing::kHookZ});
    }
}

engine::Routine FishingController::ShowLeska2(engine::Vector3 fingerPosition) {
    if (!Leska || !CurrentShip.FishingRod || !CurrentShip.Hook) {
        co_return;
    }
    const engine::Ref<engine::Transform> hook = CurrentShip.Hook->transform();
    Leska->gameObject().setActive(true);
    const Vector3 home = RodPoint();
    const Vector3 hookAt = hook->position();
    SetLine(0, CurrentShip.FishingRod->transform().position());
    SetLine(1, {hookAt.x, hookAt.y, hookAt.z - kCastDepth});
    const Vector3 target{fingerPosition.x, fingerPosition.y, LinePoint(1).z - kCastDepth};
    // A tap straight below the line's start casts to the left.
    const bool toTheRight = fingerPosition.x > LinePoint(0).x;
    const float startSpeed = toTheRight ? kStartSpeedRight : kStartSpeedLeft;

    // Out, until the tapped point or a bite.
    while (LinePoint(1) != target && IsCanFreeHook) {
        StepLine(target, home, startSpeed);
        co_await engine::nextFrame();
    }
    if (hook && hook->childCount() > 0) {
        PlayAudio("SoundDrawsFish");
    }
    // Back: to the home point from the right, to where the line starts now from the left.
    const Vector3 back = toTheRight ? home : LinePoint(0);
    while (LinePoint(1) != back) {
        StepLine(back, home, kStartSpeedRight);
        co_await engine::nextFrame();
    }
    if (hook) {
        hook->setPosition(home);
    }
    Leska->gameObject().setActive(false);

    const bool landed = LandFishOnTheHook();
    if (landed) {
        co_await engine::seconds(kLandingWait);
    }
    if (isTraining) {
        // The countdown's end lets the water take taps again.
        startRoutine(CountdownTimeCoroutina());
        isTraining = false;
        co_return;
    }
    co_await engine::seconds(kNextCastWait);
    if (Control) {
        Control->SetActive(true);
    }
}

// --- the bucket

bool FishingController::LandFishOnTheHook() {
    if (!CurrentShip.Hook || CurrentShip.Hook->transform().childCount() == 0) {
        return false;
    }
    engine::Transform& fish = CurrentShip.Hook->transform().child(0);
    fish.setParent(ParentForFish ? &*ParentForFish : nullptr);
    startRoutine(GoToBusketFish(fish));
    return true;
}

engine::Routine FishingController::GoToBusketFish(engine::Ref<engine::Transform> fish) {
    startRoutine(ScalingFish(fish));
    const engine::Ref<engine::Transform> bucket =
        CurrentShip.Bucket ? &CurrentShip.Bucket->transform() : nullptr;
    if (!fish || !bucket) {
        co_return;
    }
    const float dt = scene().deltaTime();
    const Vector3 bucketAt = bucket->position();
    const Vector3 over{bucketAt.x + kOverBucketDx, kOverBucketY, fish->position().z};
    while (fish && MoveToward(*fish, over, kToBucketSpeed * dt)) {
        co_await engine::nextFrame();
    }
    if (!fish || !bucket) {
        co_return;
    }
    PlayAudio("SoundFishInBucket");
    const Vector3 bucketNow = bucket->position();
    const Vector3 above = fish->position();
    fish->setPosition({above.x, above.y, bucketNow.z + kInTheBucketDz});
    const Vector3 in{bucketNow.x + kIntoBucketDx, bucketNow.y, bucketNow.z + kInTheBucketDz};
    while (fish && MoveToward(*fish, in, kIntoBucketSpeed * dt)) {
        co_await engine::nextFrame();
    }
    IsCanFreeHook = true;
    AddFishToTheCount();
    CheckOnFinish();
}

// Whatever the count shows that is not a whole number (or would overflow) stays as it is.
void FishingController::AddFishToTheCount() {
    if (!CountFishCollected) {
        return;
    }
    const std::string& text = CountFishCollected->text();
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == INT_MAX) {
        return;
    }
    CountFishCollected->setText(std::to_string(count + 1));
}

engine::Routine FishingController::ScalingFish(engine::Ref<engine::Transform> fish) {
    if (!fish) {
        co_return;
    }
    // A fish faces left at a positive x scale; either way it shrinks toward 0.2.
    if (fish->localScale().x > 0) {
        while (fish && fish->localScale().x > kShrunk) {
            const Vector3 s = fish->localScale();
            fish->setLocalScale({s.x - kShrinkStep, s.y - kShrinkStep, s.z - kShrinkStep});
            co_await engine::seconds(kShrinkWait);
        }
    } else {
        while (fish && fish->localScale().x < -kShrunk) {
            const Vector3 s = fish->localScale();
            fish->setLocalScale({s.x + kShrinkStep, s.y - kShrinkStep, s.z - kShrinkStep});
            co_await engine::seconds(kShrinkWait);
        }
    }
    co_await engine::seconds(kBeforeTheRespawn);
    if (!fish) {
        co_return;
    }
    fish->gameObject().setActive(false);
    const Vector3 border = LeftBorder ? LeftBorder->position() : Vector3{};
    fish->setPosition({border.x + kRespawnDx, border.y, kRespawnZ});
    if (ParentForFish) {
        fish->setParent(&*ParentForFish);
    }
    fish->gameObject().setActive(true);
    if (auto* swimmer = fish->gameObject().getComponent<FishController>()) {
        swimmer->Startmoving();
    }
}

}  // namespace camp
