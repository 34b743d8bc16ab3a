/*
 * Compares indexes as signed ints before the cast to size_t, so a negative one never becomes a
 * huge offset.
 */
#include "engine/render/line_renderer.h"

namespace engine {

Vector3 LineRenderer::position(int i) const {
    if (i < 0 || i >= positionCount()) {
        return {};
    }
    return positions_[static_cast<std::size_t>(i)];
}

void LineRenderer::setPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) {
        positions_[static_cast<std::size_t>(i)] = p;
    }
}

}  // namespace engine
