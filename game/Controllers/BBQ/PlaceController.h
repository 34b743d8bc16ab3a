#pragma once
// A place on the grill. It lights up (alpha 0.5) while a shelf product that could go there is
// over it, and holds the product laid on it until the product is served or binned.

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace camp {
class BBQController;
}

namespace camp::bbq {

class ItemOnGrill;

class PlaceController final : public engine::Behaviour {
public:
    // Taken before the place's first frame.
    engine::Ref<engine::SpriteRenderer> CurrentSpriteRenderer;
    // The product that holds this place; empty once it is served (its product behaviour goes)
    // or binned.
    engine::Ref<ItemOnGrill> Dish;
    // Highlighted: a product that could go here is over it.
    bool isTriggered = false;

    void onCreated() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    void Clear();
    // Takes the product, under this place, one unit in front of it; then the grill clears its
    // free places.
    void SetDish(ItemOnGrill& dish);
    void RemoveDish();

private:
    void Touched(engine::Collider2D& other);
    void SetAlpha(float alpha);

    engine::Ref<BBQController> view_;
};

}  // namespace camp::bbq
