#pragma once

namespace engine {
class GameObject;
}

namespace camp {

// Builds the main menu's tree on the scene object "MainMenu".
void BuildMainMenu(engine::GameObject& menu);

}  // namespace camp
