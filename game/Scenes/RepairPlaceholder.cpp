/*
 * Shows a labelled panel in place of a repair, records the bus as repaired and leaves by itself.
 * Creation sets the shared flag on GameCore and starts a routine, which waits and then asks the
 * shell for the road view. No tap is involved, so the panel has no collider.
 */
#include "game/Scenes/RepairPlaceholder.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Core/GameCore.h"

namespace camp {

void RepairPlaceholderController::onCreated() {
    GameCore::IsRepairedBus = true;
    startRoutine(BackToTheRoad());
}

// The shell is looked up after the wait, so no pointer to it is held across that second. If it is
// not found, the routine just ends and the panel stays.
engine::Routine RepairPlaceholderController::BackToTheRoad() {
    co_await engine::seconds(1);
    if (engine::GameObject* main = scene().find("Main")) {
        if (auto* shell = main->getComponent<MainController>()) {
            shell->NextViewInstantiate(gameObject(), ViewsType::RoadToTheCamp);
        }
    }
}

engine::Template RepairPlaceholderTemplate(ViewsType type) {
    const std::string name{ToString(type)};
    return engine::Template{name, [name](engine::GameObject& root) {
                                root.addComponent<engine::SpriteRenderer>("PlaceholderPanel", -10);
                                root.addComponent<RepairPlaceholderController>();
                                engine::GameObject& label = root.addChild("Label");
                                label.transform().setLocalPosition({0, 0, -0.5f});
                                label.addComponent<engine::TextMesh>(name + " (on its way)", 0.12f);
                            }};
}

}  // namespace camp
