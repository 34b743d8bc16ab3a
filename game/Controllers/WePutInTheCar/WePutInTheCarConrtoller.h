#pragma once
// The bus boarding view. The bus drives up in front of the house and stops, the house door
// opens and the father, the mother and the son walk out one after the other; the door shuts
// and an arrow points at who boards next. Taps on the son, the mother and the father, in that
// order, walk each into the bus; then the bus drives off to the road trip.
//
// The story is one routine that awaits its steps in turn (Story); only the three boarding taps
// wait for the child. A tap out of turn is dropped without a sound.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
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

class WePutInTheCarConrtoller final : public engine::Behaviour {
public:
    // Indices into the three-figure arrays.
    static constexpr int kFather = 0;
    static constexpr int kMother = 1;
    static constexpr int kSon = 2;
    static constexpr int kNobody = -1;

    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> Bus;
    // Shown with the view and hidden with it; may be left empty.
    engine::Ref<engine::GameObject> Character;
    // Front figures, the ones the child taps: father, mother, son.
    std::array<engine::Ref<engine::GameObject>, 3> Characters;
    // Side (walking) figures, in the same order.
    std::array<engine::Ref<engine::GameObject>, 3> CharactersSide;
    // Where father, mother and son stop in front of the house.
    std::array<engine::Ref<engine::Transform>, 3> Positions;
    // [0] the father's seat, [1] the bus door (also the mother's seat), [2] the son's seat.
    std::array<engine::Ref<engine::Transform>, 3> PositionsInBus;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::SpriteRenderer> Door;
    std::string ClosedDoor;
    std::string OpenedDoor;
    std::vector<engine::Ref<engine::Transform>> Skys;
    std::vector<engine::AudioClip> AudioClips;

    // --- looked up when the view is created: the child "Body" of Bus
    engine::Ref<engine::Transform> BusBody;

    // --- state
    bool isUp = false;
    bool isEffectOfRiding = false;
    bool isArrowMove = false;
    bool isFamalyInOutHouse = false;
    bool isSonInBus = false;
    bool isMatherrInBus = false;
    bool isFatherInBus = false;
    bool isBtnBackCliced = false;
    bool isMoveSkys = false;
    bool isCanPlaySounds = false;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onHidden() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- sent by the view's buttons
    void ClickOnSon();
    void ClickOnMather();
    void ClickOnFather();
    void ClickBtnBackToMainMenuAction();

    // --- sound by name on the view's own source; silent once isCanPlaySounds is cleared
    // Once, at once.
    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }
    // Looped, stopped after that many seconds.
    void PlayAudio(std::string_view clip, float seconds) { sound_.PlayLooped(clip, seconds); }

    // Moves the object's local scale toward `scale` by at most `step` a frame until it is there.
    engine::Routine ChangeScale(engine::Ref<engine::Transform> object, engine::Vector3 scale, float step);

private:
    engine::Routine MoveSkys();
    // From the drive-up to the drive-off, top to bottom.
    engine::Routine Story();
    // Waits for the child's tap on that member (kFather, kMother, kSon).
    engine::Routine TapOn(int who);
    engine::Routine UntilStopped();
    void TakeTap(int who);

    engine::Routine StartMoveBusToMidle();
    void StartEffectOfRiding();
    engine::Routine EffectOfRidingFirst();
    engine::Routine EffectOfRiding();
    engine::Routine DelayForOpenedDoor();
    void OpenDoor();
    engine::Routine TurnsOutFamily(int i);
    engine::Routine CloseDoor();
    void ShowArrow(const engine::Ref<engine::GameObject>& target);
    engine::Routine MoveArrow();

    engine::Routine SonGetsOn();
    engine::Routine MatherGetsOn();
    engine::Routine FatherGetsOn();
    engine::Routine WalkToTheDoor(engine::Ref<engine::Transform> S, engine::Vector3 turnTo, float turnStep);
    engine::Ref<engine::Transform> StartBoarding(int who, std::string_view steps, float stepsSeconds,
                                                 bool takesFrontZ);
    void SitDown(engine::Transform& figure);

    engine::Routine MovingBusToFinish();
    void GoToNextLevel();

    void CheckCharactersSide();
    void SetIdle(const engine::Ref<engine::GameObject>& figure, bool isIdle);

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips, isCanPlaySounds};
    engine::RoutineSlot arrowMove_{*this};
    // The member whose tap the story waits for, and the wait that the tap ends.
    int awaitedTap_ = kNobody;
    engine::RoutineSlot tapWait_{*this};
};

}  // namespace camp
