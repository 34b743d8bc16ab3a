#pragma once
// The bus of the road trip. It stays at its x while the road scrolls under it, keeps one of two
// lanes and glides between them on request, bobs while it rides, plays the engine loop on its
// own sound source, and reports each contact to the road view: the finish, or a crash.
// At every contact but the finish it leaves its y in GameCore::BusPositionY, so that the road
// can put it back in that lane after a repair.

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/RoadToTheCamp/BusPosstionType.h"

namespace camp {

class RoadToTheCampController;

class BusController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> BusBody;
    // Lane marks: only their y is used.
    engine::Ref<engine::Transform> BusTopPosition;
    engine::Ref<engine::Transform> BusButtomPosition;

    // --- run-time state
    engine::Ref<RoadToTheCampController> RoadToTheCamp;
    BusPosstionType currentBusPosttionType = BusPosstionType::Bottom;
    // The bob's direction: down while set.
    bool isUp = false;
    // The bus rides: it bobs and takes contacts. Cleared by the road view at a crash.
    bool isEffectOfRiding = false;
    // Lets the running lane change go on.
    bool isCanChangedPosition = false;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    std::span<const engine::MessageHandler> messages() const override;

    void GoTop();
    void GoBottom();
    // The engine loop: plays the clip looped on the bus's own source, unless it is switched off.
    void PlaySound(const engine::AudioClip& clip);

private:
    void StartLaneChange(BusPosstionType lane, const engine::Ref<engine::Transform>& mark);
    engine::Routine ChangePosition(float y);
    engine::Routine FlipBobDirection();
    engine::Routine Bob();

    engine::RoutineSlot changePosition_{*this};
    engine::Ref<engine::AudioSource> audioSource_;
    bool audioSourceLookedUp_ = false;
};

}  // namespace camp
