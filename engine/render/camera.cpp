/*
 * Converts between screen pixels and world units around the camera's position, and registers the
 * camera with its scene while attached. Both conversions go through a fraction of the screen
 * measured from its centre, -0.5 to 0.5 across the view, so they must change together to stay
 * inverses.
 */
#include "engine/render/camera.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

void Camera::onAttached() {
    scene().addCamera(*this);
}
void Camera::onDetached() {
    scene().removeCamera(*this);
}

float Camera::halfWidth() const {
    return orthographicSize_ * scene().screen().aspect();
}

Vector3 Camera::screenToWorld(Vector3 screen) const {
    const Screen& s = scene().screen();
    const Vector3 c = transform().position();
    // On a screen 800 wide, x = 600 gives u = 0.25, a quarter of the view's width right of the
    // camera.
    const float u = screen.x / static_cast<float>(s.width()) - 0.5f;
    const float v = screen.y / static_cast<float>(s.height()) - 0.5f;
    return {c.x + u * 2 * halfWidth(), c.y + v * 2 * orthographicSize_, c.z + screen.z};
}

float Camera::screenEdgeX(ScreenEdge edge) const {
    const float x = edge == ScreenEdge::Left ? 0.0f : static_cast<float>(scene().screen().width());
    return screenToWorld({x, 0, 0}).x;
}

bool Camera::followX(float x, float leftEdge, float rightEdge) {
    const float half = halfWidth();
    // With edges 0 and 100 and half = 10, x = 10 is refused and 11 is taken. A scene no wider than
    // the view refuses every x.
    if (!(x > leftEdge + half && x < rightEdge - half)) {
        return false;
    }
    Vector3 p = transform().position();
    p.x = x;
    transform().setPosition(p);
    return true;
}

Vector3 Camera::worldToScreen(Vector3 world) const {
    const Screen& s = scene().screen();
    const Vector3 c = transform().position();
    const float u = (world.x - c.x) / (2 * halfWidth()) + 0.5f;
    const float v = (world.y - c.y) / (2 * orthographicSize_) + 0.5f;
    return {u * static_cast<float>(s.width()), v * static_cast<float>(s.height()), world.z - c.z};
}

}  // namespace engine
