#pragma once
// Triangles drawn over the picture, as an immediate-mode GUI hands them over (engine/gui/gui.h).
//
// - Points are image pixels from the top left; a pixel is covered when its centre lies inside
//   the triangle (either winding), and only inside its batch's clip rectangle and the image.
// - Each vertex has a point of the texture (u, v from 0 to 1 across it) and a colour; both are
//   interpolated across the triangle. The texture is coverage only: the colour's alpha times
//   the texture's, sampled at the nearest texel, is blended over the picture, which stays
//   opaque. Without a texture the colour alone is drawn.
// - Batches are drawn in order, and the triangles of a batch in order.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace engine {

struct DrawVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Rgba8 color;  // straight alpha
};

struct ClipRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct DrawBatch {
    ClipRect clip;
    std::uint32_t firstIndex = 0;  // into DrawList::indices, three per triangle
    std::uint32_t indexCount = 0;
};

// An alpha map, rows from the top.
struct CoverageTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
    std::shared_ptr<const CoverageTexture> texture;

    bool empty() const { return batches.empty(); }
    // Keeps the storage, for the next frame's list.
    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

// Draws the list over the image. Indices that name no vertex are skipped with their triangle.
void drawTriangles(const DrawList& list, Image& image);

}  // namespace engine
