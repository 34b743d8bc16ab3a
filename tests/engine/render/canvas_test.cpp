#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/canvas.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// A premultiplied bitmap with clear, translucent and opaque stretches, odd-sized so that rows
// end on odd pixels.
Bitmap patchwork(int width, int height) {
    Bitmap bitmap(width, height);
    std::uint32_t h = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            h = h * 1664525u + 1013904223u;
            const int band = (x / 5 + y / 4) % 4;
            const std::uint32_t a = band == 0 ? 0 : band == 1 ? 255 : (h >> 24);
            const auto c = [&](int shift) {
                return static_cast<std::uint8_t>(((h >> shift) & 0xFF) * a / 255);
            };
            bitmap.at(x, y) = {c(0), c(8), c(16), static_cast<std::uint8_t>(a)};
        }
    }
    bitmap.analyse();
    return bitmap;
}

Image background(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 90, 255};
        }
    }
    return image;
}

// Scaled along the image's axes, a bitmap samples each row from two content rows; under a mask
// it walks pixel by pixel. A mask that covers everything changes no pixel, so the two must
// agree, whether the draw is made whole or in bands of rows.
TEST(CanvasTest, AScaledBitmapSamplesTheSamePixelsDrawnWholeInBandsAndUnderAFullMask) {
    const Bitmap bitmap = patchwork(37, 23);
    struct Case {
        const char* what;
        Placement at;
    };
    const Case cases[] = {
        {"shrunk by half", {{10.3f, 7.6f}, {0.5f, 0}, {0, 0.5f}}},
        {"a little smaller", {{12.7f, 5.2f}, {0.847f, 0}, {0, 0.847f}}},
        {"a little larger", {{3.1f, 2.9f}, {1.004f, 0}, {0, 1.004f}}},
        {"grown", {{-4.4f, -3.3f}, {2.7f, 0}, {0, 1.7f}}},
        {"mirrored", {{80.2f, 10.5f}, {-1.2f, 0}, {0, 1.3f}}},
        {"upside down", {{20.5f, 60.25f}, {0.9f, 0}, {0, -1.1f}}},
        {"over both edges", {{-30.6f, -10.1f}, {4.1f, 0}, {0, 4.3f}}},
    };
    CoverageMask everything;
    everything.reset(120, 80);
    std::fill(everything.values.begin(), everything.values.end(), 255);
    for (const Case& c : cases) {
        Image whole = background(120, 80);
        Canvas(whole).drawBitmap(bitmap, c.at, Color::white());

        Image banded = background(120, 80);
        for (int y = 0; y < 80; y += 7) {
            Canvas band(banded);
            band.limitRows(y, y + 7);
            band.drawBitmap(bitmap, c.at, Color::white());
        }

        Image masked = background(120, 80);
        Canvas canvas(masked);
        canvas.setMask(&everything, false);
        canvas.drawBitmap(bitmap, c.at, Color::white());

        EXPECT_NE(std::memcmp(whole.data(), background(120, 80).data(), whole.byteSize()), 0) << c.what;
        EXPECT_EQ(std::memcmp(whole.data(), masked.data(), whole.byteSize()), 0) << c.what;
        EXPECT_EQ(std::memcmp(whole.data(), banded.data(), whole.byteSize()), 0) << c.what;
    }
}

}  // namespace
}  // namespace engine
