#pragma once

namespace engine {
class Scene;
}

namespace camp {

inline constexpr int kMainSceneIndex = 1;

// The main scene: "Main" with the shell, the menu and the finish bursts; the fade sprite over
// everything, the continue button, the shell's borders and the camera.
void BuildMainScene(engine::Scene& scene);

}  // namespace camp
