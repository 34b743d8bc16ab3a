#pragma once
// The orthographic camera. Screen points are in pixels with the origin at the bottom left;
// a screen point's z is a distance in front of the camera, as a world point's z offset.

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScreenEdge { Left, Right };

class Camera final : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    Vector3 screenToWorld(Vector3 screen) const;
    Vector3 worldToScreen(Vector3 world) const;
    // Half the width of the view in world units.
    float halfWidth() const;
    // The world x of the screen's left or right edge (the screen point (0, 0) or (width, 0))
    // where the camera stands now.
    float screenEdgeX(ScreenEdge edge) const;
    // Follows a world x along a scene that runs from leftEdge to rightEdge: the camera's x
    // becomes x when x lies strictly between leftEdge + halfWidth() and rightEdge - halfWidth(),
    // so the view stays inside the scene; otherwise the camera stays where it is (it is not
    // put at the limit). y and z stay. True when the camera took x.
    bool followX(float x, float leftEdge, float rightEdge);

protected:
    void onAttached() override;
    void onDetached() override;

private:
    float orthographicSize_ = 1;
    Color background_{0.53f, 0.78f, 0.92f, 1};
};

}  // namespace engine
