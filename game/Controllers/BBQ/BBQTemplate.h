#pragma once

#include "engine/scene/template.h"

namespace camp {

// The barbecue view, "BBQ".
engine::Template BBQTemplate();
// What a product dropped on the grill becomes: the picture, its timer bar with the fill, the
// icon, and the two bites it loses on the plate.
engine::Template ItemInGrillTemplate();

}  // namespace camp
