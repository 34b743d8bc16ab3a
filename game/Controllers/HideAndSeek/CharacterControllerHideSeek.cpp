/*
 * Takes a hider from its hide place to following the child. SetPositions stores the two places,
 * hides it and starts the peeking loop, which runs while isHide holds. A tap clears isHide,
 * reports the find to the view and starts a walk that ends in FollowTheCharacter, by way of an
 * exit if the place has one. From then on the follow loop moves the root, while the front and side
 * figures take turns being shown. The tag "Character", set on the way, is what lets the view's
 * depth sort touch this hider.
 */
#include "game/Controllers/HideAndSeek/CharacterControllerHideSeek.h"

#include "engine/core/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/motion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/HideAndSeek/HideAndSeekController.h"

namespace camp {

namespace {

// The figures' size on each axis; negated on x, it mirrors them to face left.
constexpr float kFacing = 0.8f;
// The hider of the tent's place is told by its exact x; the others by their x to a tenth.
constexpr float kTentX = 1.27f;

}  // namespace

// --- lifecycle

void CharacterControllerHideSeek::onCreated() {
    if (engine::GameObject* view = scene().find("HideAndSeek(Clone)")) {
        HideAndSeek = view->getComponent<HideAndSeekController>();
    }
    CurrentCollaider = gameObject().getComponent<engine::BoxCollider2D>();
    if (CurrentCollaider) {
        // Off until the view calls SetNormalPosition, once the hiders are in their places.
        CurrentCollaider->setEnabled(false);
    }
}

void CharacterControllerHideSeek::onShown() {
    // Hiding stopped the following; a follower shown again takes it up.
    if (isFollow) {
        following_.restart(FollowTheCharacter());
    }
}

void CharacterControllerHideSeek::onStart() {
    isHide = false;
    // Taken before SetPositions moves the root to the hide place's z.
    OldPositionZ = transform().position().z;
    if (HideAndSeek) {
        MainCharacter = HideAndSeek->GetMainCharater();
    }
}

// --- hiding and peeking

void CharacterControllerHideSeek::SetPositions(engine::Vector3 showPosition, engine::Vector3 hidePosition) {
    // Both places are stored before Hide, which reads HidePosition; Hide in turn sets isHide,
    // without which the peeking loop would end at its first test.
    ShowPosition = showPosition;
    HidePosition = hidePosition;
    Hide();
    startRoutine(TipsAndTricks());
    isCanMoving = true;
}

void CharacterControllerHideSeek::Hide() {
    transform().setPosition(HidePosition);
    isHide = true;
}

void CharacterControllerHideSeek::SetNormalPosition() {
    if (CurrentCollaider) {
        CurrentCollaider->setEnabled(true);
    }
}

// Out every 4 to 7 s for 2 to 4 s, 5 s after hiding, until found.
engine::Routine CharacterControllerHideSeek::TipsAndTricks() {
    co_await engine::seconds(5);
    while (isHide) {
        const int hidden = scene().random().range(4, 8);
        co_await engine::seconds(hidden);
        // Tested again after each wait: a tap may have found the hider meanwhile, and a peek now
        // would pull it back from its walk. With waits of 4 and 2 s, the first peek comes 9 s
        // after hiding and ends at 11 s.
        if (isHide) {
            transform().setPosition(ShowPosition);
            transform().setLocalScale({1, 1, 1});
        }
        const int out = scene().random().range(2, 5);
        co_await engine::seconds(out);
        if (isHide) {
            transform().setPosition(HidePosition);
            transform().setLocalScale({1, 1, 1});
        }
        co_await engine::nextFrame();
    }
}

// --- the find

void CharacterControllerHideSeek::onPointerDown() {
    // The isHide test also makes a second tap on a found hider do nothing, so each hider is
    // counted once.
    if (!HideAndSeek || HideAndSeek->IsBoatMoving || !isHide || !HideAndSeek->isCanDownInCharacter) {
        return;
    }
    engine::setActive(Character, false);
    // The side figure takes the front one's place before it is shown, so the swap does not jump.
    if (Character && CharacterSide) {
        CharacterSide->setPosition(Character->position());
    }
    engine::setActive(CharacterSide, true);
    const engine::Vector3 f = Character ? Character->position() : transform().position();
    // The point lies 0.3 above the figure. The message name must match the view's table character
    // for character, and its С is the Cyrillic letter.
    engine::sendMessage(HideAndSeek->gameObject(), "FoundСharacter", engine::Vector2{f.x, f.y + 0.3f});
    // The peeking loop is not stopped here; it sees the cleared flag after its current wait and
    // ends without moving the hider.
    isHide = false;

    if (const engine::Ref<engine::Transform> exit = ExitOfTheHidePlace()) {
        startRoutine(GoToObjectForMoving(exit));
        return;
    }
    // No exit to walk to, so the hider only comes 1.5 nearer the camera, from z -4 to -5.5 for
    // place 1.
    const engine::Vector3 p = transform().position();
    transform().setPosition({p.x, p.y, p.z - 1.5f});
    startRoutine(MoveToCharacter());
    gameObject().setTag("Character");
}

engine::Ref<engine::Transform> CharacterControllerHideSeek::ExitOfTheHidePlace() const {
    if (!HideAndSeek) {
        return {};
    }
    const HideAndSeekController& view = *HideAndSeek;
    // The exact comparison holds because HidePosition is a copy of the view's table entry, written
    // with the same 1.27f.
    if (HidePosition.x == kTentX) {
        return view.ObjectForMovingTent;
    }
    // For example -6.22 becomes -6.2 and -9.263 becomes -9.3. Place 1, at -8.485, becomes -8.5 and
    // matches nothing. A place moved in the view's table must still round to its value here.
    const float x = engine::roundToOneDecimal(HidePosition.x);
    if (x == -6.2f) {
        return view.ObjectForMovingKite;
    }
    if (x == -7.8f) {
        return view.ObjectForMovingHideAndSeek;
    }
    if (x == -9.3f) {
        return view.ObjectForMovingBus;
    }
    if (x == -9.5f) {
        return view.ObjectForMovingButterfly2;
    }
    return {};
}

// Out to the exit at a unit a second; a crossing cuts the walk short where the hider stands.
engine::Routine CharacterControllerHideSeek::GoToObjectForMoving(engine::Ref<engine::Transform> target) {
    SetFiguresScale(CharacterSide && CharacterSide->position().x < target->position().x ? kFacing : -kFacing);
    // Only x and y are compared, since the walk leaves z alone.
    while (target && transform().position().xy() != target->position().xy() &&
           !(HideAndSeek && HideAndSeek->IsBoatMoving)) {
        engine::stepTowards(transform(), target->position().xy(), 1);
        co_await engine::nextFrame();
    }
    // Tagged at the end of the walk, so the depth sort leaves the hider's z alone until then.
    gameObject().setTag("Character");
    if (Character) {
        const engine::Vector3 c = Character->position();
        Character->setPosition({c.x, c.y, OldPositionZ});
    }
    const engine::Vector3 p = transform().position();
    transform().setPosition({p.x, p.y, p.z - 2});
    co_await MoveToCharacter();
}

engine::Routine CharacterControllerHideSeek::MoveToCharacter() {
    if (CharacterSide && MainCharacter) {
        const float x = CharacterSide->position().x < MainCharacter->position().x ? kFacing : -kFacing;
        CharacterSide->setLocalScale({x, kFacing, kFacing});
    }
    co_await engine::nextFrame();
    // The front figure is moved onto the side one before ShowFront swaps them.
    if (Character && CharacterSide) {
        Character->setPosition(CharacterSide->position());
    }
    ShowFront();
    following_.restart(FollowTheCharacter());
}

// --- following

// Each frame the follower closes the frame time's share of the gap to the child, so it slows as
// it nears; within its own distance it stands. The distances differ, so the followers do not
// bunch up.
engine::Routine CharacterControllerHideSeek::FollowTheCharacter() {
    // Lets onShown start the following again after the view was hidden.
    isFollow = true;
    ShowSide();
    const float distance = scene().random().range(0.4f, 1.2f);
    for (;;) {
        // Leaving the view ends the loop for good; the other waits below only pause it.
        if (!HideAndSeek || HideAndSeek->isGoToNextView) {
            co_return;
        }
        // Riding the boat clears isCanMoving, and the loop idles frame by frame until it is set
        // again.
        if (!isCanMoving || !MainCharacter) {
            co_await engine::nextFrame();
            continue;
        }
        const engine::Vector3 me = transform().position();
        const engine::Vector3 child = MainCharacter->position();
        if (engine::Vector2::distance(me.xy(), child.xy()) < distance) {
            ShowFront();
            // Looks again only after half a second, so the follower sets off a little after the
            // child does.
            co_await engine::seconds(0.5);
            co_await engine::nextFrame();
            continue;
        }
        if (CharacterSide) {
            CharacterSide->setLocalScale({me.x < child.x ? kFacing : -kFacing, kFacing, kFacing});
        }
        ShowSide();
        // With a gap of 2 units and a frame of 0.02 s, the step is 0.04. The follower keeps its
        // own z, which belongs to the depth sort.
        transform().setPosition(engine::lerp(me, {child.x, child.y, me.z}, scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- depth

void CharacterControllerHideSeek::onTriggerEnter(engine::Collider2D& other) {
    TouchedBy(other);
}

void CharacterControllerHideSeek::onTriggerStay(engine::Collider2D& other) {
    TouchedBy(other);
}

void CharacterControllerHideSeek::TouchedBy(const engine::Collider2D& other) {
    // Contacts with anything but a tagged walker leave the order as it is.
    if (HideAndSeek && other.gameObject().compareTag("Character")) {
        HideAndSeek->ObjectChangePosition();
    }
}

// --- poses

void CharacterControllerHideSeek::SetFiguresScale(float xScale) {
    // Both figures are turned, so the hidden one already faces the right way when it is shown.
    for (const engine::Ref<engine::Transform>& figure : {Character, CharacterSide}) {
        if (figure) {
            figure->setLocalScale({xScale, kFacing, kFacing});
        }
    }
}

void CharacterControllerHideSeek::ShowFront() {
    engine::setActive(CharacterSide, false);
    engine::setActive(Character, true);
}

void CharacterControllerHideSeek::ShowSide() {
    engine::setActive(Character, false);
    engine::setActive(CharacterSide, true);
}

}  // namespace camp
