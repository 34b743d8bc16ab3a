#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Rgba8 toRgba8(Color c, bool premultiply) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const float k = premultiply ? a : 1.0f;
    return {channel(c.r * k), channel(c.g * k), channel(c.b * k), channel(a)};
}

Image::Image(int width, int height, Rgba8 fill) {
    resize(width, height);
    this->fill(fill);
}

void Image::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

void Image::fill(Rgba8 colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

Bitmap::Bitmap(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<std::size_t>(width_ + 2) * (height_ + 2));
}

void Bitmap::updateOpacity() {
    opaque_ = width_ > 0 && height_ > 0;
    for (int y = 0; y < height_ && opaque_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a != 255) {
                opaque_ = false;
                break;
            }
        }
    }
}

}  // namespace engine
