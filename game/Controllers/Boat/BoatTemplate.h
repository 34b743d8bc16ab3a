#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "Boat" view's template.
engine::Template BoatTemplate();

}  // namespace camp
