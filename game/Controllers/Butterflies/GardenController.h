#pragma once
// The garden's ground: a press on it, while no catch runs, sends the pressed world point to the
// view's controller as "GarderTapped".

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace camp {

class ButterfliesController;

class GardenController final : public engine::Behaviour {
public:
    // "Butterflies(Clone)", found when the ground is created.
    engine::Ref<ButterfliesController> Butterflies;

    void onCreated() override;
    void onPointerDown() override;
};

}  // namespace camp
