#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "Tent" view's template.
engine::Template TentTemplate();

}  // namespace camp
