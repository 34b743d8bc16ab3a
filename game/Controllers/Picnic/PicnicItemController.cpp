/*
 * Carries one panel item through press, drag and release, then either onto the table or back to
 * the panel. A SetTargetItem overload loads the target first; the press records the start
 * positions that both endings later restore, and the release picks the ending by distance. The
 * motion runs in routines that advance one step a frame. isCanMoving is the lock they share: a
 * release closes it, and WayBack or onShown opens it again.
 */
#include "game/Controllers/Picnic/PicnicItemController.h"

#include <algorithm>
#include <utility>

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Picnic/PicnicController.h"

namespace camp {

namespace {

using engine::Transform;
using engine::Vector3;

// The item hangs left of and above the finger, so the child sees what it carries.
constexpr engine::Vector2 kHold{-0.25f, 0.22f};
// Dragged in front of the panel; glasses and bottles nearer still.
constexpr float kDragLift = 1.1f;
constexpr float kTallLift = 0.8f;
// Glides: a tablecloth flies onto the table, the rest glide; a miss goes back quickly and
// shrinks a step a frame.
constexpr float kClothSpeed = 16;
constexpr float kGlideSpeed = 2;
constexpr float kClothOverTable = 0.5f;
constexpr float kWayBackSpeed = 7;
constexpr float kShrinkStep = 0.015f;

// Returns true on arrival. The exact comparison relies on moveTowards landing on the target once
// it is within one step. Speeds are per second: at speed 2, a 0.02 s frame moves 0.04 units.
bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

}  // namespace

void PicnicItemController::onCreated() {
    if (engine::GameObject* view = scene().find("Picnic(Clone)")) {
        Picnic = view->getComponent<PicnicController>();
    }
    if (transform().childCount() > 0) {
        FirstItem = transform().child(0).gameObject();
    }
}

// Taken once from the resting depth, so repeated drags don't add up: a resting z of 0 gives -1.1.
void PicnicItemController::onStart() {
    PosZ = transform().position().z - kDragLift;
}

// Reopens input after a drop on the table, since GlideOntoTable leaves isCanMoving false.
void PicnicItemController::onShown() {
    isCanMoving = true;
}

// A true result also guarantees that Picnic is set, so the pointer handlers use it without testing
// it again.
bool PicnicItemController::TakesInput() const {
    return isCanMoving && Picnic && Picnic->isCanMovingItems;
}

Transform* PicnicItemController::Dragged() const {
    if (isDish) {
        return &transform();
    }
    return FirstItem ? &FirstItem->transform() : nullptr;
}

// --- loading

void PicnicItemController::SetTargetItem(PlateType type, const std::string& sprite, Vector3 /*position*/,
                                         Vector3 scale) {
    SetTargetItem(type, sprite, kTableClothTarget, scale, {});
}

void PicnicItemController::SetTargetItem(PlateType type, const std::string& sprite, Vector3 target,
                                         Vector3 scale, Vector3 /*itemPosition*/) {
    // ArrangeOnTable and the tablecloth case hide a used slot, so loading has to switch it on
    // again.
    gameObject().setActive(true);
    Type = type;
    targetPosition = target;
    newScale = scale;
    if (FirstItem) {
        if (auto* picture = FirstItem->getComponent<engine::SpriteRenderer>()) {
            picture->setSprite(sprite);
        }
        FirstItem->transform().setLocalScale(scale);
    }
}

// The slot serves as a factory here: it hides its own picture and makes the dish under its own
// parent, as a sibling. The new item receives its target from this method; its other fields are
// left as created.
void PicnicItemController::SetTargetItem(PlateType type, const engine::Template& dish, Vector3 target,
                                         Vector3 /*scale*/, Vector3 itemPosition,
                                         const std::array<std::string, 3>& sprites) {
    Type = type;
    engine::setActive(FirstItem, false);
    const Vector3 at{itemPosition.x - 0.2f, itemPosition.y, itemPosition.z - 2};
    engine::GameObject& made = scene().instantiate(dish, at, transform().parent());
    auto* item = made.getComponent<PicnicItemController>();
    if (item == nullptr) {
        return;
    }
    item->targetPosition = target;
    // Child 0 is skipped, so cakes start at child 1; the cap of 3 matches the sprites array. Four
    // children give three cakes, and a dish with no children gives -1, which skips the loop.
    const int cakes = std::min(made.transform().childCount() - 1, 3);
    for (int c = 0; c < cakes; ++c) {
        if (auto* cake = made.transform().child(c + 1).gameObject().getComponent<engine::SpriteRenderer>()) {
            cake->setSprite(sprites[static_cast<std::size_t>(c)]);
        }
    }
}

// --- press, drag, release

void PicnicItemController::onPointerDown() {
    if (!TakesInput()) {
        return;
    }
    isHeld_ = true;
    if (Transform* dragged = Dragged()) {
        dragged->setLocalScale({1, 1, 1});
    }
    // Recorded before the first drag moves anything. The picture's position is kept separately
    // because GlideOntoTable moves it apart from its slot.
    StartPostion = transform().position();
    std::string sprite;
    if (FirstItem) {
        FirstItemStartPosition = FirstItem->transform().position();
        if (const auto* picture = FirstItem->getComponent<engine::SpriteRenderer>()) {
            sprite = picture->sprite();
        }
    }
    engine::sendMessage(Picnic->gameObject(), picnic_message::kShowHint, HintModel{targetPosition, sprite});
}

void PicnicItemController::onPointerDrag() {
    if (!isHeld_ || !TakesInput()) {
        return;
    }
    const bool isTall = Type == PlateType::Wineglass || Type == PlateType::Water;
    const Vector3 finger = scene().pointer().worldPosition();
    // A finger at (1, 1) puts the item at (0.75, 1.22). The depth is set outright, not added to
    // the current one.
    transform().setPosition({finger.x + kHold.x, finger.y + kHold.y, isTall ? PosZ - kTallLift : PosZ});
}

void PicnicItemController::onPointerUp() {
    // Cleared before any early return, so a release that is refused still ends the hold.
    const bool wasHeld = std::exchange(isHeld_, false);
    if (!wasHeld || !TakesInput()) {
        return;
    }
    // Closed before the routines start: a press in mid-flight would overwrite the start positions
    // they return to.
    isCanMoving = false;
    engine::sendMessage(Picnic->gameObject(), picnic_message::kHideHint);
    const float reach = Type == PlateType::Cake ? kDishReach : kReach;
    if (engine::Vector2::distance(transform().position().xy(), targetPosition.xy()) < reach) {
        if (Type == PlateType::TableСloth) {
            // One cloth is enough: the other two stay where they are.
            Picnic->isCanMovingItems = false;
        }
        startRoutine(GlideOntoTable());
        return;
    }
    // The two routines run side by side, one changing position and the other scale, and neither
    // waits for the other.
    Picnic->ReturnToPlaceItem();
    startRoutine(WayBack());
    startRoutine(Shrink());
}

// --- onto the table

engine::Routine PicnicItemController::GlideOntoTable() {
    const Vector3 t = targetPosition;
    if (isDish) {
        // Keeps the dragged depth during the glide; the target's own depth is applied on arrival.
        const Vector3 to{t.x, t.y, transform().position().z};
        while (!StepToward(transform(), to, kGlideSpeed, scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    } else if (FirstItem) {
        const bool isCloth = Type == PlateType::TableСloth;
        const Vector3 to =
            isCloth ? Vector3{t.x, t.y, t.z - kClothOverTable} : Vector3{t.x, t.y, transform().position().z};
        const engine::Ref<engine::GameObject> picture = FirstItem;
        while (picture && !StepToward(picture->transform(), to, isCloth ? kClothSpeed : kGlideSpeed,
                                      scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    }
    // ArrangeOnTable finds the table object by exact position, depth included, so the slot itself
    // must stand on the target before the message goes out.
    transform().setPosition(targetPosition);
    if (!Picnic) {
        co_return;
    }
    engine::GameObject& view = Picnic->gameObject();
    switch (Type) {
        case PlateType::TableСloth: {
            const auto* picture = FirstItem ? FirstItem->getComponent<engine::SpriteRenderer>() : nullptr;
            engine::sendMessage(view, picnic_message::kSelectTableСloth,
                                picture != nullptr ? picture->sprite() : std::string{});
            // The slot is hidden here because SelectTableСloth doesn't do it; for plates, glasses
            // and bottles ArrangeOnTable hides the slot.
            gameObject().setActive(false);
            break;
        }
        case PlateType::Plate:
            engine::sendMessage(view, picnic_message::kArrangePlates, ArrangeModel{gameObject()});
            break;
        case PlateType::Wineglass:
            engine::sendMessage(view, picnic_message::kArrangeWineglass, ArrangeModel{gameObject()});
            break;
        case PlateType::Water:
            engine::sendMessage(view, picnic_message::kArrangeWater, ArrangeModel{gameObject()});
            break;
        case PlateType::Cake:
            // Sends the plate, not the dish: ArrangeDish measures from the plate's position and
            // takes its parent as the dish to hide.
            engine::sendMessage(view, picnic_message::kArrangeDish, ArrangeDishModel{FirstItem});
            break;
    }
    if (Picnic) {
        Picnic->ShowSound(Type);
    }
    // A slot waits in the panel, hidden, for the next phase to load it.
    if (!isDish) {
        // Must follow the message, whose handler reads the slot's position. The slot moves before
        // its picture, because moving a parent carries the child along.
        transform().setPosition(StartPostion);
        if (FirstItem) {
            FirstItem->transform().setPosition(FirstItemStartPosition);
        }
    }
}

// --- a miss: back to where it was pressed, shrinking to its panel scale

engine::Routine PicnicItemController::WayBack() {
    const Vector3 to{StartPostion.x, StartPostion.y, transform().position().z};
    while (!StepToward(transform(), to, kWayBackSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // Restores the resting depth, which the flight left at its dragged value. Input reopens after
    // that, so a new press records the true resting place.
    transform().setPosition(StartPostion);
    isCanMoving = true;
}

// The last step is not clamped: the picture may end a fraction of a step off its panel scale.
engine::Routine PicnicItemController::Shrink() {
    Transform* t = Dragged();
    if (t == nullptr) {
        co_return;
    }
    const engine::Ref<Transform> scaled = *t;
    if (isDish) {
        // From 1 to 0.7 at 0.015 a frame takes about 20 frames, whatever their length.
        while (scaled && scaled->localScale().x > kDishPanelScale) {
            scaled->setLocalScale(scaled->localScale() - Vector3{kShrinkStep, kShrinkStep, kShrinkStep});
            co_await engine::nextFrame();
        }
        co_return;
    }
    // The picture may also have to grow, if its panel scale is above 1. From 1 to 0.8 it takes 14
    // steps and ends at 0.79. Width alone decides when to stop; height changes by the same amount.
    const float step = scaled->localScale().x > newScale.x ? -kShrinkStep : kShrinkStep;
    const auto isShort = [&] {
        const float x = scaled->localScale().x;
        return step < 0 ? x > newScale.x : x < newScale.x;
    };
    // The reference is tested first because isShort reads through it, and the object may be gone
    // after a frame's wait.
    while (scaled && isShort()) {
        scaled->setLocalScale(scaled->localScale() + Vector3{step, step, 0});
        co_await engine::nextFrame();
    }
}

}  // namespace camp
