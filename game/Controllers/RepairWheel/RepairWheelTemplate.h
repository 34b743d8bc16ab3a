#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "RepairWheel" view's template.
engine::Template RepairWheelTemplate();

}  // namespace camp
