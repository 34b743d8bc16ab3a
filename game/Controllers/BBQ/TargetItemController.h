#pragma once
// A tool: "Salt", "Pepper" or "Brush". Dragged onto a product on the grill that asks for it,
// it does its task there (the shakers tilt and sprinkle, the brush strokes) and goes home;
// 2 s later the product takes its next step. Anywhere else it just goes home. While it works
// or goes home it cannot be pressed.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {
class BBQController;
}

namespace camp::bbq {

class ItemOnGrill;

class TargetItemController final : public engine::Behaviour {
public:
    // Home, taken at each press.
    engine::Vector3 StartPostion;
    float DragPositionZ = -8;
    // The product under the tool that accepts it.
    bool isTriggered = false;
    engine::Ref<ItemOnGrill> TriggeredObject;
    bool isCanMoving = false;
    // The tool's own source, added when it is made.
    engine::Ref<engine::AudioSource> AudioSource;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

private:
    engine::Routine ShakerAnimation(engine::Ref<ItemOnGrill> O);
    engine::Routine BrushAnimation(engine::Ref<ItemOnGrill> O);
    // Home, then the product's next step when there is one.
    engine::Routine GoBack(engine::Ref<ItemOnGrill> O);
    // The product went while the tool worked on it: upright again, and home.
    engine::Routine Abandon();
    bool IsShaker() const;
    void ShowParticles(bool shown);
    void Play(const char* clip);

    engine::Ref<BBQController> view_;
    engine::RoutineSlot work_{*this};
};

}  // namespace camp::bbq
