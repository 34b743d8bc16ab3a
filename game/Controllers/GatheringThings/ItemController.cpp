#include "game/Controllers/GatheringThings/ItemController.h"

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/GatheringThings/GatheringThingsController.h"
#include "game/Core/GameCore.h"

namespace camp::backpack {

void ItemController::onStart() {
    if (engine::GameObject* view = scene().find("GatheringThings(Clone)")) {
        GatheringThings = view->getComponent<GatheringThingsController>();
    }
    startPos = transform().position();
}

bool ItemController::IsBusy() const {
    return gameObject().compareTag("Busy");
}

void ItemController::onPointerDown() {
    if (IsBusy() || !isCanMoving) {
        return;
    }
    if (GatheringThings) {
        engine::sendMessage(GatheringThings->gameObject(), "StartMovingItems",
                            engine::Ref<engine::GameObject>(gameObject()));
    }
    const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    GameCore::ItemTapped.raise(sprite != nullptr ? sprite->sprite() : std::string{});
}

void ItemController::onPointerDrag() {
    if (IsBusy() || !isCanMoving) {
        return;
    }
    // Left of and above the finger, so the child sees what he carries.
    const engine::Vector3 finger = scene().pointer().worldPosition();
    transform().setPosition({finger.x - 0.15f, finger.y + 0.2f, -8.5f});
}

void ItemController::onPointerUp() {
    if (IsBusy()) {
        return;
    }
    // The bag answers inside the raise, so its verdict is there to read right after.
    GameCore::CurrentItemMoving = gameObject();
    GameCore::MouseUp.raise();
    if (GameCore::ItemApproached) {
        GameCore::ItemApproached = false;
        GameCore::IsScaling = false;
        gameObject().setTag("Busy");
        // The bag carries it from here.
        wayHome_.stop();
        return;
    }
    if (GatheringThings) {
        GatheringThings->PlaySoundRaturnItem();
    }
    // A second release on the way home starts the glide again from where the item is.
    wayHome_.restart(MoveToStartPosition());
}

engine::Routine ItemController::MoveToStartPosition() {
    isCanMoving = false;
    const engine::Vector3 target{startPos.x, startPos.y, -8};
    while (transform().position() != target) {
        transform().setPosition(engine::moveTowards(transform().position(), target, 2 * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    transform().setPosition(startPos);
    isCanMoving = true;
    GameCore::IsScaling = false;
}

}  // namespace camp::backpack
