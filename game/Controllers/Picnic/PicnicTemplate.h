#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "Picnic" view's template.
engine::Template PicnicTemplate();

// The draggable cake dish the panel's slots make in the cake phase: a plate (child 0) and
// three cakes (children 1 to 3), resting at scale 0.7.
engine::Template PlateForDishTemplate();

}  // namespace camp
