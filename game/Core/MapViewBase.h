#pragma once
// What the view host needs of the camp map's controller: each time it shows a map it sets
// these two flags and starts the map's camera follow as the map's own routine.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace camp {

class MapViewBase : public engine::Behaviour {
public:
    // The camera follows the walker while true.
    bool isMovingCamera = false;
    // Walking and the family's wandering take steps while true.
    bool isMovingCharacter = false;

    virtual engine::Routine MoveCamera() = 0;
};

}  // namespace camp
