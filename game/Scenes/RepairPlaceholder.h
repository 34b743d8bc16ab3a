#pragma once
// Stand-in for the two repair views until they are built: like the real ones it marks the bus
// as repaired when it is made, and a second later it drives the trip back to the road.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/Core/ViewsType.h"

namespace camp {

class RepairPlaceholderController final : public engine::Behaviour {
public:
    void onCreated() override;

private:
    engine::Routine BackToTheRoad();
};

// A labelled panel named after the repair view, with the behaviour above.
engine::Template RepairPlaceholderTemplate(ViewsType type);

}  // namespace camp
