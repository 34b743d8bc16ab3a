/*
 * Slides the item panel in and out and changes what its items show. Show and Hide switch the
 * view's item taps on or off at once, then start a slide whose target is measured from where the
 * panel stands. The two distances cancel out only if one slide has ended before the next begins.
 * Long decorations also rescale the items and renew their colliders.
 */
#include "game/Controllers/Kite/KitePanelController.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/ItemInScrollController.h"

namespace camp::kite {

namespace {

// The panel hides this much beyond its own width, off the screen's edge.
constexpr float kSlideMargin = 0.07f;
constexpr float kSlideSpeed = 1;  // units per second
constexpr engine::Vector3 kLongIconsScale{0.8f, 0.6f, 0.5f};

}  // namespace

void KitePanelController::onCreated() {
    if (engine::GameObject* view = scene().find("Kite(Clone)")) {
        Kite = view->getComponent<KiteController>();
    }
}

float KitePanelController::DrawnWidth() const {
    const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->bounds().size.x : 0.0f;
}

void KitePanelController::Show() {
    if (Kite) {
        Kite->isCanSelectedItem = true;
    }
    slide_.restart(ShowPanelInstument());
}

void KitePanelController::Hide() {
    if (Kite) {
        Kite->isCanSelectedItem = false;
    }
    slide_.restart(HidePanelInstument());
}

engine::Routine KitePanelController::ShowPanelInstument() {
    const engine::Vector3 target =
        transform().position() - engine::Vector3{DrawnWidth() + kSlideMargin, 0, 0};
    // Done while the panel is still out, so the list's jump to its rest height (0.065, or 0.19 in
    // the long stage) isn't seen.
    if (Kite) {
        Kite->PanelIsHided();
    }
    co_await SlideTo(target);
}

engine::Routine KitePanelController::HidePanelInstument() {
    co_await SlideTo(transform().position() + engine::Vector3{DrawnWidth() + kSlideMargin, 0, 0});
}

// A panel drawn 0.42 wide travels 0.42 + 0.07 = 0.49, about half a second, which fits in the
// one-second wait between Hide and Show when the decorations change.
engine::Routine KitePanelController::SlideTo(engine::Vector3 target) {
    // moveTowards stops at the target instead of passing it, so an exact comparison can end the
    // loop.
    while (transform().position() != target) {
        transform().setPosition(
            engine::moveTowards(transform().position(), target, kSlideSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

void KitePanelController::ClearItems() {
    for (const engine::Ref<ItemInScrollController>& item : Items) {
        if (item) {
            item->Clear();
        }
    }
}

void KitePanelController::AddItems(std::span<const KiteController::IconSmallDecorations> list) {
    // The shorter side sets the limit: with six items and four entries, items 4 and 5 keep the
    // picture they had.
    const std::size_t n = std::min(Items.size(), list.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (Items[i]) {
            Items[i]->SetItem(list[i].Icon);
        }
    }
}

void KitePanelController::AddItems(std::span<const KiteController::IconLongDecorations> list) {
    const std::size_t n = std::min(Items.size(), list.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (Items[i]) {
            Items[i]->SetItem(list[i].Icon);
        }
    }
    // Comes last because the new colliders are fitted to the pictures just set.
    SetItemsScale(kLongIconsScale);
}

void KitePanelController::SetItemsScale(engine::Vector3 scale) {
    for (const engine::Ref<ItemInScrollController>& item : Items) {
        if (!item) {
            continue;
        }
        engine::GameObject& object = item->gameObject();
        object.transform().setLocalScale(scale);
        if (auto* old = object.getComponent<engine::BoxCollider2D>()) {
            scene().destroy(*old);
        }
        // Fitted to the new picture; a trigger, and it still takes presses.
        object.addComponent<engine::BoxCollider2D>().setTakesContacts(true);
    }
}

}  // namespace camp::kite
