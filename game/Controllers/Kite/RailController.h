#pragma once
// One rail of an example kite: a hidden stick-shaped sprite whose position, angle and size are
// those of one frame stick. It is shown, blinking, while the stick is to go there, and turns red
// once the stick has been fitted on it.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace camp::kite {

class RailController final : public engine::Behaviour {
public:
    // The stick has been fitted on this rail.
    bool isOpen = false;

    engine::SpriteRenderer* Renderer() const { return gameObject().getComponent<engine::SpriteRenderer>(); }
};

}  // namespace camp::kite
