#pragma once
// From window coordinates to the engine's screen pixels.
//
// SDL reports the pointer in the window's own units (which differ from pixels on high-density
// displays) with the origin at the top left; the engine wants pixels of the drawn picture with
// the origin at the bottom left.

#include "engine/core/vector.h"

namespace frontend {

struct Size {
    int width = 0;
    int height = 0;
};

engine::Vector2 windowToScreen(engine::Vector2 point, Size window, Size drawable);

}  // namespace frontend
