#pragma once
// The item panel at the right edge. It slides in and out by its drawn width plus 0.07, at 1 unit
// a second, and holds the list of items whose pictures the dressing changes: the materials
// first (the template's pictures), then the small and then the long decorations.

#include <span>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "game/Controllers/Kite/KiteController.h"

namespace camp::kite {

class ItemInScrollController;

class KitePanelController final : public engine::Behaviour {
public:
    // --- set by the template: the list's items, top to bottom
    std::vector<engine::Ref<ItemInScrollController>> Items;

    // --- looked up when the panel is created
    engine::Ref<KiteController> Kite;

    void onCreated() override;

    // The panel becomes usable and slides in; the list starts at its stage's rest place.
    void Show();
    // The panel stops being usable and slides out.
    void Hide();
    void ClearItems();
    // Item i shows list[i]'s icon, for as many items as the panel has (and the list offers).
    void AddItems(std::span<const KiteController::IconSmallDecorations> list);
    // The same, and the items take the long icons' scale with colliders fitted to them.
    void AddItems(std::span<const KiteController::IconLongDecorations> list);
    // Each item takes that local scale and a new trigger collider fitted to its picture.
    void SetItemsScale(engine::Vector3 scale);

    float DrawnWidth() const;

private:
    engine::Routine ShowPanelInstument();
    engine::Routine HidePanelInstument();
    engine::Routine SlideTo(engine::Vector3 target);

    // One slide at a time: a new one replaces the one under way.
    engine::RoutineSlot slide_{*this};
};

}  // namespace camp::kite
