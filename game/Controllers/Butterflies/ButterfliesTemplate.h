#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "Butterflies" view's template.
engine::Template ButterfliesTemplate();

}  // namespace camp
