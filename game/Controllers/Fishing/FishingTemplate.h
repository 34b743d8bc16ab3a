#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "Fishing" view's template.
engine::Template FishingTemplate();

}  // namespace camp
