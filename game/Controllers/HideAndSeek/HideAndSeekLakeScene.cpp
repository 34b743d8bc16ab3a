// Hide-and-seek's lake scene around the child: walking to a tapped point, the camera follow,
// the drifting skies and the kite on its string.

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/motion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/HideAndSeek/HideAndSeekController.h"
#include "game/Controllers/SkyDrift.h"
#include "game/Core/GameCore.h"

namespace camp {

namespace {

// The sign mirrors the side figure, while 0.8 keeps its width equal to the y scale FaceSide sets.
constexpr float kFacingLeft = -0.8f;
constexpr float kFacingRight = 0.8f;
// The clouds span the scene as the template lays it out.
constexpr SkyDrift kSkies{.wrapAboveX = 2, .restartX = -10.5f, .wrap = SkyWrap::AfterTheStep};
// The kite trails this far behind the child, on the side it walks away from, and this high.
constexpr float kKiteBehind = 0.7f;
constexpr float kKiteAbove = 1;
constexpr float kKiteLean = 19;  // degrees about z, away from the child

}  // namespace

// --- the child's poses

void HideAndSeekController::FaceSide(float xScale) {
    // Turns the side figure alone, so the turn is seen only while the side pose is shown.
    if (MainCharacter.MainCharacterSide) {
        MainCharacter.MainCharacterSide->setLocalScale({xScale, 0.8f, 0.1f});
    }
}

// Swaps visibility only and moves nothing: a caller that needs the figures aligned does that
// first, as GarderTapped does.
void HideAndSeekController::ShowSidePose() {
    engine::setActive(MainCharacter.MainCharacter, false);
    engine::setActive(MainCharacter.MainCharacterSide, true);
}

void HideAndSeekController::ShowFrontPose() {
    engine::setActive(MainCharacter.MainCharacterSide, false);
    engine::setActive(MainCharacter.MainCharacter, true);
}

// --- walking to a tapped point

void HideAndSeekController::GarderTapped(engine::Vector3 point) {
    if (IsBoatMoving || !isCanClickedForMoveCharated) {
        return;
    }
    const engine::Ref<engine::Transform>& front = MainCharacter.MainCharacter;
    const engine::Ref<engine::Transform>& side = MainCharacter.MainCharacterSide;
    if (!front || !side || !MainCharacter.Object) {
        return;
    }
    // With the front figure at x 0.3, a tap at x -1 faces left (-0.8), and a tap at exactly 0.3
    // counts as right.
    const bool left = point.x < front->position().x;
    FaceSide(left ? kFacingLeft : kFacingRight);
    // MoveingKate reads this to choose the side the kite trails on.
    isCharacterDirectionLeft = left;
    side->setPosition(front->position());
    ShowSidePose();
    // A new tap replaces the walk under way, so two walks do not pull the root towards different
    // points.
    CurrentCorutineMoveCharacter.restart(MoveCharacter(point));
}

// The feet stop 0.2 below the tapped point. Arrival is seen at the side figure, which sits at
// the root's x and y while the root is moved.
engine::Routine HideAndSeekController::MoveCharacter(engine::Vector3 point) {
    const engine::Vector2 target{point.x, point.y - 0.2f};
    const engine::Ref<engine::Transform> root = MainCharacter.Object;
    const engine::Ref<engine::Transform> side = MainCharacter.MainCharacterSide;
    // The exact comparison relies on stepTowards landing on the target. A tap at y -0.5 gives a
    // target y of -0.7.
    while (root && side && side->position().xy() != target) {
        // Tested before the step, because the crossing moves the same root and both would
        // otherwise pull at it.
        if (!isMovingCharacter) {
            co_return;  // a crossing took the child: it ends where it is, as it is
        }
        engine::stepTowards(*root, target, 1);
        co_await engine::nextFrame();
    }
    // If a crossing cleared the flag during the last frame of the walk, the side pose it has shown
    // must stay.
    if (isMovingCharacter) {
        ShowFrontPose();
    }
}

// --- camera and skies

engine::Routine HideAndSeekController::MoveCamera() {
    // The followed object is read anew each frame, since crossings reassign it. While it is null
    // the camera stays put but the loop goes on.
    while (isMovingCamera) {
        engine::Camera* camera = scene().mainCamera();
        if (camera != nullptr && ObjectForCameraMoving) {
            camera->followX(ObjectForCameraMoving->position().x, MapPositionLeftX, MapPositionRightX);
        }
        co_await engine::nextFrame();
    }
}

engine::Routine HideAndSeekController::MoveSkys() {
    for (;;) {
        DriftSkies(Skys, kSkies);
        co_await engine::nextFrame();
    }
}

// --- the kite

void HideAndSeekController::HangTheKite() {
    // GameCore::Kite must be set before the call. The routines started below test it each frame
    // and end once it is null.
    engine::Transform& kite = *GameCore::Kite;
    if (Thread) {
        if (ParentForThread) {
            Thread->setPosition(0, ParentForThread->position() + engine::Vector3{0, 0, 0.3f});
        }
        Thread->setPosition(1, kite.position() + engine::Vector3{0, 0, 2});
    }
    kite.gameObject().setActive(true);
    kite.setLocalScale({0.4f, 0.4f, 0.4f});
    if (ObjectForCameraMoving) {
        // The kite starts one unit left of and above the followed object and keeps its depth: from
        // (0.3, -0.45) it starts at (-0.7, 0.55).
        const engine::Vector3 f = ObjectForCameraMoving->position();
        kite.setPosition({f.x - 1, f.y + 1, kite.position().z});
    }
    if (Thread) {
        Thread->gameObject().setActive(true);
    }
    // Call this once per kite: a second set of these loops would move it twice a frame, at double
    // speed.
    startRoutine(MoveingKate());
    startRoutine(MovingThread());
    startRoutine(RotationKite());
}

engine::Routine HideAndSeekController::MoveingKate() {
    while (GameCore::Kite) {
        const engine::Ref<engine::Transform>& side = MainCharacter.MainCharacterSide;
        if (ObjectForCameraMoving && side) {
            const engine::Vector3 s = side->position();
            // Walking left puts the kite to the right: with the child at x -1 the target is x
            // -0.3.
            const float behind = isCharacterDirectionLeft ? kKiteBehind : -kKiteBehind;
            const engine::Vector3 target{ObjectForCameraMoving->position().x + behind, s.y + kKiteAbove,
                                         s.z - 0.3f};
            engine::Transform& kite = *GameCore::Kite;
            // Scaled by the frame time, this is at most one unit a second in all three axes
            // together, so the kite lags behind and catches up.
            kite.setPosition(engine::moveTowards(kite.position(), target, 1.0f * scene().deltaTime()));
        }
        co_await engine::nextFrame();
    }
}

engine::Routine HideAndSeekController::MovingThread() {
    while (GameCore::Kite) {
        const engine::Ref<engine::Transform>& front = MainCharacter.MainCharacter;
        const engine::Ref<engine::Transform>& side = MainCharacter.MainCharacterSide;
        if (Thread && front && side && ParentForThread && ParentForThread2 && ParentForThread3) {
            const engine::Vector3 kite = GameCore::Kite->position();
            engine::Vector3 hand;
            float depth = 0;
            // The visible pose decides where the string starts. In the front pose it is the hand
            // on the kite's side: with the child at x 0.3 and the kite at -0.4, ParentForThread2.
            if (side->gameObject().activeInHierarchy()) {
                hand = ParentForThread->position() + engine::Vector3{0.05f, 0, 0};
                depth = side->position().z;
            } else if (front->position().x < kite.x) {
                hand = ParentForThread3->position() + engine::Vector3{0.05f, 0, 0};
                depth = front->position().z;
            } else {
                hand = ParentForThread2->position() + engine::Vector3{-0.05f, 0, 0};
                depth = front->position().z;
            }
            // A larger z is farther from the camera, so the string runs behind both the figure and
            // the kite.
            Thread->setPosition(0, {hand.x, hand.y - 0.09f, depth + 0.3f});
            Thread->setPosition(1, {kite.x, kite.y, kite.z + 0.5f});
        }
        co_await engine::nextFrame();
    }
}

engine::Routine HideAndSeekController::RotationKite() {
    while (GameCore::Kite) {
        if (MainCharacter.MainCharacterSide) {
            engine::Transform& kite = *GameCore::Kite;
            const float kx = kite.position().x;
            const float sx = MainCharacter.MainCharacterSide->position().x;
            // Directly above the child neither side applies, so the kite keeps its present lean.
            if (kx != sx) {
                const engine::Quaternion target =
                    engine::Quaternion::euler(0, 0, kx > sx ? -kKiteLean : kKiteLean);
                // The frame time serves as the fraction of the remaining turn, about a sixtieth
                // per frame at 60 frames a second, so the lean eases in and slows near its target.
                kite.setRotation(engine::Quaternion::lerp(kite.rotation(), target, scene().deltaTime()));
            }
        }
        co_await engine::nextFrame();
    }
}

}  // namespace camp
