#pragma once
// The grill: its row of places, in a fixed order that decides which place counts as first.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace camp::bbq {

class PlaceController;

class GrillController final : public engine::Behaviour {
public:
    // --- set by the template
    std::vector<engine::Ref<PlaceController>> Places;

    // A z offset for new products: 0 unless the template asks for another
    // (BBQController::GetGrillPosisitionX).
    float currentItemPositionZ = 0;

    // Places that hold a product.
    int GetCountFilledPlaces() const;
    // The highlighted places, in place order.
    std::vector<engine::Ref<PlaceController>> GetTriggeredPlaceInGrill() const;
    // Takes the highlight off every place that holds no product.
    void FreeFieldClean();
    // Starts frying every product on the grill that is not finished, then clears the free places.
    void StartFrying();
    // Shows every hidden place again.
    void CheckPlaces();
};

}  // namespace camp::bbq
