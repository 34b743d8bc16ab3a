#include "game/Controllers/MainMenu/MainMenuTemplate.h"

#include "engine/scene/game_object.h"

namespace camp {

void BuildMainMenu(engine::GameObject& menu) {
    (void)menu;
}

}  // namespace camp
