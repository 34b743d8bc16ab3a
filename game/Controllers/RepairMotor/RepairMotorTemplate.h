#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "RepairMotor" view's template.
engine::Template RepairMotorTemplate();

}  // namespace camp
