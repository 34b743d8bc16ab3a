/*
 * Decides on each global mouse release whether the wanted item landed in the bag. A near release
 * marks the item as approached and starts a routine that carries it to the bag's top, lowers it
 * inside, raises the arrival event and hides it; a far one is reported to the view as a miss.
 * Nothing is accepted until a target has been set, and releases are heard only from start until
 * the bag is hidden or destroyed.
 */
#include "game/Controllers/GatheringThings/BagController.h"

#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/GatheringThings/GatheringThingsController.h"
#include "game/Core/GameCore.h"

namespace camp::backpack {

namespace {
// An item released closer than this to the bag's middle (in x and y) goes in.
constexpr float kDropDistance = 0.5f;
constexpr float kCarrySpeed = 1.2f;
}  // namespace

void BagController::onCreated() {
    if (engine::GameObject* view = scene().find("GatheringThings(Clone)")) {
        GatheringThings = view->getComponent<GatheringThingsController>();
    }
}

void BagController::onStart() {
    if (!subscribed_) {
        GameCore::MouseUp.add<&BagController::MouseUp>(this);
        subscribed_ = true;
    }
}

void BagController::onHidden() {
    Unsubscribe();
}

void BagController::onDestroyed() {
    Unsubscribe();
}

void BagController::Unsubscribe() {
    // The flag lets this run twice, as when a hidden bag is then destroyed, without removing the
    // handler again.
    if (subscribed_) {
        GameCore::MouseUp.remove<&BagController::MouseUp>(this);
        subscribed_ = false;
    }
}

void BagController::SetTargetItem(engine::Ref<engine::GameObject> target) {
    TargetItem = std::move(target);
}

void BagController::MouseUp() {
    const engine::GameObject* released = GameCore::CurrentItemMoving.get();
    // Only the wanted item is ever taken; any other release is none of the bag's business.
    if (released == nullptr || !TargetItem || released->name() != TargetItem->name()) {
        return;
    }
    const float distance =
        engine::Vector2::distance(transform().position().xy(), released->transform().position().xy());
    // With the bag at (0, 0), a release at (0.3, 0.3) is about 0.42 away and goes in; one at (0.4,
    // 0.4), about 0.57, misses.
    if (distance < kDropDistance) {
        GameCore::ItemApproached = true;
        carryIn_.restart(MoveTargetItem());
    } else if (GatheringThings) {
        GatheringThings->ItemMouseUpFaled();
    }
}

engine::Routine BagController::MoveTargetItem() {
    // Zero means not yet set. Once worked out the top is kept, so it does not follow a bag that
    // moves later, while the descent below rereads the bag's position every frame.
    if (TopPosition == engine::Vector3::zero()) {
        const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
        const float halfHeight = sprite != nullptr ? sprite->bounds().size.y / 2 : 0.0f;
        const engine::Vector3 bag = transform().position();
        TopPosition = {bag.x, bag.y + halfHeight, bag.z};
    }

    // Held separately, so a new target set during the carry changes neither what moves nor what is
    // hidden at the end.
    const engine::Ref<engine::GameObject> carried = TargetItem;
    engine::Transform& moving = carried->transform();
    while (true) {
        const engine::Vector3 top{TopPosition.x, TopPosition.y, moving.position().z};
        if (moving.position() == top) {
            break;
        }
        moving.setPosition(engine::moveTowards(moving.position(), top, kCarrySpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }

    startRoutine(ShowSparkle());

    // Into the bag, behind its front.
    const engine::Vector3 over = moving.position();
    moving.setPosition({over.x, over.y, -6.05f});
    while (true) {
        const engine::Vector3 bag = transform().position();
        const engine::Vector3 inside{bag.x - 0.2f, bag.y - 0.2f, -6.05f};
        if (moving.position() == inside) {
            break;
        }
        moving.setPosition(engine::moveTowards(moving.position(), inside, kCarrySpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }

    // Listeners run while the item is still active; it is hidden only afterwards.
    if (!GameCore::TheThingCameUpEvent.empty()) {
        GameCore::TheThingCameUpEvent.raise();
    }
    engine::setActive(carried, false);
}

engine::Routine BagController::ShowSparkle() {
    co_await engine::seconds(0.1);
    if (GatheringThings) {
        engine::sendMessage(GatheringThings->gameObject(), "ItemStartMoving");
    }
}

}  // namespace camp::backpack
