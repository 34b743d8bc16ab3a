#pragma once
// The road trip. The bus stays at its x while the road (Map, with everything on it) scrolls left
// under it; a button switches the bus between two lanes, and obstacles lie in both.
//
// Each visit builds the view anew, so the view keeps its memory in GameCore. It starts in one
// of three ways: a new trip (obstacles placed, a finger shows the lane button and the road waits
// for the first tap), after one repair (the road resumes 2.5 units before where the bus stopped,
// with a grace period), or after both repairs (an empty road from x -26.35 to the finish).
// A crash leaves for the repair not chosen yet, the first at random; the finish for the map.

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class BusController;
class MainController;

class RoadToTheCampController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    // The road and all that scrolls with it; placed obstacles go under its first child.
    engine::Ref<engine::Transform> Map;
    engine::Ref<BusController> busController;
    engine::Ref<engine::GameObject> FingerHint;
    // The road's fixed obstacles; the first three keep new obstacles at a distance.
    std::vector<engine::Ref<engine::GameObject>> Items;
    engine::Ref<engine::GameObject> Spareitem;
    // Obstacle templates; one of the first four is picked for each placed obstacle.
    std::vector<engine::Template> ItemInMap;
    engine::Ref<engine::Transform> FinishPosition;
    engine::Ref<engine::ParticleSystem> Particle;
    std::vector<engine::Ref<engine::Transform>> Skys;
    std::vector<engine::AudioClip> AudioClips;

    // --- run-time state
    engine::Ref<MainController> mainController;
    bool isMapMoving = false;
    // True while the bus is in the top lane or on its way there.
    bool busIsDown = false;
    // The lane button is accepted.
    bool isCanCliced = false;
    bool isAnimationFinger = false;
    // Contacts are ignored.
    bool isImmortality = false;
    bool isMoveSkys = false;
    bool isCanPlaySound = false;
    float PositionTopForItem = 0;
    float PositionBottomForItem = 0;
    // What newly placed obstacles keep their distance from.
    std::vector<engine::Ref<engine::Transform>> ItemsInMap;

    void onCreated() override;
    void onShown() override;
    void onHidden() override;
    void onStart() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- from the buttons and the bus
    void ClickBtnManagement();
    void ClickBtnBackAction();
    void GotInAnAccident(engine::Vector3 obstaclePosition);
    void BusReachedTheEndAction();

    // Places the obstacles of this visit against the road's current position.
    void ShowItems();
    bool CheckPosition(engine::Vector3 candidate) const;

    // Sound by name on the view's own source; both do nothing once isCanPlaySound is false.
    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }
    void PlayAudio(std::string_view clip, float seconds) { sound_.PlayLooped(clip, seconds); }

private:
    void PlayBusEngine();
    void SwitchBusSoundOff();
    void PutBusInItsLane();
    void StartMovingMap();

    engine::Routine MovingMap();
    engine::Routine AnimatedFingerHint();
    engine::Routine DelayForPlaySound();
    engine::Routine EndImmortality();
    engine::Routine MoveSkys();
    engine::Routine GoNextView();
    engine::Routine MoveGoFinish();

    SoundByName sound_{*this, AudioClips, isCanPlaySound};
    engine::RoutineSlot movingMap_{*this};
    // The crash's or the finish's switch, waiting to be made.
    engine::RoutineSlot pendingSwitch_{*this};
    // A crash, the finish or the back button has begun to leave the view.
    bool isLeaving_ = false;
};

}  // namespace camp
