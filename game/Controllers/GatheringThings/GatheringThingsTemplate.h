#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "GatheringThings" view's template.
engine::Template GatheringThingsTemplate();

}  // namespace camp
