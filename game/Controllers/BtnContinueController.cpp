/*
 * Passes the button's action on to the MainController of the object the base class supplies, doing
 * nothing if either is absent.
 */
#include "game/Controllers/BtnContinueController.h"

#include "game/Controllers/MainController.h"

namespace camp {

void BtnContinueController::Act(const std::string& /*btnname*/) {
    if (engine::GameObject* main = controllerObject().get()) {
        if (auto* shell = main->getComponent<MainController>()) {
            shell->ClickBtnContinue();
        }
    }
}

}  // namespace camp
