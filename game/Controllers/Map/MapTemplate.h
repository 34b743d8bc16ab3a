#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "Map" view's template.
engine::Template MapTemplate();

}  // namespace camp
