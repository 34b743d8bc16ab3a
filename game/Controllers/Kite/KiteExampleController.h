#pragma once
// One of the five example kites. A press, while the choice is open, tells the view which
// example the child picked. Its rails are the places of its frame sticks, fitted in order.

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/Controllers/Kite/RailController.h"

namespace camp {
class KiteController;
}

namespace camp::kite {

class KiteExampleController final : public engine::Behaviour {
public:
    // --- set by the template: the rails, in the order they are fitted
    std::vector<engine::Ref<RailController>> Railds;

    // --- looked up when the example is created
    engine::Ref<KiteController> Kite;

    void onCreated() override;
    void onPointerDown() override;

    // The first rail not fitted yet; empty when every rail is.
    engine::Ref<RailController> GetFirstFreeRail() const;
    // The rails become the example's children, just in front of it, so they turn and vanish
    // with it: rail i ends 0.01 - 0.001 i toward the camera from the example.
    void SetRailsInChildren();
    void ShowRailds();
    void RemoveAllChildren();
};

}  // namespace camp::kite
