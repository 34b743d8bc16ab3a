// Triangles over the picture: pixel centres inside, clipped, blended once even on an edge two
// triangles share, with the texture's coverage.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};

// A w x h quad at (x, y) as two triangles sharing the diagonal, all in one batch.
DrawList quad(float x, float y, float w, float h, Rgba8 color, ClipRect clip = {0, 0, 1e6f, 1e6f}) {
    DrawList list;
    list.vertices = {
        {x, y, 0, 0, color}, {x + w, y, 1, 0, color}, {x + w, y + h, 1, 1, color}, {x, y + h, 0, 1, color}};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches = {{clip, 0, 6}};
    return list;
}

int count(const Image& image, Rgba8 colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.at(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

TEST(DrawList, AHalfClearQuadCoversItsPixelsOnceEachDiagonalIncluded) {
    Image image(20, 20, kBlack);
    drawTriangles(quad(2, 3, 10, 8, {255, 255, 255, 128}), image);
    const Rgba8 once = image.at(5, 5);
    EXPECT_NEAR(once.r, 128, 1);
    EXPECT_EQ(count(image, once), 80) << "10 x 8 pixels, none twice, none missed";
    EXPECT_EQ(image.at(2, 3), once);
    EXPECT_EQ(image.at(11, 10), once);
    EXPECT_EQ(image.at(12, 3), kBlack) << "the right edge is open";
    EXPECT_EQ(image.at(2, 11), kBlack) << "and so is the bottom";
}

TEST(DrawList, TheClipRectangleAndTheImageBoundTheTriangles) {
    Image image(20, 20, kBlack);
    drawTriangles(quad(-5, -5, 30, 30, {255, 0, 0, 255}, {4, 6, 8, 9}), image);
    EXPECT_EQ(count(image, {255, 0, 0, 255}), 4 * 3);
    EXPECT_EQ(image.at(4, 6), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.at(8, 6), kBlack);

    Image small(4, 4, kBlack);
    drawTriangles(quad(-1e9f, -1e9f, 2e9f, 2e9f, {0, 255, 0, 255}), small);
    EXPECT_EQ(count(small, {0, 255, 0, 255}), 16) << "far beyond the image, still only its pixels";
}

TEST(DrawList, TheTexturesCoverageScalesTheColoursAlpha) {
    auto texture = std::make_shared<CoverageTexture>();
    texture->width = 2;
    texture->height = 1;
    texture->alpha = {255, 0};  // left half covered, right half clear
    DrawList list = quad(0, 0, 8, 2, {0, 0, 255, 255});
    list.texture = texture;
    Image image(8, 2, kBlack);
    drawTriangles(list, image);
    EXPECT_EQ(image.at(1, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(image.at(6, 1), kBlack);
}

TEST(DrawList, BrokenTrianglesAreSkipped) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    DrawList list = quad(0, 0, 4, 4, {255, 255, 255, 255});
    list.vertices.push_back({kNaN, 1, 0, 0, {255, 255, 255, 255}});
    list.indices = {0, 1, 9, 0, 1, 4, 0, 0, 1, 0, 1};  // a missing vertex, a NaN, a line, two spare
    list.batches = {{{0, 0, 100, 100}, 0, 40}};
    Image image(4, 4, kBlack);
    drawTriangles(list, image);
    EXPECT_EQ(count(image, kBlack), 16);
}

}  // namespace
}  // namespace engine
