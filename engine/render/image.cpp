#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(saturate(v) * 255.0f));
}
}  // namespace

Rgba8 toRgba8(Color c, bool premultiply) {
    const float a = saturate(c.a);
    const float k = premultiply ? a : 1.0f;
    // Clamped before the multiply: a premultiplied channel must never exceed its alpha.
    return {channel(saturate(c.r) * k), channel(saturate(c.g) * k), channel(saturate(c.b) * k), channel(a)};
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

void fillPixels(Rgba8* dst, std::size_t count, Rgba8 colour) {
    // A few pixels by hand, then the filled part copied onto what follows it, doubling up to a
    // block that stays in the cache: a 4-byte struct filled one by one is several times slower
    // than a block copy.
    constexpr std::size_t kBlock = 1024;
    const std::size_t head = std::min<std::size_t>(count, 16);
    std::fill_n(dst, head, colour);
    for (std::size_t done = head; done < count;) {
        const std::size_t n = std::min({done, kBlock, count - done});
        std::memcpy(dst + done, dst, n * sizeof(Rgba8));
        done += n;
    }
}

void Image::fill(Rgba8 colour) {
    fillPixels(pixels_.data(), pixels_.size(), colour);
}

Bitmap::Bitmap(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<std::size_t>(width_ + 2) * (height_ + 2));
}

void Bitmap::analyse() {
    runs_.clear();
    rowStarts_.assign(1, 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t a = at(x, y).a;
            const Run::Kind kind = a == 0     ? Run::Kind::Clear
                                   : a == 255 ? Run::Kind::Opaque
                                              : Run::Kind::Partial;
            if (x > 0 && runs_.back().kind == kind) {
                ++runs_.back().length;
            } else {
                runs_.push_back({x, 1, kind});
            }
        }
        rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    }
}

std::span<const Bitmap::Run> Bitmap::runs(int y) const {
    if (y < 0 || static_cast<std::size_t>(y) + 1 >= rowStarts_.size()) {
        return {};
    }
    return std::span<const Run>(runs_).subspan(
        rowStarts_[static_cast<std::size_t>(y)],
        rowStarts_[static_cast<std::size_t>(y) + 1] - rowStarts_[static_cast<std::size_t>(y)]);
}

}  // namespace engine
