#pragma once
// The boat of the boat race. It sails in 1.44 units to its start x, then keeps its x while the
// lake scrolls under it. It bobs, shows a water effect behind it, and moves one lane up or down
// on request (the lane counts from the new lane at once, so a quick second swipe goes on from
// there). It tells the view's controller about every trigger contact, by the other object's
// name.
//
// The bob drifts the boat up and down until the first lane change; from then on the move
// toward the lane (which ends only when it finds the boat on its point) sets it back each frame.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "game/Controllers/Boat/BoatPositionType.h"

namespace camp {

class BoatController;

class SomeBoatController final : public engine::Behaviour {
public:
    // The boat's y in each lane, by BoatPositionType.
    static constexpr std::array<float, 3> kLaneY{0.25f, -0.16f, -0.65f};
    static constexpr float kSailIn = 1.44f;            // units, at 1 a second
    static constexpr float kLaneSpeed = 1.4f;          // units per second
    static constexpr float kTiltDegrees = 3.936f;      // about z, both ways
    static constexpr double kLaneChangeSeconds = 0.2;  // tilted, then the change counts as done
    static constexpr float kBobSpeed = 0.035f;         // units per second
    static constexpr double kBobFlipSeconds = 0.5;
    static constexpr double kEffectWaterSeconds = 0.2;  // per sprite
    static constexpr float kEffectWaterPulse = 0.2f;    // scale per second
    static constexpr float kEffectWaterLargest = 1;
    static constexpr float kEffectWaterSmallest = 0.7f;

    // --- set by the template
    // The water effect's sprites, at least two; the last one never shows.
    std::vector<std::string> EffectWater;
    engine::Ref<engine::SpriteRenderer> WaterSpriteRenderer;

    // --- state
    // The view's controller, found on "Boat(Clone)" when the boat is made.
    engine::Ref<BoatController> Boat;
    std::int32_t CurrentIndexPosition = 0;  // a BoatPositionType
    // The boat touches an "Item".
    bool isCollision = false;
    // While set, the bob drifts the boat down.
    bool isUp = false;
    bool isEffectOfRiding = false;
    std::int32_t CurrentIndexEffectWater = 0;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    // One lane up or down; nothing past the outer lanes.
    void MoveTop();
    void MoveDown();
    // Puts the clip on the boat's own source, looping, and plays it.
    void PlayAudio(const engine::AudioClip& clip);
    // The boat's own source (the view's controller plays on it and stops it too).
    const engine::Ref<engine::AudioSource>& Source() const { return source_; }

private:
    void ChangeLane(boat::BoatPositionType lane);

    engine::Routine EffectOfRiding();
    engine::Routine BoatMoving();
    engine::Routine GoToStartPosition();
    engine::Routine ShowEffectWater();
    engine::Routine ShowEffectWater2();
    engine::Routine ChangePosition(engine::Vector3 point);
    engine::Routine ChangedPosition(engine::Vector3 point);

    engine::Ref<engine::AudioSource> source_;
    engine::RoutineSlot changePosition_{*this};
    engine::RoutineSlot changedPosition_{*this};
};

}  // namespace camp
