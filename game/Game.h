#pragma once
// Registers the game with a scene: its sprite looks, its templates and its scenes.

#include <string_view>

namespace engine {
class Scene;
}

namespace camp {

void RegisterGame(engine::Scene& scene);

// Every looks file of assets/looks, compiled in.
std::string_view SpriteLooksText();

// Static state of the game (the blackboard, the services' stand-in) back to launch values.
void ResetGameStatics();

}  // namespace camp
