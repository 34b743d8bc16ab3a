#pragma once
// The thought cloud's icon: shows the sprite of the wanted item. Its scale and fades are the
// view's.

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp::backpack {

class TargetController final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> TargetSprite;

    void onCreated() override { TargetSprite = gameObject().getComponent<engine::SpriteRenderer>(); }

    void SetSpriteInTargetItem(const std::string& sprite) {
        if (TargetSprite) {
            TargetSprite->setSprite(sprite);
        }
    }
};

}  // namespace camp::backpack
