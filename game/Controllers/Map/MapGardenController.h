#pragma once
// Ground of the camp map that the walker may walk on: a press sends the pressed world point to
// the map's controller as "GarderTapped".

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class MapGardenController final : public engine::Behaviour {
public:
    void onCreated() override;
    void onPointerDown() override;

private:
    engine::Ref<engine::GameObject> map_;  // "Map(Clone)"
};

}  // namespace camp
