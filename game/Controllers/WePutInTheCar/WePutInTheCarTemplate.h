#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "WePutInTheCar" view's template.
engine::Template WePutInTheCarTemplate();

}  // namespace camp
