#pragma once
// A line (or lines) of text drawn in the world, centred on its object.

#include <string>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

class TextMesh final : public Component {
public:
    explicit TextMesh(std::string text = {}, float height = 0.1f) : text_(std::move(text)), height_(height) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Line height in world units (before the object's scale).
    float height() const { return height_; }
    void setHeight(float h) { height_ = h; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }

private:
    std::string text_;
    Color color_ = Color::black();
    float height_;
    int sortingOrder_ = 0;
};

}  // namespace engine
