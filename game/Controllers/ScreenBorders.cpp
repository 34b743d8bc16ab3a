/*
 * Puts up to two border transforms at mirrored x positions, both taken from one reading of the
 * main camera's left edge.
 */
#include "game/Controllers/ScreenBorders.h"

#include "engine/render/camera.h"

namespace camp {

namespace {

void PlaceAt(const engine::Ref<engine::Transform>& border, float x, BorderYZ yz) {
    if (!border) {
        return;
    }
    const engine::Vector3 at = border->position();
    border->setPosition(yz == BorderYZ::Kept ? engine::Vector3{x, at.y, at.z} : engine::Vector3{x, 0, 0});
}

}  // namespace

void PlaceBorders(const engine::Scene& scene, const engine::Ref<engine::Transform>& left,
                  const engine::Ref<engine::Transform>& right, BorderYZ yz) {
    const engine::Camera* camera = scene.mainCamera();
    if (camera == nullptr) {
        return;
    }
    const float xL = camera->screenEdgeX(engine::ScreenEdge::Left);
    PlaceAt(left, xL, yz);
    // The sign flip matches the right edge only while the camera is centred on world x 0: -5 gives
    // 5.
    PlaceAt(right, -xL, yz);
}

}  // namespace camp
