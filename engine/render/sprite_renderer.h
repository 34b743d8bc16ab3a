#pragma once
// Draws a sprite from the catalog (engine/render/sprite_catalog.h) at its object's transform.
// Draw order over the whole scene: sorting order first, then the farther from the camera
// (the larger z) first, then creation order.

#include <string>

#include "engine/core/bounds.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite, int sortingOrder = 0)
        : sprite_(std::move(sprite)), sortingOrder_(sortingOrder) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    MaskInteraction maskInteraction() const { return maskInteraction_; }
    void setMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    // The sprite's size in its object's local units (from the catalog), and its world bounds:
    // the box it draws, so a flip mirrors it about the pivot.
    Vector2 localSize() const;
    Bounds bounds() const;

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

// Limits the renderers that interact with masks to (or outside) its sprite's shape.
class SpriteMask final : public Component {
public:
    explicit SpriteMask(std::string sprite = {}) : sprite_(std::move(sprite)) {}
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string s) { sprite_ = std::move(s); }
    Bounds bounds() const;

private:
    std::string sprite_;
};

}  // namespace engine
