// The campfire's last stage: the notes running past the guitar, the hint that waits for the
// first tap, the queue of guitar clips the taps fill, and the others walking to their seats.

#include <algorithm>
#include <string>

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/BonfireNames.h"
#include "game/Controllers/Bonfire/BonfireSteps.h"

namespace camp {

namespace {

using bonfire::MoveTo;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// A note is made every 0.75 s at x -1.89 and a height drawn between these, half a unit in
// front of the guitar, and runs at 1 a second to (2.04, -0.41), where it vanishes.
constexpr double kNoteEvery = 0.75;
constexpr float kNoteStartX = -1.89f;
constexpr float kNoteHighest = -0.25f;
constexpr float kNoteLowest = -0.65f;
constexpr float kNoteInFront = -0.5f;
constexpr engine::Vector2 kNoteEnd{2.04f, -0.41f};
constexpr float kNoteSpeed = 1;

// The hint comes 0.3 s after the first note enters the guitar's zone, 0.2 below the guitar and
// in front of it, and pulses between 0.7 and 1 at 0.2 a second.
constexpr double kHintDelay = 0.3;
constexpr float kHintBelow = 0.2f;
constexpr float kHintInFront = 1;
constexpr float kHintLargest = 1;
constexpr float kHintSmallest = 0.7f;
constexpr float kHintPulse = 0.2f;

// A taken note shrinks to nothing at 1 a second and fades 0.09 every 0.1 s.
constexpr float kNoteShrinkSpeed = 1;
constexpr float kNoteFade = 0.09f;
constexpr double kNoteFadeSeconds = 0.1;

// The others start walking 0.5 s after the play starts, one every 2 s, at 1 a second.
constexpr double kFirstWalkDelay = 0.5;
constexpr double kWalkEvery = 2;
constexpr float kWalkSpeed = 1;

bool IsShown(const Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

void BonfireController::StartPlay() {
    startRoutine(PlayNotesCoroutine());
    startRoutine(ShowAllCharacters());
}

// --- the notes

engine::Routine BonfireController::PlayNotesCoroutine() {
    NotesObjects.emplace();
    int i = 0;
    while (true) {
        if (!isShowHint && Guitar) {
            const float y = scene().random().range(kNoteHighest, kNoteLowest);
            const Vector3 at{kNoteStartX, y, Guitar->transform().position().z + kNoteInFront};
            Transform* parent = NoteParent ? NoteParent.get() : &transform();
            engine::GameObject& note = scene().instantiate(Note, at, parent);
            if (i > static_cast<int>(Notes.size()) - 1) {
                i = 0;
            }
            // A list of the stream's notes for a restart; the ones gone are let go on the way.
            std::erase_if(*NotesObjects, [](const Ref<engine::GameObject>& n) { return !n; });
            NotesObjects->emplace_back(note);
            if (auto* sprite = note.getComponent<engine::SpriteRenderer>(); sprite && !Notes.empty()) {
                sprite->setSprite(Notes[static_cast<std::size_t>(i)]);
            }
            ++i;
            startRoutine(NoteMoveToGuitar(note));
        }
        // The wait runs while the hint is up too: the stream resumes on its first tick after.
        co_await engine::seconds(kNoteEvery);
    }
}

// Stands still while the hint is up. A note taken by a tap stops here and is left to HideNote.
engine::Routine BonfireController::NoteMoveToGuitar(Ref<engine::GameObject> note) {
    const float z = Guitar ? Guitar->transform().position().z + kNoteInFront : 0;
    const Vector3 target{kNoteEnd.x, kNoteEnd.y, z};
    while (note) {
        Transform& t = note->transform();
        if (t.position() == target || !note->compareTag(bonfire::kNoteTag)) {
            if (!note->compareTag(bonfire::kBusyNoteTag)) {
                scene().destroy(note);
            }
            co_return;
        }
        if (!isShowHint) {
            t.setPosition(engine::moveTowards(t.position(), target, kNoteSpeed * scene().deltaTime()));
        }
        co_await engine::nextFrame();
    }
}

void BonfireController::DestroyNotes() {
    if (NotesObjects) {
        for (const Ref<engine::GameObject>& note : *NotesObjects) {
            scene().destroy(note);
        }
    }
}

// --- the hint

void BonfireController::ShowHint() {
    startRoutine(DelayForHint());
}

engine::Routine BonfireController::DelayForHint() {
    co_await engine::seconds(kHintDelay);
    PlayAudio("SoundPrompts");
    if (Hint && Guitar) {
        const Vector3 guitar = Guitar->transform().position();
        Hint->transform().setPosition({guitar.x, guitar.y - kHintBelow, guitar.z - kHintInFront});
        Hint->setActive(true);
    }
    isAnimationFinger = true;
    isShowHint = true;
    startRoutine(ShowAnimationHint());
    isCanClicked = true;
}

// Each swing runs to its end before the flag is looked at.
engine::Routine BonfireController::ShowAnimationHint() {
    const Ref<Transform> hint = Hint ? &Hint->transform() : nullptr;
    while (isAnimationFinger && hint) {
        while (hint && hint->localScale().x < kHintLargest) {
            hint->setLocalScale(hint->localScale() + Vector3::one() * (kHintPulse * scene().deltaTime()));
            co_await engine::nextFrame();
        }
        while (hint && hint->localScale().x > kHintSmallest) {
            hint->setLocalScale(hint->localScale() - Vector3::one() * (kHintPulse * scene().deltaTime()));
            co_await engine::nextFrame();
        }
    }
}

// --- a tap on the guitar

void BonfireController::TappedOnGuitar(Ref<engine::GameObject> note) {
    if (isShowHint) {
        isShowHint = false;
        engine::setActive(Hint, false);
    }
    if (!ClipsForGuitar.empty()) {
        if (CurrentIndexSounds >= static_cast<std::int32_t>(ClipsForGuitar.size())) {
            CurrentIndexSounds = 0;
        }
        ListForSounds.push_back(ClipsForGuitar[static_cast<std::size_t>(CurrentIndexSounds)]);
        ++CurrentIndexSounds;
    }
    startRoutine(HideNote(note));
}

engine::Routine BonfireController::HideNote(Ref<engine::GameObject> note) {
    if (!note) {
        co_return;
    }
    note->setTag(std::string(bonfire::kBusyNoteTag));
    startRoutine(NoteScalingCoroutine(note));
    while (note) {
        auto* sprite = note->getComponent<engine::SpriteRenderer>();
        if (sprite == nullptr || sprite->color().a <= 0) {
            scene().destroy(note);
            co_return;
        }
        engine::Color c = sprite->color();
        c.a -= kNoteFade;
        sprite->setColor(c);
        co_await engine::seconds(kNoteFadeSeconds);
    }
}

engine::Routine BonfireController::NoteScalingCoroutine(Ref<engine::GameObject> note) {
    while (IsShown(note) && note->transform().localScale() != Vector3{}) {
        Transform& t = note->transform();
        t.setLocalScale(
            engine::moveTowards(t.localScale(), Vector3{}, kNoteShrinkSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- the guitar clips, one after another on the effects source

engine::Routine BonfireController::PlaySounds() {
    ListForSounds.clear();
    while (gameObject().activeInHierarchy()) {
        const Ref<engine::AudioSource>& source = sound_.Source();
        if (!ListForSounds.empty() && source && !source->isPlaying()) {
            sound_.PlayOnce(ListForSounds.front());
            ListForSounds.pop_front();
        }
        co_await engine::nextFrame();
    }
}

// --- the others walk in

engine::Routine BonfireController::ShowAllCharacters() {
    co_await engine::seconds(kFirstWalkDelay);
    // Past the last seat a character has nowhere to go and stays where it is.
    const std::size_t walkers = std::min(Characters.size(), kSeats);
    for (std::size_t i = 1; i < walkers; ++i) {
        startRoutine(ShowCharacter(Characters[i], CharacterPositions[i]));
        co_await engine::seconds(kWalkEvery);
    }
}

engine::Routine BonfireController::ShowCharacter(CharacerModel character, Vector3 seat) {
    engine::setActive(character.Character, false);
    const Ref<Transform> side = character.CharacterSide;
    if (!side) {
        co_return;
    }
    side->gameObject().setActive(true);
    if (auto* steps = side->gameObject().getComponent<engine::AudioSource>()) {
        const bool isMother = side->gameObject().name() == bonfire::kMotherSideName;
        steps->setLoop(true);
        steps->setClip(sound_.ClipNamed(isMother ? "CharacterStepsMother" : "CharacterStepsFather"));
        steps->play();
    }
    co_await MoveTo(side, seat, kWalkSpeed);
    if (!side) {
        co_return;
    }
    // Hiding the walker silences its steps.
    if (character.Character) {
        character.Character->gameObject().setActive(true);
        character.Character->setPosition(side->position());
    }
    side->gameObject().setActive(false);
}

}  // namespace camp
