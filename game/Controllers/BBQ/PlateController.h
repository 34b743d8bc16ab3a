#pragma once
// A plate by one of the family, with the order in its bubble: three product pictures. It takes
// a finished product whose picture is still in the order, carries it onto itself and lets it
// be eaten in two bites; the bubble goes once all three are served.

#include <array>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace camp {
class BBQController;
}

namespace camp::bbq {

class ItemOnGrill;

class PlateController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::SpriteRenderer> TargetItemSprite1;
    engine::Ref<engine::SpriteRenderer> TargetItemSprite2;
    engine::Ref<engine::SpriteRenderer> TargetItemSprite3;
    // In the bubble; its parent is the bubble, shown and hidden as a whole.
    engine::Ref<engine::GameObject> Order;

    // --- state
    std::array<std::string, 3> TargetDishName;
    // The z of the next product served; each one lies 0.3 nearer than the one before.
    float DishPositionZ = -6;

    void onCreated() override;

    // A new order: the three pictures, scaled by their names, and the bubble shown.
    void SetTartgetItem(const std::string& sprite1, const std::string& sprite2, const std::string& sprite3);
    // Offers a finished product; true when the plate takes it.
    bool SetItem(ItemOnGrill& item);

    // The order picture's scale for a product picture's name.
    static float OrderScale(const std::string& sprite);

private:
    engine::Routine Serve(engine::Ref<engine::GameObject> item);
    std::array<engine::SpriteRenderer*, 3> Pictures() const;
    void ShowBubble(bool shown);

    engine::Ref<BBQController> view_;
};

}  // namespace camp::bbq
