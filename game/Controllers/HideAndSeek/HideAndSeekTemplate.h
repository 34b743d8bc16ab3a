#pragma once

#include "engine/scene/template.h"

namespace camp {

// The "HideAndSeek" view's template.
engine::Template HideAndSeekTemplate();

}  // namespace camp
