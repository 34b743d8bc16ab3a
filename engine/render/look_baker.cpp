/*
 * Rasterises a look, layer by layer, or a text into a bitmap. bakeLook clamps the requested area,
 * builds a Frame that maps pixel centres to local units, and hands each layer to drawShape or
 * drawLabel, which blend it over what earlier layers left. Positions are worked out in the whole
 * look's pixels and shifted by the area's corner just before a pixel is written, which is why a
 * part baked alone matches the same part of the whole. analyse() is called once the last layer is
 * down.
 */
#include "engine/render/look_baker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

namespace {

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distances in the look's local units; negative inside.
float boxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    // How far the point lies beyond the box shrunk by the radius, per axis. With half 5 x 5,
    // radius 1 and a point 7 to the right of the centre, qx is 3 and qy is -4, so the result is 3
    // - 1 = 2.
    const float qx = std::fabs(p.x - centre.x) - half.x + radius;
    const float qy = std::fabs(p.y - centre.y) - half.y + radius;
    const float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // At most one of the first two terms is non-zero: `outside` when the point is past the shrunk
    // box, otherwise the negative depth to the nearest side.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// An ellipse's distance, to first order (exact on the axes, good enough for a soft edge).
float ellipseDistance(Vector2 p, Vector2 centre, Vector2 half) {
    // A flat ellipse has no inside. The huge distance gives it no coverage and keeps the divisions
    // below away from zero.
    if (half.x <= 0 || half.y <= 0) {
        return 1e9f;
    }
    const float x = p.x - centre.x;
    const float y = p.y - centre.y;
    const float k0 = length(x / half.x, y / half.y);
    const float k1 = length(x / (half.x * half.x), y / (half.y * half.y));
    // At the centre both lengths are zero and the formula would divide 0 by 0; the depth there is
    // the shorter half axis.
    if (k1 <= 0) {
        return -std::min(half.x, half.y);
    }
    // For half (4, 2) and a point 6 to the right, k0 is 1.5 and k1 is 0.375, which gives 1.5 * 0.5
    // / 0.375 = 2, the true distance.
    return k0 * (k0 - 1.0f) / k1;
}

// A polygon's signed distance, row by row: the edges that cross a row decide inside or
// outside, and only edges within `reach` of a point can be nearer than `reach`. Farther, the
// distance is only an upper bound, which is all a caller that saturates beyond `reach` needs;
// nearer, it is the exact distance over every edge, in the same arithmetic.
class PolygonRows {
public:
    // Keeps a reference to the points, so the vector must outlive this object. j trails i by one
    // vertex and starts at the last, which closes the outline; with no points the loop never runs,
    // so the wrapped start value is not used.
    PolygonRows(const std::vector<Vector2>& v, float reach) : v_(v) {
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            edges_.push_back({i, j, std::min(v[i].x, v[j].x) - reach, std::max(v[i].x, v[j].x) + reach,
                              std::min(v[i].y, v[j].y) - reach, std::max(v[i].y, v[j].y) + reach});
        }
    }

    // Must be called for a row before distance() is asked about points on it, with exactly the y
    // those points have: distance() looks at no edges but the ones listed here.
    void startRow(float y) {
        crossing_.clear();
        near_.clear();
        for (const Edge& e : edges_) {
            // Equal flags mean that the edge spans y, counting its lower end and not its upper
            // one. A vertex shared by two rising edges is thus counted once, and a horizontal edge
            // never crosses.
            const bool c1 = y >= v_[e.i].y;
            const bool c2 = y < v_[e.j].y;
            if (c1 == c2) {
                crossing_.push_back(&e);
            }
            if (y >= e.y0 && y <= e.y1) {
                near_.push_back(&e);
            }
        }
    }

    float distance(Vector2 p) const {
        // Starts from the first vertex, so that a point with no edge in reach still gets a finite
        // upper bound. Distances stay squared until the return.
        float d = Vector2::dot(p - v_[0], p - v_[0]);
        for (const Edge* edge : near_) {
            if (p.x < edge->x0 || p.x > edge->x1) {
                continue;
            }
            const Vector2 e = v_[edge->j] - v_[edge->i];
            const Vector2 w = p - v_[edge->i];
            const float len = Vector2::dot(e, e);
            // The nearest point of the edge, as a fraction of its length kept between its ends. An
            // edge of zero length is treated as its single point instead of dividing by zero.
            const float t = len > 0 ? std::clamp(Vector2::dot(w, e) / len, 0.0f, 1.0f) : 0.0f;
            const Vector2 b = w - e * t;
            d = std::min(d, Vector2::dot(b, b));
        }
        float sign = 1;
        for (const Edge* edge : crossing_) {
            const Vector2 e = v_[edge->j] - v_[edge->i];
            const Vector2 w = p - v_[edge->i];
            const bool c1 = p.y >= v_[edge->i].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // True when the crossing edge lies to the right of the point, whichever way the edge
            // runs. Each one flips the sign, so an odd number means inside, the even-odd rule.
            if (c3 == c1) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(d);
    }

private:
    struct Edge {
        std::size_t i, j;
        float x0, x1, y0, y1;  // its box, grown by the reach
    };
    const std::vector<Vector2>& v_;
    std::vector<Edge> edges_;
    // Both lists point into edges_, which is filled in the constructor and not changed afterwards,
    // so the addresses hold from row to row.
    std::vector<const Edge*> crossing_;
    std::vector<const Edge*> near_;
};

float edge(float distancePixels) {
    return std::clamp(0.5f - distancePixels, 0.0f, 1.0f);
}

// Rounds to nearest: half coverage is 127.5 + 0.5, so 128.
std::uint32_t coverage8(float coverage) {
    return static_cast<std::uint32_t>(coverage * 255.0f + 0.5f);
}

// x and y are the bitmap's own pixels, so callers subtract the area's corner first and clip before
// calling.
void blendInto(Bitmap& bitmap, int x, int y, Rgba8 src) {
    if (src.a == 255) {  // what `over` gives, without the arithmetic
        bitmap.at(x, y) = src;
    } else if (src.a != 0) {
        Rgba8& dst = bitmap.at(x, y);
        dst = over(src, dst);
    }
}

struct Frame {
    int width;  // the whole look's pixels
    int height;
    Vector2 size;  // the look's box, local units
    float pixelsPerUnit;
    BakeArea area;  // the part baked: the bitmap's pixel (0, 0) is the look's (area.x, area.y)

    // Samples at the pixel's centre and turns y over, since rows run down and local y runs up.
    // With 4 x 4 pixels over a 2 x 2 box, pixel (0, 0) is at (0.25, 1.75).
    Vector2 local(int x, int y) const {
        return {(static_cast<float>(x) + 0.5f) / static_cast<float>(width) * size.x,
                (1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)) * size.y};
    }
    // Floor, not a plain cast, so that positions left of the box give negative columns instead of
    // column 0. Results here and in row() may fall outside the look; drawShape clips them.
    int column(float localX) const {
        return static_cast<int>(std::floor(localX / size.x * static_cast<float>(width)));
    }
    int row(float localY) const {
        return static_cast<int>(std::floor((1.0f - localY / size.y) * static_cast<float>(height)));
    }
};

// A plain rectangle's fill, with no outline: inside it is the box distance below zero, which
// holds where the column's and the row's distances both are, so the pixels inside are whole
// runs of whole rows. The same tests as the distance, column by column and row by row.
void fillHardRect(Bitmap& bitmap, const Frame& f, Vector2 centre, Vector2 half, Rgba8 fill, int x0, int x1,
                  int y0, int y1) {
    // Scaled by full coverage, as drawShape does for a pixel wholly inside, so both paths write
    // the same colour.
    const Rgba8 src = scaled(fill, 255);
    if (src.a == 0 || x0 > x1) {
        return;
    }
    const auto inside = [&](float p, float c, float h) {
        return (std::fabs(p - c) - h) * f.pixelsPerUnit < 0;
    };
    // The columns inside, as runs: [start, end) pairs.
    std::vector<int> runs;
    for (int x = x0; x <= x1; ++x) {
        if (!inside(f.local(x, 0).x, centre.x, half.x)) {
            continue;
        }
        // The last entry is the end of the open run, so a column equal to it extends that run.
        // Columns 3, 4, 5 and 8 become 3, 6, 8, 9.
        if (runs.empty() || runs.back() != x) {
            runs.push_back(x);
            runs.push_back(x + 1);
        } else {
            runs.back() = x + 1;
        }
    }
    for (int y = y0; y <= y1; ++y) {
        if (!inside(f.local(0, y).y, centre.y, half.y)) {
            continue;
        }
        for (std::size_t i = 0; i < runs.size(); i += 2) {
            if (src.a == 255) {  // what blendInto gives, a run at a time
                // The end is taken as the last pixel plus one, because runs[i + 1] itself may be a
                // column past the bitmap.
                std::fill(&bitmap.at(runs[i] - f.area.x, y - f.area.y),
                          &bitmap.at(runs[i + 1] - f.area.x - 1, y - f.area.y) + 1, src);
                continue;
            }
            for (int x = runs[i]; x < runs[i + 1]; ++x) {
                blendInto(bitmap, x - f.area.x, y - f.area.y, src);
            }
        }
    }
}

// Layer corners and points are fractions of the look's box, while the radius and line width are in
// local units already. A polygon must have at least one point, since the first one starts its
// bounds.
void drawShape(Bitmap& bitmap, const Frame& f, const SpriteLayer& layer) {
    Vector2 lo{layer.min.x * f.size.x, layer.min.y * f.size.y};
    Vector2 hi{layer.max.x * f.size.x, layer.max.y * f.size.y};
    std::vector<Vector2> points;
    if (layer.kind == SpriteLayer::Kind::Polygon) {
        lo = hi = Vector2{layer.points[0].x * f.size.x, layer.points[0].y * f.size.y};
        for (Vector2 p : layer.points) {
            points.push_back({p.x * f.size.x, p.y * f.size.y});
            lo = {std::min(lo.x, points.back().x), std::min(lo.y, points.back().y)};
            hi = {std::max(hi.x, points.back().x), std::max(hi.y, points.back().y)};
        }
    }
    // The corners may come in either order; the distances need half sizes that are not negative.
    if (lo.x > hi.x) {
        std::swap(lo.x, hi.x);
    }
    if (lo.y > hi.y) {
        std::swap(lo.y, hi.y);
    }
    const Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 half = (hi - lo) * 0.5f;
    const float radius = std::min({layer.radius, half.x, half.y});
    const float lineWidth = layer.lineWidth * f.pixelsPerUnit;
    const Rgba8 fill = toRgba8(layer.fill, true);
    const Rgba8 line = toRgba8(layer.line, true);
    const bool hardEdges = layer.kind == SpriteLayer::Kind::Rect;
    // A plain rectangle's outline is a whole number of pixels and never vanishes: 2.4 becomes 2,
    // and 0.3 becomes 1.
    const float hardLineWidth = std::max(1.0f, std::round(lineWidth));

    // The shape's box with a pixel to spare for the soft edge, cut to the baked area. The top row
    // comes from hi.y, because rows run down.
    const int x0 = std::max(f.area.x, f.column(lo.x) - 1);
    const int x1 = std::min(f.area.x + f.area.width - 1, f.column(hi.x) + 1);
    const int y0 = std::max(f.area.y, f.row(hi.y) - 1);
    const int y1 = std::min(f.area.y + f.area.height - 1, f.row(lo.y) + 1);
    if (hardEdges && !(layer.hasLine && lineWidth > 0)) {
        fillHardRect(bitmap, f, centre, half, layer.hasFill ? fill : Rgba8{}, x0, x1, y0, y1);
        return;
    }
    // Beyond a pixel past the outline's inner edge, coverage is whole or none.
    std::optional<PolygonRows> polygon;
    if (layer.kind == SpriteLayer::Kind::Polygon) {
        // The outline's inner edge stops mattering half a pixel beyond the line width. A 3 pixel
        // line needs distances down to -3.5 pixels, and the reach of 5 leaves a margin.
        polygon.emplace(points, (lineWidth + 2.0f) / f.pixelsPerUnit);
    }
    for (int y = y0; y <= y1; ++y) {
        if (polygon) {
            polygon->startRow(f.local(x0, y).y);
        }
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p = f.local(x, y);
            float d = 0;
            switch (layer.kind) {
                case SpriteLayer::Kind::Rect:
                    d = boxDistance(p, centre, half, 0);
                    break;
                case SpriteLayer::Kind::RoundRect:
                    d = boxDistance(p, centre, half, radius);
                    break;
                case SpriteLayer::Kind::Ellipse:
                    d = ellipseDistance(p, centre, half);
                    break;
                case SpriteLayer::Kind::Polygon:
                    d = polygon->distance(p);
                    break;
                case SpriteLayer::Kind::Label:
                    return;
            }
            const float dp = d * f.pixelsPerUnit;
            // Plain rectangles keep hard edges on whole pixels, so that rectangles laid side
            // by side meet without a seam; curves and slopes are smoothed.
            const float inside = hardEdges ? (dp < 0 ? 1.0f : 0.0f) : edge(dp);
            if (inside <= 0) {
                continue;
            }
            // Fill first, then the outline over it, so an outline that is not opaque shows the
            // fill beneath.
            if (layer.hasFill) {
                blendInto(bitmap, x - f.area.x, y - f.area.y, scaled(fill, coverage8(inside)));
            }
            if (layer.hasLine && lineWidth > 0) {
                // The hard ring is the band from the edge to the line width inside it. The soft
                // ring is the shape's coverage less that of the shape shrunk by the line: with
                // width 2, a depth of 1 gives 1 - 0 = 1, a depth of 2 gives 0.5 and a depth of 3
                // gives 0.
                const float ring =
                    hardEdges ? (dp + hardLineWidth >= 0 ? 1.0f : 0.0f) : inside - edge(dp + lineWidth);
                blendInto(bitmap, x - f.area.x, y - f.area.y, scaled(line, coverage8(ring)));
            }
        }
    }
}

void drawLabel(Bitmap& bitmap, const Frame& f, const SpriteLayer& layer, Font& font) {
    // The text size is a fraction of the whole look's height, not of the area's, so strips and
    // tiles agree on it.
    int lineHeight =
        std::max(1, static_cast<int>(std::lround(layer.textSize * static_cast<float>(f.height))));
    const int room = std::max(1, static_cast<int>(static_cast<float>(f.width) * 0.94f));
    if (const int width = font.measure(layer.text, lineHeight); width > room) {
        // Multiplies before dividing, as the integer ratio alone would be 0: a line height of 40
        // with text 188 wide and room for 94 becomes 20.
        lineHeight = std::max(1, lineHeight * room / width);
    }
    const TextCoverage text = font.render(layer.text, lineHeight);
    // The layer's position is the centre of the text, hence half the text's size taken off on both
    // axes.
    const int left =
        static_cast<int>(std::lround(layer.at.x * static_cast<float>(f.width) - text.width * 0.5f));
    const int top = static_cast<int>(
        std::lround((1.0f - layer.at.y) * static_cast<float>(f.height) - text.height * 0.5f));
    const Rgba8 colour = toRgba8(layer.fill, true);
    for (int ty = 0; ty < text.height; ++ty) {
        const int y = top + ty;
        if (y < f.area.y || y >= f.area.y + f.area.height) {
            continue;
        }
        for (int tx = 0; tx < text.width; ++tx) {
            const int x = left + tx;
            if (x >= f.area.x && x < f.area.x + f.area.width) {
                blendInto(bitmap, x - f.area.x, y - f.area.y, scaled(colour, text.at(tx, ty)));
            }
        }
    }
}

}  // namespace

// Rasterizer::drawLook paints such a look from its first layer's fill alone, so a look that needs
// more than that must give false here. The corners are compared exactly.
bool isSolidLook(const SpriteLook& look) {
    if (look.layers.size() != 1) {
        return false;
    }
    const SpriteLayer& l = look.layers[0];
    return l.kind == SpriteLayer::Kind::Rect && l.hasFill && !l.hasLine && l.min == Vector2{0, 0} &&
           l.max == Vector2{1, 1};
}

Bitmap bakeLook(const SpriteLook& look, int width, int height, Font& font) {
    return bakeLook(look, width, height, font, {0, 0, width, height});
}

Bitmap bakeLook(const SpriteLook& look, int width, int height, Font& font, BakeArea area) {
    // Cuts the area to the look: x 90 and width 20 in a look 100 wide leave 10. A corner past the
    // far side leaves 0, not a negative size.
    area.width = std::clamp(area.width, 0, std::max(0, width - area.x));
    area.height = std::clamp(area.height, 0, std::max(0, height - area.y));
    Bitmap bitmap(area.width, area.height);
    if (area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0 || look.size.x <= 0 ||
        look.size.y <= 0) {
        return bitmap;
    }
    const float ppuX = static_cast<float>(width) / look.size.x;
    const float ppuY = static_cast<float>(height) / look.size.y;
    // One scale has to serve both axes for outlines and soft edges, so a stretched look takes the
    // geometric mean: 100 and 25 pixels per unit give 50.
    const Frame frame{width, height, look.size, std::sqrt(ppuX * ppuY), area};
    for (const SpriteLayer& layer : look.layers) {
        if (layer.kind == SpriteLayer::Kind::Label) {
            drawLabel(bitmap, frame, layer, font);
        } else {
            drawShape(bitmap, frame, layer);
        }
    }
    bitmap.analyse();
    return bitmap;
}

Bitmap bakeText(std::string_view text, int lineHeight, Font& font) {
    const TextCoverage coverage = font.render(text, lineHeight);
    Bitmap bitmap(coverage.width, coverage.height);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const std::uint8_t a = coverage.at(x, y);
            // Premultiplied white: the colour channels equal the alpha.
            bitmap.at(x, y) = {a, a, a, a};
        }
    }
    bitmap.analyse();
    return bitmap;
}

}  // namespace engine
