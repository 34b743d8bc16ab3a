/*
 * Answers distance and overlap questions for outlines that may be a point, a segment or a polygon.
 * distanceToOutline() and outlinesOverlap() test containment first, since a polygon counts as
 * filled, and then go over the edges with the segment helpers. Distances are compared squared,
 * which saves a root for each edge.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geometry {

float pointSegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // Projects p on the segment and clamps to its ends: for a (0, 0), b (2, 0) and p (3, 4), t is
    // 1.5, cut to 1, and the result is 1 + 16 = 17. Equal ends give t = 0 and the distance to that
    // point.
    float t = len2 > 0 ? Vector2::dot(p - a, ab) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (a + ab * t - p).sqrMagnitude();
}

namespace {
float cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Only a bounds test: the answer holds just for a p already known to lie on the line through a and
// b.
bool onSegment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Visits every edge of an outline; one point is a degenerate edge, two points one segment.
template <class Fn>
void forEachEdge(std::span<const Vector2> o, Fn fn) {
    if (o.size() == 1) {
        fn(o[0], o[0]);
        return;
    }
    if (o.size() == 2) {
        fn(o[0], o[1]);
        return;
    }
    for (std::size_t i = 0; i < o.size(); ++i) {
        fn(o[i], o[(i + 1) % o.size()]);
    }
}
}  // namespace

bool segmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = cross(c, d, a);
    const float d2 = cross(c, d, b);
    const float d3 = cross(a, b, c);
    const float d4 = cross(a, b, d);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other. Touching
    // ends and overlapping collinear segments are left to the zero cases below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

bool polygonContains(std::span<const Vector2> polygon, Vector2 p) {
    if (polygon.size() < 3) {
        return false;
    }
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        // Even-odd rule, so winding does not matter. Horizontal edges fail the first test, which
        // keeps the divisor from being zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

float distanceToOutline(std::span<const Vector2> outline, Vector2 p) {
    if (polygonContains(outline, p)) {
        return 0;
    }
    // An empty outline has no edge to visit and so answers a huge distance, which keeps it from
    // touching a point.
    float best = std::numeric_limits<float>::max();
    forEachEdge(outline,
                [&](Vector2 a, Vector2 b) { best = std::min(best, pointSegmentDistanceSquared(p, a, b)); });
    return std::sqrt(best);
}

bool outlinesOverlap(std::span<const Vector2> a, float radiusA, std::span<const Vector2> b, float radiusB) {
    if (a.empty() || b.empty()) {
        return false;
    }
    // One inside the other.
    if (polygonContains(a, b[0]) || polygonContains(b, a[0])) {
        return true;
    }
    const float reach = radiusA + radiusB;
    const float reach2 = reach * reach;
    if (a.size() == 1 && b.size() == 1) {
        return (a[0] - b[0]).sqrMagnitude() <= reach2;
    }
    bool hit = false;
    forEachEdge(a, [&](Vector2 a0, Vector2 a1) {
        if (hit) {
            return;
        }
        forEachEdge(b, [&](Vector2 b0, Vector2 b1) {
            if (hit) {
                return;
            }
            if (segmentsIntersect(a0, a1, b0, b1)) {
                hit = true;
                return;
            }
            if (reach == 0) {
                return;  // bare outlines must cross or contain
            }
            // Segments that do not cross are nearest at an end of one of them, so the four end
            // distances suffice.
            const float d =
                std::min({pointSegmentDistanceSquared(a0, b0, b1), pointSegmentDistanceSquared(a1, b0, b1),
                          pointSegmentDistanceSquared(b0, a0, a1), pointSegmentDistanceSquared(b1, a0, a1)});
            if (d <= reach2) {
                hit = true;
            }
        });
    });
    return hit;
}

}  // namespace engine::geometry
