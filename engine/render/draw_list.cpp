/*
 * Rasterises indexed triangles in software onto an RGBA image, blending the vertex colour by its
 * alpha times a coverage texture. drawTriangles walks the batches, checks the indices and hands
 * each triangle to fillTriangle, which bounds it to the clip and the image, then tests the pixel
 * centres in that box against three edge functions and reuses their values as interpolation
 * weights. Nothing is kept between calls. Pixels are blended over what is already there, so the
 * order of batches and triangles decides the result.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Point {
    float x;
    float y;
};

// Twice the signed area of (a, b, p): positive on the inner side of a -> b once the triangle
// is turned to positive area.
float edge(Point a, Point b, Point p) {
    return (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
}

// A pixel centre on an edge belongs to one triangle only, or a shared edge would be blended
// twice (the diagonal of every half-transparent quad). Two triangles of one winding run their
// shared edge in opposite directions, so a rule that takes one direction and not its reverse
// gives the centre to exactly one of them.
bool ownsItsEdge(Point a, Point b) {
    // For example, the edge (0, 0) to (4, 4) has dy 4 and owns its centres, while the neighbour's
    // (4, 4) to (0, 0) has dy -4 and does not. Level edges go by dx instead.
    const float dy = b.y - a.y;
    return dy > 0 || (dy == 0 && b.x - a.x > 0);
}

bool covers(float w, bool owns) {
    return w > 0 || (w == 0 && owns);
}

float sampleCoverage(const CoverageTexture* texture, float u, float v) {
    // An alpha array shorter than width times height counts as no texture (full coverage), so the
    // lookup below cannot read past its end.
    if (texture == nullptr || texture->width <= 0 || texture->height <= 0 ||
        texture->alpha.size() < static_cast<std::size_t>(texture->width) * texture->height) {
        return 1;
    }
    // The clamp is needed at the far edge: with width 4, u = 0.5 picks texel 2, but u = 1 gives 4
    // and must fall back to 3.
    const int tx = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(texture->width))), 0,
                              texture->width - 1);
    const int ty = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(texture->height))), 0,
                              texture->height - 1);
    return static_cast<float>(texture->alpha[static_cast<std::size_t>(ty) * texture->width + tx]) / 255.0f;
}

std::uint8_t mix(std::uint8_t dst, float src, float alpha) {
    const float out = src * alpha + static_cast<float>(dst) * (1 - alpha);
    return static_cast<std::uint8_t>(std::clamp(out + 0.5f, 0.0f, 255.0f));
}

// The first and last pixel whose centre lies in [lo, hi), within [0, size).
bool pixelSpan(float lo, float hi, int size, int& first, int& last) {
    lo = std::max(lo, 0.0f);
    hi = std::min(hi, static_cast<float>(size));
    // Written as a negated comparison so that a NaN bound also yields no span.
    if (!(lo < hi)) {
        return false;
    }
    // With lo = 1.5 and hi = 3.5 this gives pixels 1 to 2: centre 1.5 is in, centre 3.5 is out.
    first = static_cast<int>(std::ceil(lo - 0.5f));
    last = static_cast<int>(std::ceil(hi - 0.5f)) - 1;
    return first <= last;
}

void fillTriangle(const DrawVertex* a, const DrawVertex* b, const DrawVertex* c, const ClipRect& clip,
                  const CoverageTexture* texture, Image& image) {
    float area = edge({a->x, a->y}, {b->x, b->y}, {c->x, c->y});
    if (!std::isfinite(area) || area == 0) {
        return;
    }
    // Swapping two vertices reverses the winding, so inside is positive for both. The points are
    // copied after the swap to keep each weight paired with its own vertex's colour and texture
    // point.
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    const Point pa{a->x, a->y};
    const Point pb{b->x, b->y};
    const Point pc{c->x, c->y};
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    // The upper bound is widened by 1 because pixelSpan leaves it out: a triangle ending at x =
    // 2.5 must still have centre 2.5 tested by the edge rule. The clip is applied without
    // widening.
    if (!pixelSpan(std::max(clip.left, std::min({pa.x, pb.x, pc.x})),
                   std::min(clip.right, std::max({pa.x, pb.x, pc.x}) + 1), image.width(), x0, x1) ||
        !pixelSpan(std::max(clip.top, std::min({pa.y, pb.y, pc.y})),
                   std::min(clip.bottom, std::max({pa.y, pb.y, pc.y}) + 1), image.height(), y0, y1)) {
        return;
    }
    const bool ownsBc = ownsItsEdge(pb, pc);
    const bool ownsCa = ownsItsEdge(pc, pa);
    const bool ownsAb = ownsItsEdge(pa, pb);
    const float inverse = 1 / area;
    for (int y = y0; y <= y1; ++y) {
        Rgba8* row = image.row(y);
        for (int x = x0; x <= x1; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Each weight comes from the edge opposite its vertex, and the three add up to the
            // area, so after scaling by the inverse they sum to 1.
            const float wa = edge(pb, pc, p);
            const float wb = edge(pc, pa, p);
            const float wc = edge(pa, pb, p);
            if (!covers(wa, ownsBc) || !covers(wb, ownsCa) || !covers(wc, ownsAb)) {
                continue;
            }
            const float la = wa * inverse;
            const float lb = wb * inverse;
            const float lc = wc * inverse;
            const auto lerp = [&](float va, float vb, float vc) { return la * va + lb * vb + lc * vc; };
            const auto channel = [&](std::uint8_t Rgba8::*m) {
                return lerp(static_cast<float>(a->color.*m), static_cast<float>(b->color.*m),
                            static_cast<float>(c->color.*m));
            };
            const float alpha = std::clamp(channel(&Rgba8::a) / 255.0f, 0.0f, 1.0f) *
                                sampleCoverage(texture, lerp(a->u, b->u, c->u), lerp(a->v, b->v, c->v));
            if (alpha <= 0) {
                continue;
            }
            // Only r, g and b are written; the pixel's own alpha stays as it was.
            Rgba8& out = row[x];
            out.r = mix(out.r, channel(&Rgba8::r), alpha);
            out.g = mix(out.g, channel(&Rgba8::g), alpha);
            out.b = mix(out.b, channel(&Rgba8::b), alpha);
        }
    }
}

}  // namespace

void drawTriangles(const DrawList& list, Image& image) {
    if (image.width() <= 0 || image.height() <= 0) {
        return;
    }
    const CoverageTexture* texture = list.texture.get();
    const std::size_t vertexCount = list.vertices.size();
    for (const DrawBatch& batch : list.batches) {
        const std::size_t end =
            std::min<std::size_t>(std::size_t{batch.firstIndex} + batch.indexCount, list.indices.size());
        // An incomplete last triple is dropped: an indexCount of 7 draws two triangles.
        for (std::size_t i = batch.firstIndex; i + 3 <= end; i += 3) {
            const std::uint32_t ia = list.indices[i];
            const std::uint32_t ib = list.indices[i + 1];
            const std::uint32_t ic = list.indices[i + 2];
            if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
                continue;
            }
            fillTriangle(&list.vertices[ia], &list.vertices[ib], &list.vertices[ic], batch.clip, texture,
                         image);
        }
    }
}

}  // namespace engine
