// Hide-and-seek's boat crossings. A tap on a pier (or on the rowing boat, by its tag) ferries
// the child across: it walks to the near pier, steps into the boat, sails, and steps off at the
// far pier. The found hiders cross at the same time in the followers' boat: they walk to the
// near pier, take its seats in the order they arrive, and the boat sails once all of them sit;
// at the far pier they step off one after another.
//
// While the child crosses (IsBoatMoving) nothing else moves it and hiders cannot be found;
// until the followers' boat is unloaded (isSwimming) the piers do not answer.

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/motion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/HideAndSeek/CharacterControllerHideSeek.h"
#include "game/Controllers/HideAndSeek/HideAndSeekController.h"
#include "game/Core/GameCore.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Where the boats lie at pier 1, the pier of the coast the child starts on.
constexpr Vector2 kBoatAtPirs1{-2.834f, -0.373f};
constexpr Vector2 kFollowersBoatAtPirs1{-3.009f, 0.072f};
// Walkers and riders come this much nearer the camera while they ride, in front of the boat's
// near side; the followers' boat brings its near side in front of its riders while it sails.
constexpr float kRiderLift = 3;
constexpr float kFollowersBoatSideLift = 3.1f;
constexpr float kFacing = 0.8f;

Vector2 At(const Ref<Transform>& t, Vector2 offset = {}) {
    return t ? t->position().xy() + offset : offset;
}

Ref<Transform> TransformOf(const Ref<engine::SpriteRenderer>& sprite) {
    return sprite ? &sprite->transform() : nullptr;
}

void MoveZ(Transform& t, float dz) {
    const Vector3 p = t.position();
    t.setPosition({p.x, p.y, p.z + dz});
}

void SetAnimatorEnabled(const Ref<Transform>& figure, bool enabled) {
    if (!figure) {
        return;
    }
    if (auto* animator = figure->gameObject().getComponent<engine::Animator>()) {
        animator->setEnabled(enabled);
    }
}

void SetFigureScale(const Ref<Transform>& figure, float xScale) {
    if (figure) {
        figure->setLocalScale({xScale, 0.8f, 0.1f});
    }
}

// A follower stops standing and walks: the side figure takes the front figure's place.
void StartWalking(CharacterControllerHideSeek& follower) {
    engine::setActive(follower.Character, false);
    if (follower.Character && follower.CharacterSide) {
        follower.CharacterSide->setPosition(follower.Character->position());
    }
    engine::setActive(follower.CharacterSide, true);
    follower.isCanMoving = false;
}

}  // namespace

// The two directions of the followers' boat differ only in these.
struct HideAndSeekController::FerryLeg {
    Vector2 target;
    Vector2 walkOff;
    float walkOffSpeed;
    bool enablesAnimatorOnWalkOff;
    bool endsFlipped;
};

// --- the taps

void HideAndSeekController::TappedOnPirs1() {
    if (!CanStartCrossing()) {
        return;
    }
    StartCrossing("NearPirs2");
    startRoutine(MainCharacterMoveToPirs1());
    MoveAllCharacterInPirs();
}

void HideAndSeekController::TappedOnPirs2() {
    if (!CanStartCrossing()) {
        return;
    }
    StartCrossing("NearPirs1");
    MoveAllCharacterInPirs2();
    startRoutine(CharacterMoveToPirs2());
}

// Before the countdown has ended the hiders have not hidden yet, so the piers wait for it too.
// A crossing needs the child and both piers' landing points, or it could never end.
bool HideAndSeekController::CanStartCrossing() const {
    return !IsBoatMoving && !isSwimming && isCanClickedForMoveCharated && MainCharacter.Object &&
           MainCharacter.MainCharacter && MainCharacter.MainCharacterSide && Boat && Pris1 && Pris2 && Pirs2;
}

void HideAndSeekController::StartCrossing(const char* boatTag) {
    isSwimming = true;
    IsBoatMoving = true;
    isCanDownInCharacter = false;
    Boat->gameObject().setTag(boatTag);
    if (GameCore::Kite) {
        MoveZ(*GameCore::Kite, -1);
    }
}

engine::Routine HideAndSeekController::MoveTo(Ref<Transform> mover, Vector2 target, float speed) {
    while (mover && mover->position().xy() != target) {
        engine::stepTowards(*mover, target, speed);
        co_await engine::nextFrame();
    }
}

// --- the child's crossings

void HideAndSeekController::SitInTheBoat() {
    engine::setActive(MainCharacter.MainCharacterSide, false);
    if (MainCharacter.MainCharacter && MainCharacter.MainCharacterSide) {
        MainCharacter.MainCharacter->setPosition(MainCharacter.MainCharacterSide->position());
    }
    engine::setActive(MainCharacter.MainCharacter, true);
    if (MainCharacter.Object && Boat) {
        childsParent_ = MainCharacter.Object->parent();
        MainCharacter.Object->setParent(&Boat->transform());
    }
    ObjectForCameraMoving = MainCharacter.Object;
}

void HideAndSeekController::StepOutOfTheBoat() {
    if (MainCharacter.Object) {
        MainCharacter.Object->setParent(childsParent_.get());
    }
    ObjectForCameraMoving = MainCharacter.Object;
}

// Ends the walk on the far pier: the child stands, and walks again at once. Without a find the
// crossing is over; with finds it ends once the followers' boat is unloaded.
void HideAndSeekController::StepOffAtTheFarPier(bool boatFlipped) {
    if (MainCharacter.Object) {
        MoveZ(*MainCharacter.Object, kRiderLift);
    }
    isMovingCharacter = true;
    SetBoatFlip(boatFlipped);
    IsBoatMoving = false;
    if (countFoundedCharacter == 0) {
        isSwimming = false;
        isCanDownInCharacter = true;
    }
}

// From pier 1 over to pier 2.
engine::Routine HideAndSeekController::MainCharacterMoveToPirs1() {
    const Ref<Transform> root = MainCharacter.Object;
    const Ref<Transform> front = MainCharacter.MainCharacter;
    const Ref<Transform> side = MainCharacter.MainCharacterSide;
    const Ref<Transform> boat = TransformOf(Boat);

    isMovingCharacter = false;  // a running walk ends
    FaceSide(Pris1->position().x < front->position().x ? -kFacing : kFacing);
    ObjectForCameraMoving = root;
    MoveZ(*root, -kRiderLift);
    ShowSidePose();

    co_await MoveTo(root, At(Pris1, {0.05f, 0.05f}), 1);
    co_await MoveTo(root, At(boat, {0, -0.05f}), 0.25f);

    sound_.Start(sound_.ClipNamed("WaterNoise"), true);
    SitInTheBoat();
    const Vector2 mooring = MooringAtPirs2(-2.4f);
    co_await MoveTo(boat, mooring, 0.5f);

    sound_.Silence();
    StepOutOfTheBoat();
    if (front && side) {
        side->setPosition(front->position());
    }
    ShowSidePose();
    co_await MoveTo(root, At(Pris2, {0, 0.05f}), 1);

    engine::setActive(side, false);
    if (front && side) {
        front->setPosition(side->position());
    }
    engine::setActive(front, true);
    StepOffAtTheFarPier(false);
}

// From pier 2 back to pier 1.
engine::Routine HideAndSeekController::CharacterMoveToPirs2() {
    const Ref<Transform> root = MainCharacter.Object;
    const Ref<Transform> front = MainCharacter.MainCharacter;
    const Ref<Transform> side = MainCharacter.MainCharacterSide;
    const Ref<Transform> boat = TransformOf(Boat);
    const Ref<engine::BoxCollider2D> rootCollider = root->gameObject().getComponent<engine::BoxCollider2D>();

    isMovingCharacter = false;
    FaceSide(Pris2->position().x < front->position().x ? -kFacing : kFacing);
    ShowSidePose();
    if (rootCollider) {
        rootCollider->setEnabled(false);
    }

    co_await MoveTo(root, At(Pris2, {0.05f, 0}), 1);
    if (root) {
        MoveZ(*root, -kRiderLift);
    }
    co_await MoveTo(root, At(boat), 0.5f);

    sound_.Start(sound_.ClipNamed("WaterNoise"), true);
    if (rootCollider) {
        rootCollider->setEnabled(true);
    }
    ShowFrontPose();
    if (root && boat) {
        childsParent_ = root->parent();
        root->setParent(boat.get());
    }
    ObjectForCameraMoving = root;
    co_await MoveTo(boat, kBoatAtPirs1, 0.5f);

    StepOutOfTheBoat();
    sound_.Silence();
    ShowSidePose();
    if (side && Pris1) {
        FaceSide(side->position().x > Pris1->position().x ? -kFacing : kFacing);
    }
    co_await MoveTo(root, At(Pris1, {0, 0.03f}), 1);

    ShowFrontPose();
    StepOffAtTheFarPier(true);
}

void HideAndSeekController::SetBoatFlip(bool flipped) {
    if (Boat) {
        Boat->setFlipX(flipped);
    }
    if (BoatChildren) {
        BoatChildren->setFlipX(flipped);
    }
}

void HideAndSeekController::SetFollowersBoatFlip(bool flipped) {
    if (BoatForCharacters) {
        BoatForCharacters->setFlipX(flipped);
    }
    if (BoatForCharactersChildren) {
        BoatForCharactersChildren->setFlipX(flipped);
    }
}

// --- the followers board

std::vector<Ref<CharacterControllerHideSeek>> HideAndSeekController::Followers() const {
    std::vector<Ref<CharacterControllerHideSeek>> out;
    for (const Ref<CharacterControllerHideSeek>& hider : Characters) {
        if (hider && !hider->isHide) {
            out.push_back(hider);
        }
    }
    return out;
}

// The followers' boat lies where the rowing boat lies; to pier 2.
void HideAndSeekController::MoveAllCharacterInPirs() {
    // Both counts start afresh before anyone boards, whichever way the last crossing went: left
    // over from a crossing the same way, they would send the boat off early or keep it waiting
    // for good, and lead the walkers past the last seat.
    currentPositionInBoatForCharacters = 0;
    tmpCountCharactersInBoat = 0;
    const std::vector<Ref<CharacterControllerHideSeek>> followers = Followers();
    for (const Ref<CharacterControllerHideSeek>& follower : followers) {
        StartWalking(*follower);
        if (BoatForCharacters) {
            follower->transform().setParent(&BoatForCharacters->transform());
        }
        startRoutine(MoveCharacterToPirs1(follower));
    }
    startRoutine(CheckCounCharactersInBoat(static_cast<int>(followers.size())));
}

// To pier 1.
void HideAndSeekController::MoveAllCharacterInPirs2() {
    currentPositionInBoatForCharacters = 0;
    tmpCountCharactersInBoat = 0;
    const std::vector<Ref<CharacterControllerHideSeek>> followers = Followers();
    for (const Ref<CharacterControllerHideSeek>& follower : followers) {
        StartWalking(*follower);
        startRoutine(MoveCharacterToPirs2(follower));
    }
    startRoutine(CheckCounCharactersInBoat2(static_cast<int>(followers.size())));
}

engine::Routine HideAndSeekController::MoveCharacterToPirs1(Ref<CharacterControllerHideSeek> follower) {
    SetAnimatorEnabled(follower->CharacterSide, true);
    const float facing = Pris1->position().x > MainCharacter.MainCharacter->position().x ? kFacing : -kFacing;
    SetFigureScale(follower->Character, facing);
    SetFigureScale(follower->CharacterSide, facing);

    co_await MoveTo(follower->transform(), At(Pris1, {0.05f, 0.05f}), 1);
    co_await WalkToTheFreeSeat(follower, 1);
    if (follower) {
        SitDown(*follower);
        SetAnimatorEnabled(follower->CharacterSide, false);
    }
}

engine::Routine HideAndSeekController::MoveCharacterToPirs2(Ref<CharacterControllerHideSeek> follower) {
    if (BoatForCharacters) {
        follower->transform().setParent(&BoatForCharacters->transform());
    }
    SetAnimatorEnabled(follower->CharacterSide, true);
    const float facing = Pris2->position().x < MainCharacter.MainCharacter->position().x ? -kFacing : kFacing;
    SetFigureScale(follower->Character, facing);
    SetFigureScale(follower->CharacterSide, facing);

    co_await MoveTo(follower->transform(), At(Pris2, {0.05f, 0.05f}), 1);
    co_await WalkToTheFreeSeat(follower, 0.5f);
    if (follower) {
        SitDown(*follower);
    }
}

// Every follower heads for the next free seat, read anew each frame: the one that gets there
// first sits down, and the others head for the seat after it. Past the last seat they share it.
engine::Routine HideAndSeekController::WalkToTheFreeSeat(Ref<CharacterControllerHideSeek> follower,
                                                         float speed) {
    while (follower && !PositionsInBoatForCharacters.empty()) {
        const std::size_t last = PositionsInBoatForCharacters.size() - 1;
        const std::size_t index =
            std::min(static_cast<std::size_t>(std::max(currentPositionInBoatForCharacters, 0)), last);
        const Ref<Transform>& seat = PositionsInBoatForCharacters[index];
        if (!seat || follower->transform().position().xy() == seat->position().xy()) {
            break;
        }
        engine::stepTowards(follower->transform(), seat->position().xy(), speed);
        co_await engine::nextFrame();
    }
}

void HideAndSeekController::SitDown(CharacterControllerHideSeek& follower) {
    engine::setActive(follower.CharacterSide, false);
    engine::setActive(follower.Character, true);
    ++currentPositionInBoatForCharacters;
    ++tmpCountCharactersInBoat;
}

// --- the followers' boat

engine::Routine HideAndSeekController::CheckCounCharactersInBoat(int count) {
    const FerryLeg toPirs2{.target = MooringAtPirs2(1.7f) + Vector2{0.3f, 0},
                           .walkOff = At(Pris2, {0, 0.1f}),
                           .walkOffSpeed = 1,
                           .enablesAnimatorOnWalkOff = true,
                           .endsFlipped = false};
    co_await SailTheFollowersBoat(count, toPirs2);
}

engine::Routine HideAndSeekController::CheckCounCharactersInBoat2(int count) {
    const FerryLeg toPirs1{.target = kFollowersBoatAtPirs1,
                           .walkOff = At(Pris1, {0, 0.05f}),
                           .walkOffSpeed = 0.5f,
                           .enablesAnimatorOnWalkOff = false,
                           .endsFlipped = true};
    co_await SailTheFollowersBoat(count, toPirs1);
}

// Pier 2's position moved up by its drawn width over `share` (down for a negative one): the
// boats lie in front of it and behind it.
Vector2 HideAndSeekController::MooringAtPirs2(float share) const {
    const Ref<Transform> pier = TransformOf(Pirs2);
    return pier ? At(pier, {0, engine::drawnWidth(*pier) / share}) : Vector2{};
}

engine::Routine HideAndSeekController::SailTheFollowersBoat(int count, FerryLeg leg) {
    while (tmpCountCharactersInBoat != count) {
        co_await engine::nextFrame();
    }
    const Ref<Transform> boat = TransformOf(BoatForCharacters);
    const Ref<Transform> nearSide = boat && boat->childCount() > 0 ? &boat->child(0) : nullptr;
    if (nearSide) {
        MoveZ(*nearSide, -kFollowersBoatSideLift);
    }
    co_await MoveTo(boat, leg.target, 0.5f);
    if (nearSide) {
        MoveZ(*nearSide, kFollowersBoatSideLift);
    }

    // One after another, each a frame after the one before has arrived.
    for (const Ref<CharacterControllerHideSeek>& follower : Followers()) {
        if (!follower) {
            continue;
        }
        if (leg.enablesAnimatorOnWalkOff) {
            SetAnimatorEnabled(follower->CharacterSide, true);
        }
        engine::setActive(follower->Character, false);
        engine::setActive(follower->CharacterSide, true);
        if (nearSide && follower->transform().position().z > nearSide->position().z) {
            const Vector3 p = follower->transform().position();
            follower->transform().setPosition({p.x, p.y, nearSide->position().z - 0.3f});
        }
        co_await MoveTo(follower->transform(), leg.walkOff, leg.walkOffSpeed);
        if (!follower) {
            continue;
        }
        follower->isCanMoving = true;
        follower->transform().setParent(ParentForCharacters.get());
        co_await engine::nextFrame();
    }

    SetFollowersBoatFlip(leg.endsFlipped);
    isCanDownInCharacter = true;
    co_await engine::seconds(0.5);
    isSwimming = false;
}

}  // namespace camp
