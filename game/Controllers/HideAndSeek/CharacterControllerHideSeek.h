#pragma once
// One of the five friends who hide. At the end of the countdown it jumps to its hide place and
// peeks out now and then. A tap finds it: it walks out to the exit of its place (the hider of
// place 1 comes at once), then follows the child at a distance of its own, and rides the
// followers' boat when the child crosses the lake (the controller moves it then).
//
// The hider is a root with two child objects: first its front figure (standing), then its side
// figure (walking, with an animator). A figure's x scale gives its facing: positive is right.

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"

namespace camp {

class HideAndSeekController;

class CharacterControllerHideSeek final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> Character;      // the front figure, child 0
    engine::Ref<engine::Transform> CharacterSide;  // the side figure, child 1

    // --- found when the hider is made or starts
    engine::Ref<HideAndSeekController> HideAndSeek;
    engine::Ref<engine::Transform> MainCharacter;  // the child's front figure
    engine::Ref<engine::BoxCollider2D> CurrentCollaider;

    // --- state
    engine::Vector3 HidePosition;
    engine::Vector3 ShowPosition;
    bool isHide = false;  // hidden and not found yet
    float OldPositionZ = 0;
    bool isCanMoving = false;  // may walk after the child; cleared while it rides the boat
    bool isFollow = false;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onPointerDown() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;

    // Given at the end of the countdown: the hider jumps to its hide place and peeks from then on.
    void SetPositions(engine::Vector3 showPosition, engine::Vector3 hidePosition);
    void SetNormalPosition();
    void Hide();

private:
    engine::Routine TipsAndTricks();
    // The exit of this hider's hide place; empty for place 1 (and any other x).
    engine::Ref<engine::Transform> ExitOfTheHidePlace() const;
    engine::Routine GoToObjectForMoving(engine::Ref<engine::Transform> target);
    engine::Routine MoveToCharacter();
    engine::Routine FollowTheCharacter();
    void SetFiguresScale(float xScale);
    void ShowFront();
    void ShowSide();
    void TouchedBy(const engine::Collider2D& other);

    engine::RoutineSlot following_{*this};
};

}  // namespace camp
