#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace camp {

// The "Fishing" view's template.
engine::Template FishingTemplate();
// The sizes its looks first show at, as multiples of their own: the zoomed-out group, the fish
// in it, and the panels outside it.
std::vector<float> FishingFirstScales();

}  // namespace camp
