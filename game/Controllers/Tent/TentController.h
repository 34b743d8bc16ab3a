#pragma once
// The tent view. The child pitches a tent in five phases:
//   1. side view: two taps on the folded tent unfold it;
//   2. top view, poles: a panel slides in with a pole and a blinking ghost shows its place; the
//      child drops the pole on the ghost and it travels into the tent by itself; four poles;
//   3. top view, pegs: four pegs, each dropped on its ghost;
//   4. top view, hammer: the background and the tent shrink, and a finger held on each peg in
//      turn drives it in;
//   5. side view again: three taps straighten the tent, the family walks up, and the view
//      returns to the map.
// The back button returns to the map at any moment.
//
// Side view and view as a whole: TentController.cpp. Top view: TentTopView.cpp.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"
#include "game/Controllers/Tent/TentModels.h"

namespace camp {

class MainController;
class TentItemController;

class TentController final : public engine::Behaviour {
public:
    // A family member who walks up at the end: the walking figure, and the standing one whose
    // place is where the walk ends.
    struct CharacerModel {
        engine::Ref<engine::GameObject> Side;
        engine::Ref<engine::GameObject> Before;
    };

    static constexpr int kKols = 4;
    static constexpr int kPegs = 4;

    // --- set by the template: the view as a whole and its side view
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    // The side-view tent after each accepted tap: the tap with count c before it shows [c].
    std::vector<std::string> SpritesTentSideView;
    engine::Ref<engine::SpriteRenderer> TentSideView;
    std::string TentFirstImageInSideViewFinish;
    engine::Ref<engine::GameObject> SideView;
    engine::Ref<engine::GameObject> TopView;
    engine::Ref<engine::GameObject> FingerHint;
    engine::Ref<engine::AudioSource> BackgroundSound;
    std::vector<engine::AudioClip> AudioClips;
    // Three are expected: the third arrival ends the view.
    std::vector<CharacerModel> Characters;

    // --- set by the template: the top view
    engine::Ref<engine::Transform> PanelInstruments;
    engine::Ref<TentItemController> ItemController;
    std::string SpritePag;
    std::array<engine::Ref<engine::GameObject>, kKols> KolsInTent;
    std::array<engine::Ref<engine::GameObject>, kPegs> Pegs;
    engine::Ref<engine::GameObject> Hint;  // named "Hint": the instrument knows it by that name
    engine::Ref<engine::Transform> Background;
    engine::Ref<engine::Transform> SomeTent;

    // --- state: the side view
    int countClickedTentSideView = 0;
    bool isCanCliceckedTent = true;
    bool isAnimationFinger = false;
    int countShowedCharacter = 0;

    // --- state: the top view
    int countKolInTent = 0;
    int countPegInTent = 0;
    int countHammerInPeg = 0;
    int countDown = 0;  // hammer steps on the current peg
    std::vector<KolModel> KolModels;
    std::vector<PegModel> PegModels;
    std::vector<HummerModel> HammerModels;
    std::array<float, kPegs> PegsRoatation{};
    float ItemPosZ = 0;
    engine::Vector3 StartPanelInstrumentsPositin;      // the panel at the view's start
    engine::Vector3 StartPositionPanelForInstruments;  // the slide-out target
    bool isAnimationShowPanelInstruments = false;
    bool isAnimationHidePanelInstruments = false;
    bool isAnimationHint = false;  // the ghost's blink flag
    bool isCanDown = false;        // hammer steps count once the background is at full size
    bool isFinish = false;

    void onCreated() override;
    void onStart() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- sent by the view's objects
    void ClickOnTestSideView();
    void ClickBtnBack();
    void OnMouseDownItem();
    void OnMouseUpItem();
    void KolMoveToPlace();
    void PegMoveToPlace();
    void HammerMoveToPlace();

    // --- the finger hint
    void ShowFingerHint(float x, float y);
    void HideFingerHint();

    // Once, at once, on the view's effects source; a name without a clip leaves it silent.
    void PlayAudio(std::string_view clip);

private:
    // --- side view and the view as a whole (TentController.cpp)
    engine::Routine DelayForFingetHint3();
    engine::Routine AnimationFinger();
    engine::Routine DelayForGoNextView();
    engine::Routine ShowCharacter(CharacerModel character);
    engine::Routine DealyForFinish();

    // --- top view (TentTopView.cpp)
    engine::Routine ShowTopView();
    void BuildModels();
    void ShowHint(const TentHintModel& model);
    engine::Routine AnimationHint();
    void HideHint();
    void ShowPanelForInstruments();
    void HidePanelForInstruments();
    engine::Routine MovePanelIn();
    engine::Routine MovePanelOut();
    void SetInstrumentPosition();
    engine::Routine PlaceKol(int k);
    engine::Routine MoveKolToTent(int k);
    engine::Routine TurnKol(int k);
    engine::Routine MoveInTent(int k);
    void SetNewEvent();
    engine::Routine ScalingBackground();
    engine::Routine ScalingSomeTent();
    void DownPeg();
    engine::Routine DelayForFingetHint1();
    engine::Routine DelayForFingetHint2();

    engine::Transform* Instrument() const;
    std::string InstrumentSprite() const;

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    engine::RoutineSlot fingerPulse_{*this};
    engine::RoutineSlot hintBlink_{*this};
    engine::RoutineSlot panelIn_{*this};
    engine::RoutineSlot panelOut_{*this};
    // Once the panel has slid in, every later show starts with a snap back to its start.
    bool hasPanelSlidIn_ = false;
};

}  // namespace camp
