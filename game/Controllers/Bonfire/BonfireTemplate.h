#pragma once

#include "engine/scene/template.h"

namespace camp {

// The campfire view "Bonfire": its tree, laid out for the game's one world scale.
engine::Template BonfireTemplate();

}  // namespace camp
