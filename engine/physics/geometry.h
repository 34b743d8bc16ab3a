#pragma once
// Distance and overlap tests on world shapes (outlines grown by a radius).

#include <span>

#include "engine/core/vector.h"

namespace engine::geometry {

float pointSegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b);
bool segmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
// Even-odd rule; needs at least three points.
bool polygonContains(std::span<const Vector2> polygon, Vector2 p);
// Distance from p to the filled outline (0 inside).
float distanceToOutline(std::span<const Vector2> outline, Vector2 p);
// Whether two filled outlines, grown by their radii, overlap.
bool outlinesOverlap(std::span<const Vector2> a, float radiusA, std::span<const Vector2> b, float radiusB);

}  // namespace engine::geometry
