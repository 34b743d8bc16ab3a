#pragma once
// The ground of hide-and-seek that the child may walk on: a press sends the pressed world point
// to the view's controller as "GarderTapped".

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class HideAndSeekGardenController final : public engine::Behaviour {
public:
    void onCreated() override;
    void onPointerDown() override;

    engine::Ref<engine::GameObject> HideAndSeek;  // "HideAndSeek(Clone)"
};

}  // namespace camp
