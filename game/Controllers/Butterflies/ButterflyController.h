#pragma once
// One butterfly of the garden: a press on it, while no catch runs, tells the view's controller
// which butterfly it was. The controller flies it, and holds it (IsCanMoving false) while the
// child walks up to catch it.

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"

namespace camp {

class ButterfliesController;

class ButterflyController final : public engine::Behaviour {
public:
    // "Butterflies(Clone)", found when the butterfly is created.
    engine::Ref<ButterfliesController> Butterflies;
    // While false the butterfly is held where it is.
    bool IsCanMoving = true;

    void onCreated() override;
    void onPointerDown() override;
    std::span<const engine::MessageHandler> messages() const override;

    // For the template's animations; the view's code never calls it.
    void StopMoving() { IsCanMoving = false; }
};

}  // namespace camp
