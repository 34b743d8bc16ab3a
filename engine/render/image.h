#pragma once
// An RGBA8 picture, rows from the top, and the premultiplied bitmaps the rasteriser draws from.
//
// Image pixels are straight (not premultiplied) colour; the rasteriser keeps them opaque.
// Bitmap pixels are premultiplied and carry a one-pixel transparent border all round, so a
// bilinear sample anywhere inside [0, width + 2] x [0, height + 2] never reads outside.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba8&) const = default;
};

// Sets `count` pixels from `dst` on to one colour; at memory speed, however long the span.
void fillPixels(Rgba8* dst, std::size_t count, Rgba8 colour);

// Clamps to 0..1; NaN reads as 0. Colours are stored unclamped, so drawing clamps them.
inline float saturate(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

// A colour clamped to 0..1 and turned into 8 bits; premultiplied when asked.
Rgba8 toRgba8(Color c, bool premultiply = false);

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // Keeps the allocation when the size does not change.
    void resize(int width, int height);
    void fill(Rgba8 colour);

    Rgba8& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba8 at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba8* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgba8* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size() * sizeof(Rgba8); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

// A premultiplied picture with a transparent border of one pixel (see above). width() and
// height() are the content's size.
//
// Once drawn into, analyse() sorts each row into runs of clear, opaque and part-covered
// pixels, so that a one-to-one draw copies the opaque runs, skips the clear ones and blends
// only the rest.
class Bitmap {
public:
    struct Run {
        enum class Kind : std::uint8_t { Clear, Opaque, Partial };
        int start;  // content column
        int length;
        Kind kind;
    };

    Bitmap() = default;
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ + 2; }
    // Content pixel (x, y), 0-based, rows from the top.
    Rgba8& at(int x, int y) { return pixels_[index(x + 1, y + 1)]; }
    Rgba8 at(int x, int y) const { return pixels_[index(x + 1, y + 1)]; }
    // Padded access: (0, 0) is the border's top-left corner.
    const Rgba8* padded() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size() * sizeof(Rgba8); }
    void analyse();
    // The runs of content row y, left to right (empty before analyse()).
    std::span<const Run> runs(int y) const;

private:
    std::size_t index(int px, int py) const { return static_cast<std::size_t>(py) * stride() + px; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStarts_;  // index of each row's first run; one more at the end
};

// Integer helpers for 8-bit blending.
inline std::uint32_t div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Premultiplied `src` over premultiplied `dst`.
inline Rgba8 over(Rgba8 src, Rgba8 dst) {
    const std::uint32_t k = 255u - src.a;
    return {static_cast<std::uint8_t>(src.r + div255(dst.r * k)),
            static_cast<std::uint8_t>(src.g + div255(dst.g * k)),
            static_cast<std::uint8_t>(src.b + div255(dst.b * k)),
            static_cast<std::uint8_t>(src.a + div255(dst.a * k))};
}

// Premultiplied `src` scaled by `coverage` (0..255).
inline Rgba8 scaled(Rgba8 src, std::uint32_t coverage) {
    return {static_cast<std::uint8_t>(div255(src.r * coverage)),
            static_cast<std::uint8_t>(div255(src.g * coverage)),
            static_cast<std::uint8_t>(div255(src.b * coverage)),
            static_cast<std::uint8_t>(div255(src.a * coverage))};
}

}  // namespace engine
