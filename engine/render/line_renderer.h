#pragma once
// A polyline through world points (a kite's string, a fishing line).

#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

class LineRenderer final : public Component {
public:
    explicit LineRenderer(int positionCount = 2) : positions_(static_cast<std::size_t>(positionCount)) {}

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    // Out-of-range indexes are ignored (reads give the origin).
    Vector3 position(int i) const;
    void setPosition(int i, Vector3 p);
    const std::vector<Vector3>& positions() const { return positions_; }

    float width() const { return width_; }
    void setWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }

private:
    std::vector<Vector3> positions_;
    float width_ = 0.02f;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
};

}  // namespace engine
