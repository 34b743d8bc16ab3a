#pragma once
// Registers the game with a scene: its sprite looks, its templates and its scenes.

#include <span>
#include <string_view>

namespace engine {
class Scene;
}

namespace camp {

void RegisterGame(engine::Scene& scene);

// The fake plugin answers at the next frame's drain, not from threads of its own as on the
// desktop: a headless run (a scenario, a test) then takes the same frames every time, however
// fast its frames go.
void AnswerPluginOnTheFrameThread(engine::Scene& scene);

// A looks file of assets/looks, compiled in.
struct LooksFile {
    std::string_view name;  // "map.looks"
    std::string_view text;
};

// Every looks file of assets/looks, in the order of their names.
std::span<const LooksFile> SpriteLooksFiles();

// Static state of the game back to launch values: the blackboard, the services' statics, and
// the current scene's fake plugin (record, scripts, workers) and handover queue (tests).
void ResetGameStatics();

}  // namespace camp
