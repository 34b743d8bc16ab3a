// The lake scene of the camp map: the scene's edges and the camera follow,
// walking to a tapped point, the drifting skies, the two boat crossings and the kite.

#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/motion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Map/MapController.h"
#include "game/Controllers/SkyDrift.h"
#include "game/Core/GameCore.h"

namespace camp {

namespace {

// The sign turns the side figure; 0.8 is the size the template gives it, so turning doesn't resize
// it.
constexpr float kFacingLeft = -0.8f;
constexpr float kFacingRight = 0.8f;
// The clouds' bounds assume the scene as the map's template lays it out.
constexpr SkyDrift kSkies{.wrapAboveX = 10, .restartX = -2};

engine::Vector2 At(const engine::Ref<engine::Transform>& t, engine::Vector2 offset = {}) {
    return t ? t->position().xy() + offset : offset;
}

}  // namespace

// --- edges and camera

void MapController::ComputeEdgesAndPlaceCamera() {
    // With the template's backgrounds, 6.45 wide, the left edge is 1.4472 - 3.225 = -1.778 and the
    // right one 7.8972 + 3.225 = 11.122. A missing background leaves its edge as it was.
    if (BackgroundLeft) {
        MapPositionLeftX = BackgroundLeft->position().x - engine::drawnWidth(*BackgroundLeft) / 2;
    }
    if (BackgroundRight) {
        MapPositionRightX = BackgroundRight->position().x + engine::drawnWidth(*BackgroundRight) / 2;
    }
    if (engine::Camera* camera = scene().mainCamera()) {
        engine::Vector3 p = camera->transform().position();
        // Puts the view's left border on the scene's left edge: with a 16:9 half width of 1.778
        // the camera lands at x 0.
        p.x = MapPositionLeftX + camera->halfWidth();
        camera->transform().setPosition(p);
    }
}

// Falls back to the side figure while nothing is chosen; the boat crossings change the choice as
// the poses switch. Null when neither exists, so callers test the result.
engine::Transform* MapController::Followed() {
    if (!ObjectForCameraMoving && CharacterSide) {
        ObjectForCameraMoving = CharacterSide->gameObject();
    }
    return ObjectForCameraMoving ? &ObjectForCameraMoving->transform() : nullptr;
}

engine::Routine MapController::MoveCamera() {
    // Starting the camera also opens the ground taps and the crossings, which both test this flag.
    isCanTappedOnGarden = true;
    while (isMovingCamera) {
        engine::Camera* camera = scene().mainCamera();
        const engine::Transform* followed = Followed();
        if (camera != nullptr && followed != nullptr) {
            // Inside the follow range only; near an edge the camera stays where it is.
            camera->followX(followed->position().x, MapPositionLeftX, MapPositionRightX);
        }
        co_await engine::nextFrame();
    }
}

// --- the walker's poses and steps

void MapController::FaceSide(float xScale) {
    if (CharacterSide) {
        CharacterSide->setLocalScale({xScale, 0.8f, 0.1f});
    }
}

void MapController::ShowSidePose() {
    engine::setActive(Character, false);
    engine::setActive(CharacterSide, true);
}

void MapController::ShowFrontPose() {
    engine::setActive(CharacterSide, false);
    engine::setActive(Character, true);
}

// Ends only on exact equality, so it relies on the step landing on the target. With waitsForDetour
// the walker holds still while isCharacterAvoid is set, then goes on to the same target. The
// detour itself must pass false: it clears that flag after its own walk and would otherwise wait
// for itself forever.
engine::Routine MapController::WalkWalkerTo(engine::Vector2 target, float speed, bool waitsForDetour) {
    while (MainCharacter && MainCharacter->position().xy() != target) {
        co_await engine::nextFrame();
        if (MainCharacter && !(waitsForDetour && isCharacterAvoid)) {
            StepWalker(target, speed);
        }
    }
}

void MapController::StepWalker(engine::Vector2 target, float speed) {
    // Walking keeps the root's own z, which the depth sort may change meanwhile.
    engine::stepTowards(*MainCharacter, target, speed);
}

// --- walking to a tapped point

void MapController::GarderTapped(engine::Vector3 point) {
    // Taps are dropped, not queued, during a crossing or a detour, when another routine moves the
    // walker.
    if (IsBoatMoving || !isCanTappedOnGarden || isCharacterAvoid || !CharacterSide) {
        return;
    }
    isCharacterDirectionLeft = point.x < CharacterSide->position().x;
    FaceSide(isCharacterDirectionLeft ? kFacingLeft : kFacingRight);
    // Replaces the walk in progress, so two taps don't pull the walker toward two targets.
    runningWalk_.restart(MoveCharacter(point));
}

engine::Routine MapController::MoveCharacter(engine::Vector3 point) {
    ShowSidePose();
    const engine::Vector2 target{point.x, point.y - 0.2f};
    while (MainCharacter && MainCharacter->position().xy() != target) {
        co_await engine::nextFrame();
        // Tested after the wait and before the step, so a crossing that cleared the flag in
        // between has the walker to itself.
        if (!isMovingCharacter) {
            co_return;  // ends where it is, in the walking pose
        }
        if (MainCharacter && !isCharacterAvoid) {
            StepWalker(target, 1);
        }
    }
    if (isMovingCharacter && Character && CharacterSide) {
        // The front figure is brought to the side figure's place before the switch, so the change
        // of pose shows no jump.
        Character->setPosition(CharacterSide->position());
        ShowFrontPose();
    }
}

// --- drifting skies

engine::Routine MapController::MoveSkys() {
    for (;;) {
        DriftSkies(Skys, kSkies);
        co_await engine::nextFrame();
    }
}

// --- boat crossings

void MapController::TappedOnPirs1() {
    // Pier 1 is where this crossing starts; the boat ends at pier 2, hence the tag.
    StartCrossing("NearPirs2", CharacterMoveToPirs1());
}

void MapController::TappedOnPirs2() {
    StartCrossing("NearPirs1", CharacterMoveToPirs2());
}

// The boat takes the tag of the pier it will lie at once the crossing is over.
void MapController::StartCrossing(const std::string& boatTag, engine::Routine crossing) {
    if (IsBoatMoving || !isCanTappedOnGarden) {
        return;
    }
    // The tag changes before the boat moves, but presses on the boat find no use for it until
    // IsBoatMoving is cleared again.
    if (Boat) {
        Boat->gameObject().setTag(boatTag);
    }
    startRoutine(std::move(crossing));
}

void MapController::SetBoatFlip(bool flipped) {
    if (BoatSpriteRenderer) {
        BoatSpriteRenderer->setFlipX(flipped);
    }
    if (BoatForegroundSpriteRenderer) {
        BoatForegroundSpriteRenderer->setFlipX(flipped);
    }
}

// Where the boat moors, measured each frame from the pier's sprite.
engine::Vector2 MapController::MooringAtPirs1() const {
    // Reads the pier unchecked, so callers test Pirs1 first. The template's pier at (4.4, -0.35),
    // 0.5 wide, gives the mooring (4.4, -0.6).
    return {Pirs1->position().x, Pirs1->position().y - engine::drawnWidth(*Pirs1) * 0.5f};
}

engine::Vector2 MapController::MooringAtPirs2() const {
    // The same width gives y -0.35 - 0.5 / 2.4, about -0.558 here, where the template first places
    // the boat.
    return {Pirs2->position().x, Pirs2->position().y - engine::drawnWidth(*Pirs2) / 2.4f};
}

// Needs the walker, its figures and the boat to exist. The old parent is kept for the landing; as
// the boat's child the walker is carried along without steps of its own. The camera moves to the
// front figure because the side one is now hidden.
void MapController::SitInBoat() {
    engine::setActive(CharacterSide, false);
    Character->setPosition(CharacterSide->position());
    engine::setActive(Character, true);
    walkerParent_ = MainCharacter->parent();
    MainCharacter->setParent(Boat.get());
    ObjectForCameraMoving = Character->gameObject();
    sound_.Start(ClipNamed("SplashOfWater"), true);
}

// The mooring point is computed anew for each test and step, so a pier that moves is still
// reached. Losing the boat or the pier ends the sail early, and the crossing goes on to its
// landing.
engine::Routine MapController::SailToPier(bool toPirs2) {
    const engine::Ref<engine::Transform>& pier = toPirs2 ? Pirs2 : Pirs1;
    const auto mooring = [&] { return toPirs2 ? MooringAtPirs2() : MooringAtPirs1(); };
    while (Boat && pier && Boat->position().xy() != mooring()) {
        co_await engine::nextFrame();
        if (Boat && pier) {
            engine::stepTowards(*Boat, mooring(), 0.5f);
        }
    }
}

// From pier 1 (right coast) over to pier 2 (left coast).
engine::Routine MapController::CharacterMoveToPirs1() {
    if (!MainCharacter || !Character || !CharacterSide || !Boat || !Pirs2 || !Pris1 || !Pris2) {
        co_return;
    }
    // 1. start
    IsBoatMoving = true;
    // Ends a tap walk at its next frame, and the wanderers' walks too; a tap walk left running
    // would step the same root as this crossing.
    isMovingCharacter = false;
    FaceSide(kFacingLeft);
    Character->setLocalScale({0.8f, 0.8f, 0.1f});
    ShowSidePose();
    // 2. to the pier, 3. into the boat
    co_await WalkWalkerTo(At(Pris1, {0.05f, 0.05f}), 1, false);
    // The target is read once, after the first walk: with the boat at (4.4, -0.6) the walker goes
    // to (4.4, -0.65).
    co_await WalkWalkerTo(At(Boat, {0, -0.05f}), 0.25f, true);
    // 4. seated, 5. sail to the mooring point of pier 2
    SitInBoat();
    co_await SailToPier(true);
    // 6. land
    if (sound_.Source()) {
        sound_.Source()->setLoop(false);  // the splash ends with its clip
    }
    if (MainCharacter) {
        MainCharacter->setParent(walkerParent_.get());
    }
    ObjectForCameraMoving = CharacterSide->gameObject();
    FaceSide(kFacingLeft);
    ShowSidePose();
    ShowSoundCharactersInLeftCoast();
    // 7. walk off
    co_await WalkWalkerTo(At(Pris2, {0, 0.05f}), 1, false);
    // 8. end
    ShowFrontPose();
    isMovingCharacter = true;
    SetBoatFlip(false);
    // Cleared after the pose and the flip are set, since this lets taps and new crossings in
    // again.
    IsBoatMoving = false;
    isLeftCoast = true;
}

// From pier 2 (left coast) over to pier 1 (right coast).
engine::Routine MapController::CharacterMoveToPirs2() {
    if (!MainCharacter || !Character || !CharacterSide || !Boat || !Pirs1 || !Pris1 || !Pris2) {
        co_return;
    }
    // 1. start
    IsBoatMoving = true;
    isMovingCharacter = false;
    // A walker at x 1 has the template's standing point, x 2.68, on its right and so faces right.
    FaceSide(Pris2->position().x < Character->position().x ? kFacingLeft : kFacingRight);
    ShowSidePose();
    // 2. to the pier, 3. into the boat
    co_await WalkWalkerTo(At(Pris2, {0.05f, 0}), 1, true);
    FaceSide(kFacingRight);
    co_await WalkWalkerTo(At(Boat), 0.5f, false);
    // 4. seated, 5. sail to the mooring point of pier 1
    SitInBoat();
    co_await SailToPier(false);
    // 6. land
    if (sound_.Source()) {
        sound_.Source()->setLoop(false);
    }
    if (MainCharacter) {
        MainCharacter->setParent(walkerParent_.get());
        // The root moves in either pose, so the camera needs no other switch when the front pose
        // returns.
        ObjectForCameraMoving = MainCharacter->gameObject();
    }
    CharacterSide->setPosition(Character->position());
    ShowSidePose();
    FaceSide(Pirs1 && Pirs1->position().x > CharacterSide->position().x ? kFacingRight : kFacingLeft);
    ShowSoundCharactersInRightCoast();
    // 7. walk off
    co_await WalkWalkerTo(At(Pris1, {0, 0.03f}), 1, false);
    // 8. end
    if (Character && CharacterSide) {
        Character->setPosition(CharacterSide->position());
    }
    ShowFrontPose();
    isMovingCharacter = true;
    SetBoatFlip(true);
    IsBoatMoving = false;
    isLeftCoast = false;
}

// --- the kite

void MapController::ShowKite() {
    const engine::Ref<engine::Transform>& kite = GameCore::Kite;
    if (!kite) {
        return;
    }
    const engine::Transform* followed = Followed();
    kite->gameObject().setActive(true);
    kite->setLocalScale({0.4f, 0.4f, 0.4f});
    if (followed != nullptr) {
        const engine::Vector3 f = followed->position();
        kite->setPosition({f.x - 1, f.y + 1, f.z});
    }
    // Position, string and tilt run side by side, and each loop ends by itself once GameCore::Kite
    // is gone.
    startRoutine(MoveingKate());
    startRoutine(MovingThread());
    startRoutine(RotationKite());
}

engine::Routine MapController::MoveingKate() {
    while (GameCore::Kite) {
        const engine::Transform* followed = Followed();
        // While the followed figure is hidden, as the side figure is in the front pose, the kite
        // stays where it is.
        if (followed != nullptr && followed->gameObject().activeInHierarchy()) {
            const engine::Vector3 f = followed->position();
            // Behind the walker, on the side it came from.
            const engine::Vector3 target{f.x + (isCharacterDirectionLeft ? 0.7f : -0.7f), f.y + 1, f.z};
            engine::Transform& kite = *GameCore::Kite;
            // One unit a second: a frame of 0.02 s moves the kite by at most 0.02.
            kite.setPosition(engine::moveTowards(kite.position(), target, 1.0f * scene().deltaTime()));
        }
        co_await engine::nextFrame();
    }
}

engine::Routine MapController::MovingThread() {
    while (GameCore::Kite) {
        if (Thread && Character && CharacterSide && ParentForThread && ParentForThread2 && ParentForThread3) {
            const engine::Vector3 kite = GameCore::Kite->position();
            engine::Vector3 hand;
            float z = 0;
            // The string starts at the visible figure's hand. In the front pose that is the hand
            // on the kite's side: with the figure at x 3 and the kite at x 3.7, ParentForThread3.
            if (CharacterSide->gameObject().activeInHierarchy()) {
                hand = ParentForThread->position() + engine::Vector3{0.05f, 0, 0};
                z = ParentForThread->position().z;
            } else if (Character->position().x < kite.x) {
                hand = ParentForThread3->position() + engine::Vector3{0.05f, 0, 0};
                z = ParentForThread3->position().z;
            } else {
                hand = ParentForThread2->position() + engine::Vector3{-0.05f, 0, 0};
                z = ParentForThread3->position().z;
            }
            // A smaller z is nearer, so the added depth puts the string's ends behind the hand and
            // the kite.
            Thread->setPosition(0, {hand.x, hand.y - 0.09f, z + 0.8f});
            Thread->setPosition(1, {kite.x, kite.y, kite.z + 0.1f});
        }
        co_await engine::nextFrame();
    }
}

engine::Routine MapController::RotationKite() {
    while (GameCore::Kite) {
        if (CharacterSide) {
            engine::Transform& kite = *GameCore::Kite;
            const float kx = kite.position().x;
            const float sx = CharacterSide->position().x;
            if (kx != sx) {
                const engine::Quaternion target = engine::Quaternion::euler(0, 0, kx > sx ? -19.0f : 19.0f);
                // Lerping by the frame time eases the turn: a frame of 0.02 s covers about 2% of
                // what is left, so the kite slows as it nears its tilt.
                kite.setRotation(engine::Quaternion::lerp(kite.rotation(), target, scene().deltaTime()));
            }
        }
        co_await engine::nextFrame();
    }
}

}  // namespace camp
