#pragma once
// On the walker's root: walking into the picnic area ("GarderForPicnic") starts the map's
// detour toward the area's first child.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class MapController;

class MainCharacterController final : public engine::Behaviour {
public:
    // The walker's side figure (the root's second child); shown while the walker walks.
    engine::Ref<engine::GameObject> PandaSide;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    engine::Ref<MapController> map_;  // on "Map(Clone)"
};

}  // namespace camp
