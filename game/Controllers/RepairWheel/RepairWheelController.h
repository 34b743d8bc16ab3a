#pragma once
// The wheel change view. The bus stands with a flat wheel; the child taps the jack icon and
// the jack slides under the bus, turns the rotating arrows to raise the bus, taps the wrench
// icon and unscrews the wheel's four bolts with the wrench and the arrows (each bolt flies into
// the bolt panel), taps the wheel (the flat one drops away, the new one rises into place),
// drags the four bolts back onto it, tightens them and lowers the bus. The jack then slides
// away and the trip goes back to the road. There is no way to fail: a wrong drop only sends
// the item back. The back button leaves for the main menu in any phase.
//
// The phases follow one another through gate flags; each opens its phase's input once, and
// presses outside it do nothing. Messages from the instrument behaviour are handled at once,
// within the input callback. This file's .cpp tells the flow, the panels, the hints, the
// rotating arrows, the jack, the wheel change, the sound and the exits; RepairWheelWrench.cpp
// the wrench and the bolts.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/physics/collider.h"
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

// A panel bolt dropped on an empty bolt place of the wheel; each drop makes a new one.
struct BoldWheel {
    engine::Ref<engine::GameObject> Bold;             // the panel bolt
    engine::Ref<engine::GameObject> CollisionObject;  // the wheel's empty bolt place
};

class RepairWheelController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    // Raised and lowered in y with the jack.
    engine::Ref<engine::Transform> Bus;
    // Its sprite's width sets how far it slides. Holds "JackIcon", and the wrench at the start.
    engine::Ref<engine::Transform> PanelInstruments;
    engine::Ref<engine::GameObject> JackIcon;
    // The hint arrow; its sprite's height sets its bob.
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::Transform> Jack;
    engine::Ref<engine::Transform> JackTop;
    // The scissor arm, turned about z while the jack works.
    engine::Ref<engine::Transform> JackMidle;
    // The crank handle, swung about z while the jack works.
    engine::Ref<engine::Transform> JackPen;
    engine::Ref<engine::GameObject> Arrows;
    engine::Ref<engine::GameObject> WrenchIcon;
    std::string WrenchMowingSprite;
    // The wheel's four bolts, in the order they are worked.
    std::vector<engine::Ref<engine::GameObject>> BoldsInWheel;
    engine::Ref<engine::Transform> PanelForBolds;
    // The bolt panel's places, all hidden at the start; a landing bolt shows the first hidden.
    std::vector<engine::Ref<engine::GameObject>> FreePlaceForBold;
    engine::Ref<engine::GameObject> Wheel;
    std::string WheelNormalSprite;
    // What the bolt hint may point at once the new wheel is in place.
    std::vector<engine::Ref<engine::Transform>> FreeBolds;
    engine::Ref<engine::ParticleSystem> Particle;
    std::vector<engine::AudioClip> AudioClips;

    // --- found when the view object is created
    engine::Ref<MainController> mainController;

    // --- the jack
    float JackMidlePositionZ = 0;  // degrees
    float JackPenPositionZ = 0;    // degrees
    bool JackPenIsUp = false;
    bool isRaiseJack = false;
    bool isUppingJack = false;
    bool IsLoveringJack = false;

    // --- the rotating arrows
    bool isArrowRotatitngMoving = false;
    float arrowZpostion = 0;  // degrees
    float arrowSpeed = 0;     // degrees per second
    bool isFlipArrows = false;

    // --- the hint arrow
    bool isShowingArrow = false;

    // --- flow gates
    bool isClickOnInstumentPanel = false;
    bool isCanClicekdJackIcon = false;
    bool isCanClickedWrechIcon = false;
    bool IsCanClickWheel = false;
    bool isCanMoveFreeBolds = false;
    bool isCanClickedBoldsInPanel = false;
    bool IsCanMovingFreeBold = false;
    bool isFinish = false;

    // --- the wrench and the bolts
    engine::Ref<engine::PolygonCollider2D> WrenchCollider;
    bool isCanMovingWrench = false;
    bool IsWrenchIsTriggered = false;
    bool IsMovingWrench = false;
    bool IsMoveWrench = false;
    bool IsTightenTheBolt = false;
    bool IsTightenTheBolt2 = false;
    float WrechPosZ = 0;  // degrees
    bool WrechIsUp = false;
    int countWrech = 0;
    engine::Vector3 WrenchStartPos;
    engine::Quaternion NormalWrechQuaternion;
    int curIndexBoldInWheel = 0;
    engine::Ref<engine::GameObject> CurentTargetBoldInWheel;
    engine::Ref<engine::GameObject> CurrentBoldForWrench;
    int countBoldcollected = 0;

    // --- sound
    bool isCanAudioPlaying = false;

    void onCreated() override;
    void onStart() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- messages
    void ClickJackIcon();
    void ArrowsDown();
    void ArrowsUp();
    void ClickedWrechIcon();
    void ClickedWrech();
    void WrenchOnBold();
    void WrenchOnBold2();
    void BoldMouseUp(const BoldWheel& pair);
    void ChangeWheel();
    void ShowHintForBold();
    void ClickBtnBack();

    // --- sound by name on the view's source
    // Once, at once; leaves a pending twist stop alone.
    void PlayAudio(std::string_view clip);
    void PlayAudio(const engine::AudioClip& clip);
    // Looped, stopped after that many seconds; ignored while such a stop is pending. A one-shot
    // started in between keeps the stop from acting, and it stays pending.
    void PlayAudioForTwist(std::string_view clip, float seconds);
    // Stops a twist sound whose stop is pending, and cancels that stop.
    void StopAudioForTwist();
    bool IsTwistStopPending() const { return isTwistStopPending_; }
    // The instrument behaviour's sounds.
    void PlayTakeObject() { PlayAudio("TakeAnObject"); }
    void MouseUpWhrech() { PlayAudio("PutAnObject"); }
    void ShowSoundPutItem() { PlayAudio("PutAnObject"); }
    void MouseUpFreeBold() { PlayAudio("ReturnSound"); }
    void ShowSoundReturnToPlaceItem() { PlayAudio("ReturnSound"); }

    // --- the hint arrow and the rotating arrows; each show replaces the one showing
    void ShowArrowHint(engine::Vector3 point);
    void HideArrowHint();
    void ShowRotatingArrow(engine::Vector3 point);
    void HideRotatingArrow();

    void WheelInPlace();
    // A success burst: the shell's magic clip, and the particle at the point's x and y.
    void ShowParticleSystem(engine::Vector3 point);

    // --- the wrench
    bool CheckInAllBoldsOnWheel() const;
    void HideWrench();
    void ShowWrench();

private:
    // --- flow (RepairWheelController.cpp)
    engine::Routine FirstPanelIn();
    engine::Routine PanelInWithTheWrench();
    engine::Routine InstrumentPanelIn(float widths);
    void SlideInstrumentPanelOut();
    void SlideBoltPanelIn();
    void SlideBoltPanelOut();
    engine::Routine FadeJackIcon(engine::Ref<engine::GameObject> icon);
    engine::Routine JackUnderTheBus();
    engine::Routine JackWork();
    void RaiseStep();
    void LowerStep();
    void SwingCrank();
    engine::Routine JackLeaves();
    engine::Routine ChangingWheel();
    engine::Routine BoltHint();
    engine::Routine BobArrowHint(engine::Vector3 point);
    engine::Routine TurnArrows();
    engine::Routine StopTwistAfter(float seconds);
    engine::Vector3 JackArrowsPoint() const;

    // --- the wrench and the bolts (RepairWheelWrench.cpp)
    engine::Routine BringTheWrench();
    engine::Routine Unscrewing();
    void BoltIsOut();
    engine::Routine Tightening();
    void BoltIsTight(engine::Transform& bolt);
    void SwingStep();
    engine::Routine EaseWrenchBack();
    void StartWrenchMove(engine::Vector3 target, float step);
    engine::Routine WrenchMove(engine::Vector3 target, float step);
    engine::Routine BoltFlight(engine::Ref<engine::GameObject> bolt, engine::Ref<engine::GameObject> place);
    engine::Routine ReturnTheWrench();
    void DetachFromTheWrench(engine::Transform& bolt);

    SoundByName sound_{*this, AudioClips};
    engine::RoutineSlot twistStop_{*this};
    bool isTwistStopPending_ = false;
    engine::RoutineSlot hint_{*this};
    engine::RoutineSlot arrows_{*this};
    engine::RoutineSlot instrumentSlide_{*this};
    engine::RoutineSlot boltSlide_{*this};
    engine::RoutineSlot jack_{*this};
    engine::RoutineSlot wrenchMove_{*this};
    engine::RoutineSlot easing_{*this};
    // Back has acted: the hand-over to the road that the jack's exit would make is dropped.
    bool isLeaving_ = false;
};

}  // namespace camp
