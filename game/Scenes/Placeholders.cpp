/*
 * Builds simple panels that can stand in for any view, and forwards their taps to the shell's
 * MainController. The template picks where each panel leads when it is built; the controller finds
 * the shell once, at creation, and then passes its own object along with each request. The map
 * gets a different controller, which offers what the shell drives and has no tap handling.
 */
#include "game/Scenes/Placeholders.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"

namespace camp {

// The shell is found by the object name "Main", which BuildMainScene gives it. In a scene without
// it main_ stays null, and GoTo, BackToMap and Back then do nothing.
void PlaceholderViewController::onCreated() {
    if (engine::GameObject* main = scene().find("Main")) {
        main_ = main->getComponent<MainController>();
    }
}

void PlaceholderViewController::onPointerUp() {
    if (next_) {
        GoTo(*next_);
    } else {
        BackToMap();
    }
}

void PlaceholderViewController::GoTo(ViewsType type) {
    if (main_ != nullptr) {
        main_->NextViewInstantiate(gameObject(), type);
    }
}

void PlaceholderViewController::BackToMap() {
    if (main_ != nullptr) {
        main_->GoBackToMap(gameObject());
    }
}

void PlaceholderViewController::Back() {
    if (main_ != nullptr) {
        main_->Back(gameObject());
    }
}

// Ends at once without moving anything; the count is the only trace that the follow was started.
// The co_return is needed to make this function a coroutine.
engine::Routine PlaceholderMapController::MoveCamera() {
    ++cameraFollowsStarted;
    co_return;
}

// The builder runs after this function has returned, so it captures the type and its own copy of
// the name by value.
engine::Template PlaceholderTemplate(ViewsType type) {
    const std::string name{ToString(type)};
    return engine::Template{name, [type, name](engine::GameObject& root) {
                                root.addComponent<engine::SpriteRenderer>("PlaceholderPanel", -10);
                                root.addComponent<engine::BoxCollider2D>();
                                std::optional<ViewsType> next;
                                // The trip runs GatheringThings, WePutInTheCar, RoadToTheCamp,
                                // Map; a repair leads back to the road, and the remaining views
                                // fall to the default. A Tent panel, for example, gets Map, so its
                                // tap calls GoTo(Map). GoBackToMap is used by a tap only when next
                                // is empty, which no panel outside the map is given here.
                                switch (type) {
                                    case ViewsType::GatheringThings:
                                        next = ViewsType::WePutInTheCar;
                                        break;
                                    case ViewsType::WePutInTheCar:
                                        next = ViewsType::RoadToTheCamp;
                                        break;
                                    case ViewsType::RoadToTheCamp:
                                        next = ViewsType::Map;
                                        break;
                                    case ViewsType::RepairMotor:
                                    case ViewsType::RepairWheel:
                                        next = ViewsType::RoadToTheCamp;
                                        break;
                                    case ViewsType::Map:
                                        next = std::nullopt;
                                        break;
                                    default:
                                        next = ViewsType::Map;
                                        break;
                                }
                                if (type == ViewsType::Map) {
                                    root.addComponent<PlaceholderMapController>();
                                    root.transform().setLocalPosition({8.93f, 0, 0});
                                } else {
                                    root.addComponent<PlaceholderViewController>(next);
                                }
                                engine::GameObject& label = root.addChild("Label");
                                // Half a unit nearer to the camera, which stands at z -10, so the
                                // text lies in front of the panel.
                                label.transform().setLocalPosition({0, 0, -0.5f});
                                label.addComponent<engine::TextMesh>(name + " (on its way)", 0.12f);
                            }};
}

}  // namespace camp
