#pragma once
// A tappable thing on the camp map: an activity spot, a pier or the rowing boat. A press sends
// the map's controller the message its object's name calls for; any other name sends nothing.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class MapItemController final : public engine::Behaviour {
public:
    void onCreated() override;
    void onPointerDown() override;

private:
    engine::Ref<engine::GameObject> map_;  // "Map(Clone)"
};

}  // namespace camp
