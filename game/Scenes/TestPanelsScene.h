#pragma once

namespace engine {
class Scene;
}

namespace camp {

// Opened by `camptrip --test-panels`; nothing in the game loads it.
inline constexpr int kTestPanelsSceneIndex = 2;

// The services' test panels over a plain background: the ads panel ("AdsPanel").
void BuildTestPanelsScene(engine::Scene& scene);

}  // namespace camp
