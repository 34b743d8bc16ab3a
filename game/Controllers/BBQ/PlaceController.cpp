/*
 * Keeps one grill place: whether a product hovers over it, and which product lies on it. Trigger
 * events set isTriggered and the sprite's alpha together, and GrillController reads that flag to
 * find where a product may go. Once SetDish() fills the place, touches no longer change it until
 * RemoveDish() empties it.
 */
#include "game/Controllers/BBQ/PlaceController.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"

namespace camp::bbq {

namespace {

constexpr float kHighlightAlpha = 0.5f;
constexpr std::string_view kShelfProductTag = "ItemInPlace";

}  // namespace

void PlaceController::onCreated() {
    if (engine::GameObject* view = scene().find("BBQ(Clone)")) {
        view_ = view->getComponent<BBQController>();
    }
}

void PlaceController::onStart() {
    CurrentSpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void PlaceController::onTriggerEnter(engine::Collider2D& other) {
    Touched(other);
}

// Repeats the mark while the product stays over the place, so a highlight taken off by Clear()
// comes back.
void PlaceController::onTriggerStay(engine::Collider2D& other) {
    Touched(other);
}

void PlaceController::Touched(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.compareTag(kShelfProductTag) || Dish) {
        return;
    }
    // Finished and burnt products are bound for a plate or the bin, so they light no place. An
    // object without this component passes.
    if (const auto* product = object.getComponent<ItemOnGrill>();
        product != nullptr && (product->isFinished || product->isBasket)) {
        return;
    }
    isTriggered = true;
    SetAlpha(kHighlightAlpha);
}

void PlaceController::onTriggerExit(engine::Collider2D& other) {
    if (other.gameObject().compareTag(kShelfProductTag) && !Dish) {
        isTriggered = false;
        SetAlpha(0);
    }
}

void PlaceController::Clear() {
    isTriggered = false;
    SetAlpha(0);
}

void PlaceController::SetDish(ItemOnGrill& dish) {
    // Set before the view is called below, so that this place already counts as filled.
    Dish = dish;
    engine::Transform& product = dish.transform();
    product.setParent(&transform());
    SetAlpha(0);
    isTriggered = false;
    const engine::Vector3 at = product.position();
    // Keeps x and y and puts the product 1 below the place in z: a place at z -2 gives -3.
    product.setPosition({at.x, at.y, transform().position().z - 1});
    if (view_) {
        view_->CheckGrillPlaces();
    }
}

void PlaceController::RemoveDish() {
    // Drops only the reference; the product keeps its parent and position.
    Dish.reset();
}

void PlaceController::SetAlpha(float alpha) {
    // The sprite is taken in onStart(). Without one the highlight is not drawn, but isTriggered
    // still works.
    if (CurrentSpriteRenderer) {
        engine::Color c = CurrentSpriteRenderer->color();
        c.a = alpha;
        CurrentSpriteRenderer->setColor(c);
    }
}

}  // namespace camp::bbq
