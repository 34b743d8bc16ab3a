/*
 * Converts window points, y down from the top, into drawable pixels, y up from the bottom,
 * optionally relative to a viewport's corner.
 */
#include "frontend/sdl/screen_mapping.h"

#include <algorithm>

namespace frontend {

engine::Vector2 windowToDisplay(engine::Vector2 point, Size window, Size drawable) {
    // An 800x600 window with a 1600x1200 drawable maps (100, 50) to (200, 1100); the minimum of 1
    // prevents division by zero.
    const float sx = static_cast<float>(drawable.width) / static_cast<float>(std::max(1, window.width));
    const float sy = static_cast<float>(drawable.height) / static_cast<float>(std::max(1, window.height));
    return {point.x * sx, static_cast<float>(drawable.height) - point.y * sy};
}

engine::Vector2 windowToScreen(engine::Vector2 point, Size window, Size drawable,
                               const engine::PixelRect& viewport) {
    // Nothing is clamped: a point left of or below the viewport gives negative coordinates.
    const engine::Vector2 display = windowToDisplay(point, window, drawable);
    return {display.x - static_cast<float>(viewport.x), display.y - static_cast<float>(viewport.y)};
}

}  // namespace frontend
