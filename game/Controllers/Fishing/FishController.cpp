#include "game/Controllers/Fishing/FishController.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingNames.h"
#include "game/Controllers/Fishing/FishingSteps.h"

namespace camp {

namespace {

// Where the fish swim, in world units: the whole width, and deeper while the scene is zoomed
// in; at a third of a unit a second.
constexpr float kSwimHalfWidth = 1.762f;
constexpr float kZoomedInLow = -1.257f;
constexpr float kZoomedInHigh = -0.492f;
constexpr float kZoomedOutLow = -0.993f;
constexpr float kZoomedOutHigh = -0.026f;
constexpr float kSwimSpeed = 1 / 3.0f;

}  // namespace

void FishController::onCreated() {
    if (engine::GameObject* view = scene().find(fishing::kViewName)) {
        Fishing = view->getComponent<FishingController>();
    }
}

void FishController::Startmoving() {
    isMoving = true;
    startRoutine(MoveFishesCoroutine());
}

engine::Vector3 FishController::NextTarget() {
    engine::Random& random = scene().random();
    const float x = random.range(-kSwimHalfWidth, kSwimHalfWidth);
    const bool zoomedIn = Fishing && Fishing->isZoomIn;
    const float y =
        zoomedIn ? random.range(kZoomedInLow, kZoomedInHigh) : random.range(kZoomedOutLow, kZoomedOutHigh);
    return {x, y, transform().position().z};
}

// On arrival the next target is drawn and swum toward in the same frame.
engine::Routine FishController::MoveFishesCoroutine() {
    while (isMoving) {
        const engine::Vector3 target = NextTarget();
        const bool toTheLeft = gameObject().activeSelf() && target.x < transform().position().x;
        transform().setLocalScale({toTheLeft ? kSwimScale : -kSwimScale, kSwimScale, 1});
        if (transform().position() == target) {
            // Nothing to swim to: draw again next frame rather than at once, for ever.
            co_await engine::nextFrame();
            continue;
        }
        while (isMoving && fishing::MoveToward(transform(), target, kSwimSpeed * scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    }
}

// The bite: only a swimming fish, only on the free hook, and only one fish per hook.
void FishController::onTriggerEnter(engine::Collider2D& other) {
    if (!Fishing || other.gameObject().name() != fishing::kHookName) {
        return;
    }
    engine::Transform& hook = other.transform();
    // A fish on its way to the bucket is not swimming: it must not ride in a second time.
    if (!isMoving || !Fishing->IsCanFreeHook || hook.childCount() > 0) {
        return;
    }
    isMoving = false;
    Fishing->IsCanFreeHook = false;
    transform().setParent(&hook);
    Fishing->PlaySoundFinishg();
}

}  // namespace camp
