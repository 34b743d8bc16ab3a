#pragma once
// An image on a screen-space canvas (the splash). Its rectangle is given in fractions of the
// screen (0..1, origin bottom left), drawn over the world.

#include <string>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

class UiImage final : public Component {
public:
    explicit UiImage(std::string sprite = {}, Vector2 min = {0, 0}, Vector2 max = {1, 1})
        : sprite_(std::move(sprite)), min_(min), max_(max) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    Vector2 min() const { return min_; }
    Vector2 max() const { return max_; }
    void setRect(Vector2 min, Vector2 max) {
        min_ = min;
        max_ = max;
    }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }

private:
    std::string sprite_;
    Color color_ = Color::white();
    Vector2 min_;
    Vector2 max_;
    int sortingOrder_ = 0;
};

}  // namespace engine
