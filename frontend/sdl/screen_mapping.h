#pragma once
// From window coordinates to the engine's screen pixels.
//
// SDL reports the pointer in the window's own units (which differ from pixels on high-density
// displays) with the origin at the top left; the engine wants pixels of the drawn picture with
// the origin at the bottom left, counted from the corner of the screen's place on the display
// (engine/scene/screen.h).

#include "engine/core/vector.h"
#include "engine/scene/screen.h"

namespace frontend {

struct Size {
    int width = 0;
    int height = 0;
};

// Window units to display pixels.
engine::Vector2 windowToDisplay(engine::Vector2 point, Size window, Size drawable);
// Window units to screen pixels: outside the screen (negative, or past its size) on the bars.
engine::Vector2 windowToScreen(engine::Vector2 point, Size window, Size drawable,
                               const engine::PixelRect& viewport);

}  // namespace frontend
