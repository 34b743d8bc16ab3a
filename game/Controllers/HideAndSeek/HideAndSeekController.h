#pragma once
// Hide-and-seek: a lake scene of its own, wider than the screen, with the child, five friends
// who hide, two piers and two boats.
//
// The view shows the scene for 4 s, then darkens it over a countdown "3", "2", "1" while the
// hiders take five of six places, and clears it again. The child then walks where the ground
// is tapped (the camera following it), crosses the lake in the rowing boat from pier to pier,
// and finds the hiders by tapping them; the found ones follow it and cross in the followers'
// boat. 2.5 s after the fifth find the view asks for the map; the back button leaves at any
// time.
//
// The controller is one class in three files: start, countdown, finds, finish and the depth
// sort (HideAndSeekController.cpp); walking, camera, skies and the kite
// (HideAndSeekLakeScene.cpp); the boat crossings (HideAndSeekCrossings.cpp). Every position it
// names is a world point of the scene as its template lays it out. Several routines move the
// child; they keep apart through IsBoatMoving, isSwimming and isMovingCharacter.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;
class CharacterControllerHideSeek;

class HideAndSeekController final : public engine::Behaviour {
public:
    // One hide place: where the hider hides, and where it stands while it peeks out.
    struct PositionForCharactersModel {
        engine::Vector3 PositionHide;
        engine::Vector3 PositionShow;
    };
    // The child: walking and riding move the root; the front figure stands, the side figure
    // walks (its x scale is its facing). Both figures sit at the root's x and y.
    struct MainCharacterModel {
        engine::Ref<engine::Transform> Object;
        engine::Ref<engine::Transform> MainCharacter;
        engine::Ref<engine::Transform> MainCharacterSide;
    };

    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    MainCharacterModel MainCharacter;
    std::vector<engine::Ref<CharacterControllerHideSeek>> Characters;  // at most one per hide place
    engine::Ref<engine::TextMesh> CountdownTime;
    engine::Ref<engine::SpriteRenderer> ImageBlack;
    engine::Ref<engine::ParticleSystem> Particle;
    engine::Ref<engine::AudioSource> Background;  // the music
    std::vector<engine::AudioClip> AudioClips;
    engine::Ref<engine::Transform> BackgroundLeft;
    engine::Ref<engine::Transform> BackgroundRight;
    // Where found hiders walk first, by the hide place they come from.
    engine::Ref<engine::Transform> ObjectForMovingTent, ObjectForMovingKite, ObjectForMovingHideAndSeek,
        ObjectForMovingBus, ObjectForMovingButterfly2;
    // The child's root and the hiders: what the depth sort may reorder.
    std::vector<engine::Ref<engine::Transform>> CharacterForPositonY;
    std::vector<engine::Ref<engine::Transform>> Skys;
    engine::Ref<engine::LineRenderer> Thread;          // the kite's string; its object hidden
    engine::Ref<engine::Transform> ParentForThread;    // the hand in the side pose
    engine::Ref<engine::Transform> ParentForThread2;   // front pose, the kite on the left
    engine::Ref<engine::Transform> ParentForThread3;   // front pose, the kite on the right
    engine::Ref<engine::SpriteRenderer> Boat;          // "BoatForMoving", the child's boat
    engine::Ref<engine::SpriteRenderer> BoatChildren;  // the boat's first child, flipped with it
    engine::Ref<engine::Transform> Pris1, Pris2;       // where walkers step on and off
    engine::Ref<engine::SpriteRenderer> Pirs2;
    // The followers' boat; its first child comes 3.1 nearer while it sails.
    engine::Ref<engine::SpriteRenderer> BoatForCharacters;
    engine::Ref<engine::SpriteRenderer> BoatForCharactersChildren;
    std::vector<engine::Ref<engine::Transform>> PositionsInBoatForCharacters;  // seats, in fill order
    engine::Ref<engine::Transform> ParentForCharacters;  // where followers go back when off the boat

    // --- found when the view is made
    engine::Ref<camp::MainController> MainController;

    // --- state
    std::vector<PositionForCharactersModel> PositionForCharacters;
    bool isCanDownInCharacter = false;  // a tap on a hider may find it
    bool IsBoatMoving = false;          // the child's crossing runs
    // Ground taps walk the child, and pier taps ferry it: from the end of the countdown on.
    bool isCanClickedForMoveCharated = false;
    bool isMovingCamera = false;
    bool isMovingCharacter = false;  // a walk may move the child; cleared while it crosses
    engine::Ref<engine::Transform> ObjectForCameraMoving;  // what the camera and the kite follow
    float MapPositionLeftX = 0;
    float MapPositionRightX = 0;
    bool isGoToNextView = false;
    int countFoundedCharacter = 0;
    bool isStart = false;
    bool isCharacterDirectionLeft = false;       // the last walk went left
    bool isSwimming = false;                     // a crossing runs, until the followers' boat is unloaded
    int currentPositionInBoatForCharacters = 0;  // the next free seat
    int tmpCountCharactersInBoat = 0;            // followers seated so far

    // --- lifecycle
    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void lateUpdate() override;

    // --- messages
    void FoundСharacter(engine::Vector2 point);
    void ClickBtnBack();
    void GarderTapped(engine::Vector3 point);
    void TappedOnPirs1();
    void TappedOnPirs2();
    std::span<const engine::MessageHandler> messages() const override;

    // --- called by the hiders
    const engine::Ref<engine::Transform>& GetMainCharater() const { return MainCharacter.MainCharacter; }
    // Draws the tagged walkers lower on the screen nearer the camera.
    void ObjectChangePosition();

    // --- the story's routines
    engine::Routine SleepForStart();
    engine::Routine DelayForFinish();
    engine::Routine MoveCharacter(engine::Vector3 point);
    engine::Routine MoveCamera();
    engine::Routine MoveSkys();
    engine::Routine MoveingKate();
    engine::Routine MovingThread();
    engine::Routine RotationKite();

    // Once, at once, on the effects source; a name it lacks leaves the source without a clip.
    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }
    void PlayAudio(const engine::AudioClip& clip) { sound_.PlayOnce(clip); }

private:
    void SetPositionForCharacters();
    void AllCharacterAllCollider();
    engine::Routine FadeImageBlack(float alpha, float step);
    void HangTheKite();

    // --- crossings
    // Walks and sails toward (x, y) at the mover's own z, at `speed`, until it is there.
    engine::Routine MoveTo(engine::Ref<engine::Transform> mover, engine::Vector2 target, float speed);
    engine::Routine MainCharacterMoveToPirs1();
    engine::Routine CharacterMoveToPirs2();
    bool CanStartCrossing() const;
    void StartCrossing(const char* boatTag);
    void SitInTheBoat();
    void StepOutOfTheBoat();
    void StepOffAtTheFarPier(bool boatFlipped);
    engine::Vector2 MooringAtPirs2(float share) const;
    void MoveAllCharacterInPirs();
    void MoveAllCharacterInPirs2();
    // Each follower's walk to the followers' boat, from the near pier's landing point.
    engine::Routine MoveCharacterToPirs1(engine::Ref<CharacterControllerHideSeek> follower);
    engine::Routine MoveCharacterToPirs2(engine::Ref<CharacterControllerHideSeek> follower);
    engine::Routine WalkToTheFreeSeat(engine::Ref<CharacterControllerHideSeek> follower, float speed);
    void SitDown(CharacterControllerHideSeek& follower);
    // The followers' boat: waits for `count` riders, sails, and lets them off one by one.
    engine::Routine CheckCounCharactersInBoat(int count);
    engine::Routine CheckCounCharactersInBoat2(int count);
    struct FerryLeg;
    engine::Routine SailTheFollowersBoat(int count, FerryLeg leg);
    std::vector<engine::Ref<CharacterControllerHideSeek>> Followers() const;
    void FaceSide(float xScale);
    void ShowSidePose();
    void ShowFrontPose();
    void SetBoatFlip(bool flipped);
    void SetFollowersBoatFlip(bool flipped);

    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    engine::RoutineSlot CurrentCorutineMoveCharacter{*this};  // the walk to a tapped point
    engine::Ref<engine::Transform> childsParent_;             // the child's parent while it sails
    std::vector<engine::Transform*> depthOrder_;              // reused by the depth sort
};

}  // namespace camp
