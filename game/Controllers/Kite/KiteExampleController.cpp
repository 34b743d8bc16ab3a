/*
 * Turns a press on an example kite into a message to the view and looks after that example's
 * rails. The view is found once, by name, on creation; without it a press does nothing. The order
 * of the rail list decides both which rail comes next and how deep each one lies.
 */
#include "game/Controllers/Kite/KiteExampleController.h"

#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/KiteController.h"

namespace camp::kite {

void KiteExampleController::onCreated() {
    if (engine::GameObject* view = scene().find("Kite(Clone)")) {
        Kite = view->getComponent<KiteController>();
    }
}

void KiteExampleController::onPointerDown() {
    if (Kite && Kite->isCanClicked) {
        engine::sendMessage(Kite->gameObject(), "SelectedExampleKite",
                            engine::Ref<engine::GameObject>(gameObject()));
    }
}

engine::Ref<RailController> KiteExampleController::GetFirstFreeRail() const {
    for (const engine::Ref<RailController>& rail : Railds) {
        if (rail && !rail->isOpen) {
            return rail;
        }
    }
    return {};
}

void KiteExampleController::SetRailsInChildren() {
    const float exampleZ = transform().position().z;
    for (std::size_t i = 0; i < Railds.size(); ++i) {
        if (!Railds[i]) {
            continue;
        }
        engine::Transform& rail = Railds[i]->transform();
        const engine::Vector3 at = rail.position();
        rail.setPosition({at.x, at.y, exampleZ});
        rail.setParent(&transform());
        // With the example at z -1, rail 0 ends at -1.01 and rail 2 at -1.008, so crossing rails
        // don't share a depth. The offset runs out at index 10.
        const float inFront = 0.01f - 0.001f * static_cast<float>(i);
        rail.setPosition({at.x, at.y, exampleZ - inFront});
    }
}

void KiteExampleController::ShowRailds() {
    for (const engine::Ref<RailController>& rail : Railds) {
        if (rail) {
            rail->gameObject().setActive(true);
        }
    }
}

// Only the rails are destroyed; the example's other children stay, and the list itself isn't
// emptied.
void KiteExampleController::RemoveAllChildren() {
    for (const engine::Ref<RailController>& rail : Railds) {
        if (rail) {
            scene().destroy(rail->gameObject());
        }
    }
}

}  // namespace camp::kite
