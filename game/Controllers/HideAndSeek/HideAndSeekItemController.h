#pragma once
// A pier or the rowing boat of hide-and-seek: a press asks the view's controller for a crossing.
// "Pirs1" crosses from pier 1, "Pirs2" from pier 2, and "BoatForMoving" from the pier its tag
// says it lies at; any other name sends nothing.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class HideAndSeekItemController final : public engine::Behaviour {
public:
    void onCreated() override;
    void onPointerDown() override;

    engine::Ref<engine::GameObject> HideAndSeek;  // "HideAndSeek(Clone)"
};

}  // namespace camp
