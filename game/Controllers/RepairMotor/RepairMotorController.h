#pragma once
// The engine repair view, one of the road trip's two repairs. A finger pulses over the bus's
// closed hood; a tap flips it open on four broken parts that smoke and spark. Each broken part
// is dragged to a hand that reaches in from the left and carries it off. Then a panel of four
// spares slides down and each spare is dragged onto the outline of its place. The hood flips
// shut, an ignition lock slides in, and a tap on the key starts the engine: the bus shakes and
// the trip goes back to the road.
//
// The phases follow each other through what the child does; nothing here keeps a phase. What
// holds an input back until its time is the layout: the closed hood covers the engine, the
// panel waits above the screen and the lock waits past its right edge.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/vector.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;

namespace motor {
class HandController;
class HoodController;
class NewDetailController;
class RepairMotorItemController;
}  // namespace motor

class RepairMotorController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    engine::Ref<motor::HandController> Hand;
    engine::Ref<engine::Transform> PanelFormNewItems;
    // The spare holders, in the order they are filled.
    std::vector<engine::Ref<motor::NewDetailController>> NewItems;
    engine::Ref<motor::HoodController> Hood;
    // The bus body, which shakes when the engine starts.
    engine::Ref<engine::Transform> Bus;
    // The engine's part slots; at least four.
    std::vector<engine::Ref<motor::RepairMotorItemController>> RepairMotorItemControllers;
    engine::Ref<engine::Transform> FingerHint;
    // The ignition lock; its first child is the key that turns.
    engine::Ref<engine::Transform> Lock;
    engine::Ref<engine::ParticleSystem> Particle;
    std::vector<engine::AudioClip> AudioClips;

    // --- state
    // The panel scale of a spare's image, by the sprite name of the intact part it replaces.
    std::map<std::string, engine::Vector3, std::less<>> ScalesForNewDetails;
    int collectedCount = 0;       // broken parts the hand has taken
    int countReplacedDetail = 0;  // spares fitted
    bool isClickedKey = false;
    bool isCanShowPanel = false;
    bool isCanHidePanel = false;
    // Back has acted: the way back to the road is dropped, so it cannot cancel the menu's.
    bool isBackClicked = false;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onDestroyed() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- messages from the view's objects
    void HoodOpened();
    void HoodClosed();
    void LetGoBrokenDetailAction(engine::Ref<engine::GameObject> part);
    void ClickBtnBackAction();
    void ClickKey();

    // --- called by the parts
    void ShowPanelFromNewItems();
    void HidePanelFromNewItems();
    // A spare was pressed; `outline` is the outline of the place it fits.
    void ShowHintDetail(engine::GameObject& outline);
    // A spare missed its place.
    void ItemIsPutBy();
    // A sparkle and the burst at the point's x and y.
    void ShowParticleSystem(engine::Vector3 point);

    // --- GameCore events
    void StartMovingDetail();
    void ReplacedDetailAction();

    // --- sound by name on the view's own source; a name without a clip leaves it silent
    void PlayAudio(std::string_view clip);
    void PlayAudio(std::string_view clip, float counSecond);

private:
    void SetRandomBrokenDeteil();
    engine::Routine FingerAnimation();
    engine::Routine DalayForHintSound();
    void HideAllHintArrow();
    engine::Routine MovePanel(engine::Vector2 to, bool RepairMotorController::*goesOn);
    engine::Routine PulseOutline(engine::Ref<engine::Transform> outline);
    void HideClosed();
    engine::Routine ShowLock();
    engine::Routine DelayForSoundShowLock();
    engine::Routine ToTurn();
    engine::Routine HideLock();
    engine::Routine MoveLockBy(float dx, float speed);
    engine::Routine StartCar();
    void GoBackView();

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    // One motion of each kind: a second one would double the panel's speed.
    engine::RoutineSlot panelDown_{*this};
    engine::RoutineSlot panelUp_{*this};
};

}  // namespace camp
