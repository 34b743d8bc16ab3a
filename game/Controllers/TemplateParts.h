#pragma once
// The pieces every view's template is built from: points, sprites and turns, in the parent's
// local space.

#include <string>
#include <utility>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace camp {

// An empty child at `at`: a place, a group or an object its behaviours fill.
inline engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, engine::Vector3 at) {
    engine::GameObject& o = parent.addChild(std::move(name));
    o.transform().setLocalPosition(at);
    return o;
}

inline engine::GameObject& AddSprite(engine::GameObject& parent, std::string name, std::string sprite,
                                     engine::Vector3 at, int order = 0) {
    engine::GameObject& o = AddPoint(parent, std::move(name), at);
    o.addComponent<engine::SpriteRenderer>(std::move(sprite), order);
    return o;
}

inline void Turn(engine::GameObject& o, float degrees) {
    o.transform().setLocalRotation(engine::Quaternion::euler(0, 0, degrees));
}

}  // namespace camp
