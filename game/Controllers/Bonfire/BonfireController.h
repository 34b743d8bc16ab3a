#pragma once
// The campfire evening. The child builds and lights a fire in fixed stages, then plays the
// guitar to the notes while the family gathers:
//   1. stones: the stones slide in, and each of the eight dropped on the ring flies to its place;
//   2. firewood: the logs slide in, and each of the three dropped on the fire place flies there;
//   3. match box: the box slides in and opens, a match comes out and turns, a finger sways;
//   4. strike: a swipe to the right over the match strikes it; the box slides away;
//   5. lighting: the lit match dropped on the wood flies in, spins and shrinks; the fire burns;
//   6. gathering: the main character walks to the fire, the guitar comes, the crickets stop, a
//      tune starts and the notes run past the guitar; a tap with a note in the guitar's zone
//      plays the next guitar clip, while the others walk in one by one.
// "BtnNext" (shown once the guitar has come) finishes; "BtnBack" leaves at any time.
//
// The stages follow one another through the routines alone. Stages 1 to 6 up to the guitar's
// arrival: BonfireController.cpp; the guitar stage: BonfireGuitar.cpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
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
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;
namespace bonfire {
class MatchController;
}

class BonfireController final : public engine::Behaviour {
public:
    // One character: the seated figure, and the walking side figure (hidden at first, with a
    // sound source of its own for the footsteps).
    struct CharacerModel {
        engine::Ref<engine::Transform> Character;
        engine::Ref<engine::Transform> CharacterSide;
    };

    static constexpr std::size_t kSeats = 8;
    static constexpr int kStones = 8;
    static constexpr int kLogs = 3;

    // --- set by the template: the screen
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;

    // --- set by the template: stones and firewood
    engine::Ref<engine::Transform> Rocks;
    // The places in the ring, each on an object named as its stone followed by "Example".
    std::vector<engine::Ref<engine::SpriteRenderer>> StoneExample;
    engine::Ref<engine::SpriteRenderer> StoneExampleDottedLine;
    engine::Ref<engine::Transform> Firewoods;
    // The places of the logs, under one parent that is hidden at first.
    std::vector<engine::Ref<engine::SpriteRenderer>> FirewoodExample;
    engine::Ref<engine::SpriteRenderer> FirewoodExampleDottedLine;

    // --- set by the template: match and fire
    // The box: its first child's sprite width is the stroke of the strike.
    engine::Ref<engine::Transform> Mathces;
    // The match: its first child is the flame.
    engine::Ref<engine::Transform> match;
    engine::Ref<bonfire::MatchController> matchController;
    engine::Ref<engine::GameObject> Fire;
    engine::Ref<engine::AudioSource> BonFire;

    // --- set by the template: characters and guitar
    // At most kSeats; entry 0 is the main character.
    std::vector<CharacerModel> Characters;
    engine::Ref<engine::GameObject> Guitar;
    engine::Ref<engine::SpriteRenderer> Strip;
    engine::Ref<engine::GameObject> BtnNext;
    engine::Ref<engine::GameObject> Hint;
    engine::Template Note;
    std::vector<std::string> Notes;
    engine::Ref<engine::Transform> NoteParent;
    std::vector<engine::AudioClip> ClipsForGuitar;

    // --- set by the template: sound
    std::vector<engine::AudioClip> AudioClips;
    engine::Ref<engine::AudioSource> ObjectForCriketSound;

    // --- state
    bool isCanMovingMatch = false;  // the lit match may be carried
    std::array<engine::Vector3, kSeats> CharacterPositions{};
    // Made when the note stream starts (and made anew when it restarts).
    std::optional<std::vector<engine::Ref<engine::GameObject>>> NotesObjects;
    std::deque<engine::AudioClip> ListForSounds;
    std::int32_t CurrentIndexSounds = 0;
    bool isShowHint = false;         // no note is made and none moves while set
    bool isAnimationFinger = false;  // set with the hint, never cleared
    bool isCanClicked = false;       // taps on the guitar are taken
    bool isStart = false;            // the view's object has been shown once

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- stones and logs (by message, with the piece's own object)
    void RockIsTrigger(engine::Ref<engine::GameObject> stone);
    void FirewoodsIsTrigger(engine::Ref<engine::GameObject> log);
    void ItemIsDown();
    void ItemReturnToPlace();
    void ItemIsUpBaord();
    void ItemIsUp();

    // --- the match
    void MatchOnSulfur();
    void MathOnPlace();

    // --- the guitar stage (BonfireGuitar.cpp)
    void StartPlay();
    void ShowHint();
    void TappedOnGuitar(engine::Ref<engine::GameObject> note);

    // --- the exits
    void ClickBtnBack();
    void ClickBtnNext();

    // Once, at once, on the view's effects source; a name without a clip leaves it silent.
    void PlayAudio(std::string_view clip);

private:
    void SetCharacterPositions();

    // --- stones and firewood
    engine::Routine ShowRocksCoroutine();
    engine::Routine ShowHintDottedLine(engine::Ref<engine::SpriteRenderer> line);
    engine::Routine RockGoToExample(engine::Ref<engine::GameObject> stone,
                                    engine::Ref<engine::SpriteRenderer> place);
    void ShowFirewoods();
    engine::Routine ShowFirewoodsCoroutine();
    engine::Routine RotateFirewood(engine::Ref<engine::Transform> log);
    engine::Routine FirewoodGotoExample(engine::Ref<engine::GameObject> log,
                                        engine::Ref<engine::SpriteRenderer> place);

    // --- the match box and the strike
    engine::Routine ShowMatchesCoroutine();
    engine::Routine OpenMatches();
    engine::Routine RotateMatch();
    engine::Routine ShowMatch();
    void ShowFingerHint();
    engine::Routine MovingFinger(engine::Ref<engine::Transform> finger);
    engine::Routine MachGoToSulfur();

    // --- the lighting and what follows it
    engine::Routine MatchMoveToFire();
    engine::Routine MoveMatchToFire(float y);
    engine::Routine RotationMatch();
    engine::Routine ScalingMatch();
    void ShowFire();
    engine::Routine HideMathcesCoroutine();
    engine::Routine ShowMainCharacterCoroutine();
    engine::Routine ShowGuitarCoroutine();

    // --- the guitar stage (BonfireGuitar.cpp)
    engine::Routine PlayNotesCoroutine();
    engine::Routine NoteMoveToGuitar(engine::Ref<engine::GameObject> note);
    engine::Routine DelayForHint();
    engine::Routine ShowAnimationHint();
    engine::Routine HideNote(engine::Ref<engine::GameObject> note);
    engine::Routine NoteScalingCoroutine(engine::Ref<engine::GameObject> note);
    engine::Routine PlaySounds();
    engine::Routine ShowAllCharacters();
    engine::Routine ShowCharacter(CharacerModel character, engine::Vector3 seat);
    void DestroyNotes();

    // The first renderer whose object is named as the piece followed by "Example".
    static engine::Ref<engine::SpriteRenderer> PlaceOf(
        const engine::GameObject& piece, std::span<const engine::Ref<engine::SpriteRenderer>> places);
    static int CountDrawn(std::span<const engine::Ref<engine::SpriteRenderer>> places);
    engine::Transform* Child(const engine::Ref<engine::Transform>& parent, std::string_view name) const;

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    // The running pulse of a dotted outline: one at a time.
    engine::RoutineSlot HintDottedLine{*this};
};

}  // namespace camp
