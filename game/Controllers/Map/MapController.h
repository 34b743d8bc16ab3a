#pragma once
// The camp map: the hub from which the walker reaches the nine activities.
//
// The map has three moments. Its creation plays the arrival of the bus, from which the family
// steps out. Each later showing (after an activity) restarts what hiding stopped: the family's
// wandering, the sounds, the skies, the kite and the camera follow. Hiding stops every routine
// of the map; a crossing or a walk cut off that way is not resumed.
//
// The controller is one class in three files: the hub (MapController.cpp), the lake scene around the walker
// (walking, camera, skies, boat, kite; MapLakeScene.cpp) and the family (wandering, depth order, step sounds,
// the picnic detour; MapFamily.cpp). All positions it names are world coordinates of the map as its template
// lays it out. Many routines move the walker; they keep apart through IsBoatMoving, isCharacterAvoid and
// isMovingCharacter, each read once per frame.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/SoundByName.h"
#include "game/Core/MapViewBase.h"
#include "game/Core/ViewsType.h"

namespace camp {

class MapController final : public MapViewBase {
public:
    // One character: its root, its front figure (standing) and its side figure (walking).
    struct CharacterModel {
        engine::Ref<engine::Transform> Object;
        engine::Ref<engine::Transform> Character;
        engine::Ref<engine::Transform> CharacterSide;
    };

    // --- walker and camera (set by the template unless noted)
    engine::Ref<engine::Transform> MainCharacter;  // the walker's root; walking moves it
    engine::Ref<engine::Transform> Character;      // front figure
    engine::Ref<engine::Transform> CharacterSide;  // side figure; its x scale sign is the facing
    // What the camera and the kite follow; the side figure's object when unset.
    engine::Ref<engine::GameObject> ObjectForCameraMoving;
    bool IsBoatMoving = false;
    bool isCanTappedOnGarden = false;
    bool isCharacterDirectionLeft = false;
    engine::Ref<engine::Transform> BackgroundLeft;
    engine::Ref<engine::Transform> BackgroundRight;
    float MapPositionLeftX = 0;
    float MapPositionRightX = 0;
    engine::Ref<engine::Transform> LeftBorder;
    std::vector<engine::Ref<engine::Transform>> Skys;
    engine::Ref<engine::Transform> Boat;  // "BoatForMoving"; child 0 its sprite, child 1 its foreground
    engine::Ref<engine::SpriteRenderer> BoatSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> BoatForegroundSpriteRenderer;
    engine::Ref<engine::Transform> Pirs1;
    engine::Ref<engine::Transform> Pirs2;
    engine::Ref<engine::Transform> Pris1;  // standing point on pier 1
    engine::Ref<engine::Transform> Pris2;  // standing point on pier 2
    bool isLeftCoast = true;               // the coast of pier 2
    engine::Ref<engine::LineRenderer> Thread;
    engine::Ref<engine::Transform> ParentForThread;   // hand in the side pose
    engine::Ref<engine::Transform> ParentForThread2;  // front pose, kite on the left
    engine::Ref<engine::Transform> ParentForThread3;  // front pose, kite on the right

    // --- family
    std::vector<CharacterModel> CharactesModelsLeftCoast;
    std::vector<CharacterModel> CharactesModelsRightCoast;
    std::vector<engine::Ref<engine::Transform>> AllCharacters;
    std::vector<engine::Ref<engine::AudioSource>> CharacterSideInLeftCoast;
    std::vector<engine::Ref<engine::AudioSource>> CharacterSideInRightCoast;
    bool isCharacterAvoid = false;
    bool isCanTriggered = false;
    engine::Ref<engine::CapsuleCollider2D> ObjecForMovingWithOutPicnicCapsule;

    // --- hub
    engine::Ref<engine::Transform> Tent, Picnic, BBQ, Kite, Fishing, HideAndSeek, Butterfly, BoatForView;
    engine::Ref<engine::GameObject> Bonfire;
    engine::Ref<engine::GameObject> TentView, PicnicView, BBQView, KiteView, FishingView, HideAndSeekView,
        ButterflyView, BoatView, BonfireView;
    engine::Ref<engine::Transform> Bus;
    engine::Ref<engine::Transform> BusBody;
    bool isEffectOfRiding = false;
    bool isUp = false;
    engine::Ref<camp::MainController> MainController;  // found on "Main" before the first frame
    std::vector<engine::AudioClip> AudioClips;
    engine::Ref<engine::AudioSource> AudioBird;
    bool isStart = false;

    // Sorts the characters' depth; raised by CharacterController and by each later showing.
    static inline engine::Event<> ObjectCollision;

    // --- lifecycle
    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void lateUpdate() override;
    void onHidden() override;
    void onDestroyed() override;

    // --- messages
    void TappedInView(const std::string& name);
    void GarderTapped(engine::Vector3 point);
    void TappedOnPirs1();
    void TappedOnPirs2();
    void ClickBtnBack();
    std::span<const engine::MessageHandler> messages() const override;

    // --- the lake scene
    engine::Routine MoveCamera() override;
    engine::Routine MoveCharacter(engine::Vector3 point);
    engine::Routine MoveSkys();
    engine::Routine CharacterMoveToPirs1();
    engine::Routine CharacterMoveToPirs2();
    engine::Routine MoveingKate();
    engine::Routine MovingThread();
    engine::Routine RotationKite();

    // --- the family
    engine::Routine MoveCharactersRightCoast(CharacterModel model);
    engine::Routine MoveCharacters(CharacterModel model);
    void ObjectCollisionAction();
    void ShowSoundCharactersInLeftCoast();
    void ShowSoundCharactersInRightCoast();
    void HideAllSoundSteps();
    void CharacterAvoid(engine::Vector3 point);
    engine::Routine CharacterMoveToPicnicPosition(engine::Vector3 point);

    // Plays a clip once on the map's effects source, if that source is enabled.
    void PlayAudio(const engine::AudioClip& clip) { sound_.PlayOnce(clip); }
    // The clip of AudioClips with that name; an empty clip when there is none.
    engine::AudioClip ClipNamed(std::string_view name) const { return sound_.ClipNamed(name); }

    // The effects source (the map root's own).
    const engine::Ref<engine::AudioSource>& effectsSource() const { return sound_.Source(); }
    // The bus has left, or a later showing has finished its arrival.
    bool hasArrivalFinished() const { return hasArrivalFinished_; }

private:
    // Hub.
    void ShowingSteps();
    void StartWandering();
    engine::Routine ArrivalOfTheBus();
    engine::Routine FlipBusDirection();
    engine::Routine BobBusBody();
    void StepOut(const CharacterModel& model);
    void FinishArrivalAtOnce();
    void TagCharacters();
    engine::Routine WalkToActivity(engine::Vector3 target, engine::Ref<engine::GameObject> view);

    // Lake scene.
    void ComputeEdgesAndPlaceCamera();
    void ShowKite();
    engine::Transform* Followed();
    void FaceSide(float xScale);
    void ShowSidePose();
    void ShowFrontPose();
    // Walks the walker's root to (x, y, its own z) at `speed`; with waitsForDetour it stands
    // still while the picnic detour runs. The first step comes in the next frame, so two
    // motions in a row never step twice in one frame.
    engine::Routine WalkWalkerTo(engine::Vector2 target, float speed, bool waitsForDetour);
    // One step of the walker's root toward (x, y, its own z).
    void StepWalker(engine::Vector2 target, float speed);
    engine::Vector2 MooringAtPirs1() const;
    engine::Vector2 MooringAtPirs2() const;
    void SetBoatFlip(bool flipped);
    // The middle of both crossings: the walker sits down in the boat, which sails to the other
    // pier's mooring point with the splash looping.
    void SitInBoat();
    void StartCrossing(const std::string& boatTag, engine::Routine crossing);
    engine::Routine SailToPier(bool toPirs2);

    // Family.
    void SilenceTheLeftCoastButTheWalker();
    engine::Routine Wander(CharacterModel model, engine::Vector2 xRange, engine::Vector2 yRange,
                           bool turnsRoot);

    SoundByName sound_{*this, AudioClips};
    engine::RoutineSlot runningWalk_{*this};       // the walk to a tapped ground point
    engine::Ref<engine::Transform> walkerParent_;  // the walker's parent while it sails
    bool hasArrivalFinished_ = false;
    std::size_t steppedOut_ = 0;  // left-coast models that have left the bus
    std::vector<std::pair<float, engine::Transform*>> depthOrder_;  // reused by the depth sort
};

}  // namespace camp
