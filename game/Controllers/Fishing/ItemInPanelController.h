#pragma once
// An icon of the fishing view's equipment panels. A press on a category icon (tag "Selection")
// sends "Selected", one on a choice icon (tag "Item") "SelectedItem", each with the icon's own
// sprite renderer; any other tag does nothing.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace camp {
class FishingController;
}

namespace camp::fishing {

class ItemInPanelController final : public engine::Behaviour {
public:
    // --- looked up before the first frame
    engine::Ref<FishingController> Fishing;

    void onStart() override;
    void onPointerDown() override;
};

}  // namespace camp::fishing
