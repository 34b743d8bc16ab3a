#pragma once

namespace engine {
class Scene;
}

namespace camp {

inline constexpr int kSplashSceneIndex = 0;

// The logo splash: a camera and two canvases, portrait and landscape, each a full-screen
// background under the logo, with the splash behaviour that picks one and fades it.
void BuildSplashScene(engine::Scene& scene);

}  // namespace camp
