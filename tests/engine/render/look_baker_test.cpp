// Polygons are baked row by row, measuring only the edges near each pixel; the pixels must be
// those of the whole distance over every edge, at any size and outline width.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/look_baker.h"
#include "engine/render/sprite_catalog.h"

namespace engine {
namespace {

// The signed distance over every edge, in the look's local units; negative inside.
float WholeDistance(Vector2 p, const std::vector<Vector2>& v) {
    // Distances stay squared through the loop and one root is taken at the end. Starting from the
    // first vertex gives the minimum a real candidate.
    float d = Vector2::dot(p - v[0], p - v[0]);
    bool inside = false;
    // Here j trails i by one and begins at the last vertex, so the closing edge is measured too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const float len = Vector2::dot(e, e);
        // Two equal neighbouring points make an edge of no length; t = 0 then measures to the
        // point itself and avoids 0 / 0.
        const float t = len > 0 ? std::clamp(Vector2::dot(w, e) / len, 0.0f, 1.0f) : 0.0f;
        const Vector2 b = w - e * t;
        d = std::min(d, Vector2::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // An edge counts when it spans p.y, rising or falling, with p on the matching side. The
        // span is half open, so a vertex shared by two edges is not counted twice. Each crossing
        // flips the result: the star's middle, enclosed twice, comes out as outside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            inside = !inside;
        }
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

float Edge(float distancePixels) {
    return std::clamp(0.5f - distancePixels, 0.0f, 1.0f);
}

std::uint32_t Coverage8(float coverage) {
    return static_cast<std::uint32_t>(coverage * 255.0f + 0.5f);
}

// One polygon layer over its whole box, pixel by pixel.
Bitmap WholeBake(const SpriteLook& look, int width, int height) {
    const SpriteLayer& layer = look.layers[0];
    std::vector<Vector2> points;
    for (const Vector2 p : layer.points) {
        points.push_back({p.x * look.size.x, p.y * look.size.y});
    }
    // Whole-pixel sizes make the two axes' scales differ, so their geometric mean is used. Wave at
    // 9 pixels per unit is 14 x 1: 8.75 across, 6.25 up, about 7.4 together.
    const float ppu =
        std::sqrt(static_cast<float>(width) / look.size.x * static_cast<float>(height) / look.size.y);
    const float lineWidth = layer.lineWidth * ppu;
    const Rgba8 fill = toRgba8(layer.fill, true);
    const Rgba8 line = toRgba8(layer.line, true);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at the pixel's centre. Rows run down while the look's y runs up, hence the 1
            // - ...: of 10 rows, row 0 samples at 0.95 of the height.
            const Vector2 p{
                (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * look.size.x,
                (1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)) * look.size.y};
            const float dp = WholeDistance(p, points) * ppu;
            const float inside = Edge(dp);
            if (inside <= 0) {
                continue;
            }
            Rgba8& pixel = bitmap.at(x, y);
            if (layer.hasFill) {
                const Rgba8 src = scaled(fill, Coverage8(inside));
                pixel = src.a == 255 ? src : over(src, pixel);
            }
            if (layer.hasLine && lineWidth > 0) {
                // The outline lies inward from the edge. With a 3 pixel line, a point 1 pixel
                // inside gets 1 - 0 = 1, and one 5 pixels inside gets 1 - 1 = 0.
                const Rgba8 src = scaled(line, Coverage8(inside - Edge(dp + lineWidth)));
                pixel = src.a == 255 ? src : over(src, pixel);
            }
        }
    }
    return bitmap;
}

TEST(LookBakerTest, APolygonBakesTheSamePixelsAsItsWholeDistance) {
    // A wave of many edges, a thin sliver and a star crossing itself, bare and outlined.
    SpriteCatalog catalog;
    ASSERT_TRUE(
        catalog
            .load("sprite Wave 1.6 0.16\n  polygon 0,0 0,0.62 0.1,0.8 0.2,0.44 0.3,0.8 0.4,0.44 0.5,0.8 "
                  "0.6,0.44 0.7,0.8 0.8,0.44 0.9,0.8 1,0.62 1,0 fill=#5fb9ecd0\n"
                  "sprite Sliver 3 1\n  polygon 0,0.5 1,0.52 0.2,0.49 fill=#ffffff\n"
                  "sprite Star 2 2\n  polygon 0.5,1 0.2,0 1,0.65 0,0.65 0.8,0 fill=#ffcc00 "
                  "line=#663300 width=0.12\n"
                  "sprite Roof 4 2\n  polygon 0,0 0.5,1 1,0 fill=#aa3322c0 line=#000000 width=0.4\n")
            .empty());
    Font font;
    for (const char* name : {"Wave", "Sliver", "Star", "Roof"}) {
        const SpriteLook& look = catalog.find(name);
        for (const float pixelsPerUnit : {9.0f, 61.0f, 333.0f}) {
            const int width = std::max(1, static_cast<int>(look.size.x * pixelsPerUnit));
            const int height = std::max(1, static_cast<int>(look.size.y * pixelsPerUnit));
            const Bitmap baked = bakeLook(look, width, height, font);
            const Bitmap whole = WholeBake(look, width, height);
            int differing = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    differing += baked.at(x, y) == whole.at(x, y) ? 0 : 1;
                }
            }
            EXPECT_EQ(differing, 0) << name << " at " << width << " x " << height;
        }
    }
}

}  // namespace
}  // namespace engine
