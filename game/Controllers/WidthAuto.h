#pragma once
// Stretches its object across wide screens: once, before its first frame, the local x scale
// becomes (screen width / screen height) / 1.77778. y and z stay.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace camp {

class WidthAuto final : public engine::Behaviour {
public:
    void onStart() override {
        engine::Vector3 s = transform().localScale();
        s.x = scene().screen().aspect() / 1.77778f;
        transform().setLocalScale(s);
    }
};

}  // namespace camp
