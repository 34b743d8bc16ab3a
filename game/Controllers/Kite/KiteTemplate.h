#pragma once

#include <span>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace camp {

// The "Kite" view's template.
engine::Template KiteTemplate();

// The real kites' names, in the template's order; each example bears one of them.
std::span<const std::string_view> KiteNames();

// Builds under `kite` the parts of the real kite of that name, as the view's template has them:
// the two sail halves first (hidden, each with its material picture as its first child), then
// the outline and the sticks (shown), then two "Hint" and two "Hint2" spots (hidden, showing
// "Dotted line"). The kite itself is left as it is. False, and nothing built, for an unknown name.
bool BuildRealKite(engine::GameObject& kite, std::string_view name);

}  // namespace camp
