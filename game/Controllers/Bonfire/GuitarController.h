#pragma once
// The guitar: its collider is the zone the notes run through and what the child taps. The note
// that entered last counts; the first ever to enter brings the view's hint. A tap counts while
// the view takes taps and the counted note is still there and not taken before.

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class BonfireController;

namespace bonfire {

class GuitarController final : public engine::Behaviour {
public:
    // --- found when the guitar is created
    engine::Ref<BonfireController> Bonfire;

    // --- state
    engine::Ref<engine::GameObject> TriggeredObject;        // the note taken to be in the zone
    std::vector<engine::Ref<engine::GameObject>> OldNodes;  // notes already taken by a tap
    bool isFirstTriggered = false;

    void onCreated() override;
    void onPointerDown() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

private:
    bool IsTaken(const engine::Ref<engine::GameObject>& note) const;
};

}  // namespace bonfire
}  // namespace camp
