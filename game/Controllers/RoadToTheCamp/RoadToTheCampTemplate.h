#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "RoadToTheCamp" view's template.
engine::Template RoadToTheCampTemplate();

}  // namespace camp
