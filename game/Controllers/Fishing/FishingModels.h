#pragma once
// Plain records of the fishing view: a ship and its part renderers, and the equipment
// categories of the panel with their choices. Sprites are named, as the renderers name them.

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"

namespace camp::fishing {

// One selectable ship: the hull and the renderers of its four parts, whose objects are children
// of the hull's (hiding a hull hides its parts; the parts bob with it).
struct Ship {
    engine::Ref<engine::SpriteRenderer> ShipItself;  // named "Ship 01" to "Ship 04"
    engine::Ref<engine::SpriteRenderer> FishingRod;  // its object stands at the rod's tip
    engine::Ref<engine::SpriteRenderer> Hook;        // named "Hook": the fish bite on it
    engine::Ref<engine::SpriteRenderer> Bucket;
    engine::Ref<engine::SpriteRenderer> ForegroundBucket;  // the bucket's front, over a landed fish
};

// One choice of a category: its icon, whose name is the choice's key.
struct SomeItem {
    std::string Icon;
};

// One category of equipment, known by the name of its icon on the main panel.
struct ItemIconAndItem {
    std::string Icon;
    std::string IconSelected;                 // the same icon, marked as chosen
    std::vector<fishing::SomeItem> SomeItem;  // the first four are shown
};

}  // namespace camp::fishing
