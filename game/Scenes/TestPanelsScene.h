#pragma once

namespace engine {
class Scene;
}

namespace camp {

// Opened by `camptrip --test-panels`; nothing in the game loads it.
inline constexpr int kTestPanelsSceneIndex = 2;

// The services' test panels over a plain background, side by side: the ads panel ("AdsPanel")
// and the extras panel ("ExtrasPanel").
void BuildTestPanelsScene(engine::Scene& scene);

}  // namespace camp
