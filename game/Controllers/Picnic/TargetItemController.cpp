/*
 * Lets the player drag a served cake or bottle to the member who wants it. The two SetTargetItem
 * overloads record requests: a cake collects a list of plates and names, a bottle holds a single
 * glass. Press, drag and release then lead to Drop, which either reports a hit to PicnicController
 * by message or sends the item home. isCanMoving gates all input: release clears it, and the
 * routines that bring the item back set it again. Both of those routines run through wayHome_.
 */
#include "game/Controllers/Picnic/TargetItemController.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Picnic/PicnicController.h"

namespace camp::picnic {

namespace {

using engine::Vector3;

// Dragged at this depth, left of and above the finger; a bottle higher than a cake.
constexpr float kDragZ = -8.5f;
constexpr float kHoldX = -0.1f;
constexpr float kCakeLift = 0.1f;
constexpr float kBottleLift = 0.5f;
constexpr float kHomeSpeed = 3;
// The turn back after a pour: each step is the rotation's quaternion z minus 3 degrees.
constexpr int kTurnSteps = 49;
constexpr float kTurnBack = 3;
constexpr double kTurnWait = 0.01;

// Leaves depth out, since a dragged item is at z -8.5 while a plate in the picnic template stands
// at -3: those 5.5 units would swamp the distance seen on screen.
float DistanceXY(Vector3 a, Vector3 b) {
    return engine::Vector2::distance(a.xy(), b.xy());
}

}  // namespace

void TargetItemController::onCreated() {
    if (engine::GameObject* view = scene().find("Picnic(Clone)")) {
        picnic = view->getComponent<PicnicController>();
    }
    isCanMoving = true;
    // The place the item returns to is wherever it stands at this moment, so it must already be in
    // its resting position when created.
    startPostion = transform().position();
    targetPositions.clear();
    CharactersName.clear();
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

// --- wants

void TargetItemController::SetTargetItem(TypeWant wanted, const std::string& sprite, Vector3 platePoint,
                                         const std::string& characterName) {
    // An item showing another sprite ignores the request, so the same request can be offered to
    // several items and only the matching ones take it.
    const engine::SpriteRenderer* own = Sprite();
    if (own == nullptr || own->sprite() != sprite) {
        return;
    }
    type = wanted;
    // Parallel to CharactersName: entry i of both describes one request, so they are always
    // extended and erased together. Several members may want the same cake.
    targetPositions.push_back(platePoint);
    CharactersName.push_back(characterName);
}

void TargetItemController::SetTargetItem(TypeWant /*wanted*/, const std::string& sprite, Vector3 glassPoint,
                                         const std::string& open,
                                         const engine::Ref<engine::GameObject>& glass,
                                         const std::string& characterName) {
    engine::SpriteRenderer* own = Sprite();
    if (own == nullptr || own->sprite() != sprite) {
        return;
    }
    Stakan = glass;
    targetPosition = glassPoint;
    type = TypeWant::Water;
    // Kept so that the closed picture can be put back after a miss or a pour.
    normalSprite = own->sprite();
    openSprite = open;
    CharacterName = characterName;
    // The request can arrive while the bottle is already being dragged, after the press that would
    // have opened it, so the picture is changed at once.
    if (isMoving) {
        own->setSprite(openSprite);
    }
}

// Withdraws one request. Point and name must both match what SetTargetItem was given; the first
// match is removed and an unknown pair changes nothing.
void TargetItemController::CheckPosition(Vector3 platePoint, std::string_view characterName) {
    for (std::size_t i = 0; i < targetPositions.size() && i < CharactersName.size(); ++i) {
        if (targetPositions[i] == platePoint && CharactersName[i] == characterName) {
            targetPositions.erase(targetPositions.begin() + static_cast<std::ptrdiff_t>(i));
            CharactersName.erase(CharactersName.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// --- press, drag, release

void TargetItemController::onPointerDown() {
    if (!isCanMoving) {
        return;
    }
    // Remembers that this press began while the item was free. A press made during the flight home
    // therefore can't turn into a drag when isCanMoving comes back.
    isHeld_ = true;
    if (type == TypeWant::Water) {
        if (engine::SpriteRenderer* own = Sprite()) {
            own->setSprite(openSprite);
        }
    }
    PlayAudio("TakeAnObject");
}

void TargetItemController::onPointerDrag() {
    if (!isHeld_ || !isCanMoving) {
        return;
    }
    isMoving = true;
    // With the finger at (0.4, 0.1) a cake is held at (0.3, 0.2) and a bottle at (0.3, 0.6).
    const float lift = type == TypeWant::Water ? kBottleLift : kCakeLift;
    const Vector3 finger = scene().pointer().worldPosition();
    transform().setPosition({finger.x + kHoldX, finger.y + lift, kDragZ});
}

void TargetItemController::onPointerUp() {
    // Clears the hold before any check, so it is gone even when the release is otherwise ignored.
    const bool wasHeld = std::exchange(isHeld_, false);
    if (!wasHeld || !isCanMoving) {
        return;
    }
    // Locked before Drop runs, so the item can't be picked up again while it is being served or is
    // flying back.
    isCanMoving = false;
    isMoving = false;
    PlayAudio("PutAnObject");
    Drop();
}

void TargetItemController::Drop() {
    const Vector3 at = transform().position();
    if (type == TypeWant::Water) {
        // A zero point counts as no request, and such a bottle goes home wherever it is dropped.
        const bool isAsked = targetPosition != Vector3::zero();
        if (isAsked && DistanceXY(at, targetPosition) < kGlassReach && !isWatterPoured) {
            isWatterPoured = true;
            if (picnic) {
                engine::sendMessage(picnic->gameObject(), picnic_message::kWantOnPlace,
                                    WantOnPlaceModel{targetPosition, gameObject(), Stakan, CharacterName});
            }
            // The bottle stays locked while it pours; TurnUpright, started through GoBack2, frees
            // it.
            return;
        }
        // Closing the bottle here means GoBack finds the normal sprite and skips its downward
        // shift, which is meant for a bottle that comes back still open.
        if (engine::SpriteRenderer* own = Sprite()) {
            own->setSprite(normalSprite);
        }
        GoHomeMissed();
        return;
    }
    // The nearest wanting plate; on a tie the member who asked later.
    std::size_t best = targetPositions.size();
    // best starts at the list's size, meaning none yet. Distances 0.3, 0.2, 0.2 move it to 0, 1
    // and then 2. With no requests it keeps the size, and the check below sends the cake home.
    for (std::size_t i = 0; i < targetPositions.size() && i < CharactersName.size(); ++i) {
        if (best == targetPositions.size() ||
            DistanceXY(at, targetPositions[i]) <= DistanceXY(at, targetPositions[best])) {
            best = i;
        }
    }
    if (best < targetPositions.size() && DistanceXY(at, targetPositions[best]) < kPlateReach) {
        // Served: the controller carries it onto the plate, and it takes no more input.
        if (picnic) {
            // The request itself stays in the lists; CheckPosition is what removes it.
            engine::sendMessage(
                picnic->gameObject(), picnic_message::kItemOnPlace,
                ItemOnPlaceModel{gameObject(), Sprite(), CharactersName[best], targetPositions[best]});
        }
        return;
    }
    GoHomeMissed();
}

void TargetItemController::GoHomeMissed() {
    PlayAudio("ReturnSound");
    wayHome_.restart(GoBack());
}

// --- home

engine::Routine TargetItemController::GoBack() {
    engine::SpriteRenderer* own = Sprite();
    if (type == TypeWant::Water && own != nullptr && own->sprite() != normalSprite) {
        // The height is read before the sprite is swapped, because the bounds belong to the
        // picture being shown. An open bottle 0.6 high moves down by 0.3.
        const float height = own->bounds().size.y;
        transform().setPosition(transform().position() - Vector3{0, height / 2, 0});
        own->setSprite(normalSprite);
    }
    while (true) {
        // The target takes the item's current depth, so it glides in front of the table and only
        // the final assignment puts it back to its resting depth. It also lets the comparison
        // below succeed on x and y alone.
        const Vector3 home{startPostion.x, startPostion.y, transform().position().z};
        transform().setPosition(
            engine::moveTowards(transform().position(), home, kHomeSpeed * scene().deltaTime()));
        if (transform().position() == home) {
            break;
        }
        co_await engine::nextFrame();
    }
    transform().setPosition(startPostion);
    isCanMoving = true;
    // Called after every return, for cakes as well as bottles.
    if (picnic) {
        picnic->PlayReturnBottleSound();
    }
}

void TargetItemController::GoBack2() {
    wayHome_.restart(TurnUpright());
}

// Each step turns by the rotation's quaternion z minus 3 degrees: from the pour's tilt this
// ends about a degree short of upright.
engine::Routine TargetItemController::TurnUpright() {
    for (int step = 0; step < kTurnSteps; ++step) {
        // The quaternion's z is the sine of half the angle, not degrees. At a tilt of 90 it is
        // about 0.71, so the step is -2.29 degrees; near upright it approaches -3.
        transform().rotate({0, 0, transform().rotation().z - kTurnBack});
        co_await engine::seconds(kTurnWait);
    }
    isCanMoving = true;
    // Awaited inside the same routine, so the glide starts only after the 49 turning steps, at
    // least 0.49 seconds of waiting.
    co_await GoBack();
}

// --- sound on the item's own source

void TargetItemController::PlayAudio(std::string_view clip, bool isLooping) {
    // Without a controller the clip is empty and the call does nothing, so an item outside the
    // picnic view stays silent.
    const engine::AudioClip found = picnic ? picnic->ClipNamed(clip) : engine::AudioClip{};
    if (!found) {
        return;
    }
    if (isLooping) {
        sound_.Start(found, true);
    } else {
        sound_.PlayOnce(found);
    }
}

void TargetItemController::StopAudio() {
    sound_.Silence();
}

}  // namespace camp::picnic
