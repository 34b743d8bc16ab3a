#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace camp {

// The "HideAndSeek" view's template.
engine::Template HideAndSeekTemplate();
// The sizes its looks first show at, as multiples of their own: the scenery, and the figures.
std::vector<float> HideAndSeekFirstScales();

}  // namespace camp
