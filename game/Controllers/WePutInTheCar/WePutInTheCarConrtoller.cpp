/*
 * Plays the boarding scene with coroutines that move a bus, a door and three pairs of figures
 * frame by frame. onStart sets Story going, which awaits each step to its end, while loops for the
 * skies, the bus's bob, the arrow and scale changes run beside it until a flag, a target or a stop
 * ends them. Each family member is a front and a side figure that take turns at the same spot.
 * Button messages meet the story at awaitedTap_ and tapWait_: TapOn names a member and waits,
 * TakeTap ends the wait. A step that lacks its objects returns early and the story goes on.
 */
#include "game/Controllers/WePutInTheCar/WePutInTheCarConrtoller.h"

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Controllers/SkyDrift.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr Vector3 kOne{1, 1, 1};
constexpr SkyDrift kSkies{.wrapAboveX = 2.3f, .restartX = -1.937f, .wrap = SkyWrap::AfterTheStep};
// Indexed by kFather, kMother and kSon, so the order must match those constants.
constexpr std::string_view kStepsClips[] = {"CharacterStepsFather", "CharacterStepsMother",
                                            "CharacterStepsPanda"};

// One frame of a motion toward `target` at `speed` units per second; true in the frame it
// arrives.
bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    // moveTowards lands on the target itself once it is within reach, so the exact comparison
    // below does come true. At speed 1/3 and 0.02 s a frame, a way of 0.2 takes about 30 frames.
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

// A point's x and y (plus a lift in y) at the mover's own depth.
Vector3 AtOwnDepth(const Transform& point, const Transform& mover, float lift = 0) {
    // Keeping the mover's z means a walk never changes what the figure is drawn behind; depth
    // changes are made separately, before the target is computed.
    const Vector3 p = point.position();
    return {p.x, p.y + lift, mover.position().z};
}

Ref<Transform> TransformOf(const Ref<engine::GameObject>& object) {
    return object ? Ref<Transform>(object->transform()) : Ref<Transform>();
}

void MoveBy(Transform& object, Vector3 delta) {
    object.setPosition(object.position() + delta);
}

// Turns a figure to face the other way: (1, 1, 1) becomes (-1, 1, 1). The boarding scales that
// follow are negative in x too, so the shrinking doesn't pass through zero width.
Vector3 MirroredInX(Vector3 scale) {
    return {-scale.x, scale.y, scale.z};
}

}  // namespace

std::span<const engine::MessageHandler> WePutInTheCarConrtoller::messages() const {
    // Static because the returned span only points at the table. The strings must match the action
    // names in the buttons' table letter for letter, "ClickOnMather" included.
    static const engine::MessageHandler table[] = {
        engine::handler<&WePutInTheCarConrtoller::ClickOnSon>("ClickOnSon"),
        engine::handler<&WePutInTheCarConrtoller::ClickOnMather>("ClickOnMather"),
        engine::handler<&WePutInTheCarConrtoller::ClickOnFather>("ClickOnFather"),
        engine::handler<&WePutInTheCarConrtoller::ClickBtnBackToMainMenuAction>(
            "ClickBtnBackToMainMenuAction"),
    };
    return table;
}

// --- lifecycle

void WePutInTheCarConrtoller::onCreated() {
    if (Bus) {
        BusBody = Bus->find("Body");
    }
    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    isCanPlaySounds = true;
}

void WePutInTheCarConrtoller::onShown() {
    isBtnBackCliced = false;
    if (Character) {
        Character->setActive(true);
    }
    CheckCharactersSide();
    // Raised before the routine starts, since MoveSkys tests it on entry; onHidden clears it to
    // end the loop.
    isMoveSkys = true;
    startRoutine(MoveSkys());
}

void WePutInTheCarConrtoller::onStart() {
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    isArrowMove = true;
    // Must be true before Story runs: both bobbing loops test it on entry, and StartEffectOfRiding
    // doesn't set it.
    isEffectOfRiding = true;
    startRoutine(Story());
}

void WePutInTheCarConrtoller::onHidden() {
    if (Character) {
        Character->setActive(false);
    }
    isMoveSkys = false;
}

void WePutInTheCarConrtoller::CheckCharactersSide() {
    for (const Ref<engine::GameObject>& side : CharactersSide) {
        if (engine::isActive(side)) {
            SetIdle(side, true);
        }
    }
}

void WePutInTheCarConrtoller::SetIdle(const Ref<engine::GameObject>& figure, bool isIdle) {
    if (!figure) {
        return;
    }
    if (auto* animator = figure->getComponent<engine::Animator>()) {
        animator->setBool("IsIdle", isIdle);
    }
}

// --- skies

engine::Routine WePutInTheCarConrtoller::MoveSkys() {
    while (isMoveSkys) {
        DriftSkies(Skys, kSkies);
        co_await engine::nextFrame();
    }
}

// --- the story

engine::Routine WePutInTheCarConrtoller::Story() {
    co_await StartMoveBusToMidle();
    co_await DelayForOpenedDoor();
    // Each member sets off a frame after the one before; the door shuts a frame after the son.
    for (int i = kFather; i <= kSon; ++i) {
        co_await engine::nextFrame();
        co_await TurnsOutFamily(i);
    }
    co_await engine::nextFrame();
    co_await CloseDoor();

    co_await TapOn(kSon);
    co_await SonGetsOn();
    co_await TapOn(kMother);
    co_await MatherGetsOn();
    co_await TapOn(kFather);
    co_await FatherGetsOn();

    co_await MovingBusToFinish();
}

// The tap's message ends this wait at once, so the boarding runs on from inside the tap, in
// its frame. A tap on anyone else, or while nobody is awaited, does nothing.
engine::Routine WePutInTheCarConrtoller::TapOn(int who) {
    // Set before the wait begins, so that a tap can be matched from the first moment.
    awaitedTap_ = who;
    co_await tapWait_.restart(UntilStopped());
}

engine::Routine WePutInTheCarConrtoller::UntilStopped() {
    // Has no end of its own; the wait is over only when tapWait_ is stopped.
    for (;;) {
        co_await engine::nextFrame();
    }
}

void WePutInTheCarConrtoller::TakeTap(int who) {
    if (who == awaitedTap_) {
        // Cleared before the stop, because the story resumes inside stop(). If a boarding returns
        // early there, the next TapOn names its member within this same call, and clearing
        // afterwards would wipe that name and drop the member's taps.
        awaitedTap_ = kNobody;
        tapWait_.stop();
    }
}

// --- the bus drives up

engine::Routine WePutInTheCarConrtoller::StartMoveBusToMidle() {
    if (!Bus || !BusBody) {
        co_return;
    }
    StartEffectOfRiding();
    PlayAudio("TheCarDroveUpAndStopped");

    float width = 0;
    // Without a renderer the width stays 0, the stop equals the current position and the bus
    // arrives at once.
    if (const auto* body = BusBody->gameObject().getComponent<engine::SpriteRenderer>()) {
        width = body->bounds().size.x;
    }
    // Fixed before the loop, as the bus's own position changes in it. A body 1.35 wide gives 1.35
    // + 0.5 = 1.85 units, about 1.85 s at speed 1.
    const Vector3 stop = Bus->position() + Vector3{width + width / 2.7f, 0, 0};
    while (!StepToward(*Bus, stop, 1.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    isEffectOfRiding = false;
}

// The body first rises for 0.5 s, then sinks for 0.5 s, and so on, while isEffectOfRiding holds.
void WePutInTheCarConrtoller::StartEffectOfRiding() {
    // EffectOfRidingFirst flips this to false on its first pass, and false is the rising direction
    // in EffectOfRiding. Half a second at 0.035 moves the body 0.0175 units.
    isUp = true;
    startRoutine(EffectOfRidingFirst());
    startRoutine(EffectOfRiding());
}

engine::Routine WePutInTheCarConrtoller::EffectOfRidingFirst() {
    while (isEffectOfRiding) {
        isUp = !isUp;
        co_await engine::seconds(0.5);
    }
}

engine::Routine WePutInTheCarConrtoller::EffectOfRiding() {
    while (isEffectOfRiding && BusBody) {
        const float speed = isUp ? -0.035f : 0.035f;
        BusBody->translate({0, speed * scene().deltaTime(), 0});
        co_await engine::nextFrame();
    }
}

// --- the house door and the family coming out

engine::Routine WePutInTheCarConrtoller::DelayForOpenedDoor() {
    OpenDoor();
    co_await engine::seconds(0.3);
}

void WePutInTheCarConrtoller::OpenDoor() {
    PlayAudio("OpenedDoor");
    if (Door) {
        // CloseDoor adds the same amounts back, so the two offsets must be changed together.
        MoveBy(Door->transform(), {-0.29f, -0.02f, 0});
        Door->setSprite(OpenedDoor);
    }
}

engine::Routine WePutInTheCarConrtoller::TurnsOutFamily(int i) {
    const Ref<engine::GameObject> front = Characters[static_cast<std::size_t>(i)];
    const Ref<engine::GameObject> side = CharactersSide[static_cast<std::size_t>(i)];
    // A member with either figure missing is skipped, and the story goes on with the next one.
    if (!front || !side) {
        co_return;
    }
    // F faces the child, S walks sideways; they take turns being shown at the same spot.
    const Ref<Transform> F = front->transform();
    const Ref<Transform> S = side->transform();

    side->setActive(true);
    F->setPosition(S->position());
    front->setActive(false);
    // Half size for the moment the front figure first appears; ChangeScale grows it to full size
    // below while it walks.
    F->setLocalScale({0.5f, 0.5f, 0});
    PlayAudio(kStepsClips[i], 3.5f);

    // Out of the door, sideways.
    const float dx = i == kFather ? 0.2f : 0.21f;
    const Vector3 outside = S->position() + Vector3{dx, 0, 0};
    while (!StepToward(*S, outside, 1.0f / 3.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }

    // Turning to the viewer.
    if (i == kSon && Door) {
        MoveBy(Door->transform(), {0, 0, 3});
    }
    // The step is taken from this frame's time and reused on each later one. At 1/60 s it is
    // 0.025, and the distance from (0.5, 0.5, 0) to (1, 1, 1) is about 1.22, so the growth takes
    // about 49 frames. It is not awaited.
    startRoutine(ChangeScale(F, kOne, 1.5f * scene().deltaTime()));
    // Brings the figure from behind the house wall to in front of it: the template's 1.7 becomes
    // 0.2, the wall being at 1. It has to come before the front figure copies this position.
    MoveBy(*S, {0, 0, -1.5f});
    side->setActive(false);
    F->setPosition(S->position());
    front->setActive(true);
    SetIdle(front, true);

    const Ref<Transform> position = Positions[static_cast<std::size_t>(i)];
    // The son goes all the way as his front figure; the parents change back to the side figure for
    // the last stretch.
    if (i == kSon) {
        const Vector3 place = position ? AtOwnDepth(*position, *S) : F->position();
        while (!StepToward(*F, place, 1.0f / 3.0f, scene().deltaTime())) {
            co_await engine::nextFrame();
        }
        SetIdle(front, false);
        S->setLocalScale(kOne);
        co_return;
    }

    // A few steps toward the viewer, then sideways to the place in front of the house.
    const Vector3 forward = i == kFather ? Vector3{0.15f, -0.2f, 0} : Vector3{0.1f, -0.18f, 0};
    const Vector3 ahead = F->position() + forward;
    while (!StepToward(*F, ahead, 1.0f / 3.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    SetIdle(front, false);
    front->setActive(false);

    S->setPosition(F->position());
    side->setActive(true);
    // Only z starts at 0, so the growth toward 1 leaves the width and height as they are.
    S->setLocalScale({1, 1, 0});
    startRoutine(ChangeScale(S, kOne, 1.5f * scene().deltaTime()));
    const Vector3 place = position ? AtOwnDepth(*position, *S) : S->position();
    while (!StepToward(*S, place, 1.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // The front figure takes over at the end because it is the one with the collider and the
    // button, and so the one that can be tapped.
    side->setActive(false);
    F->setPosition(S->position());
    front->setActive(true);
}

engine::Routine WePutInTheCarConrtoller::CloseDoor() {
    PlayAudio("ClosedDoor");
    if (Door) {
        // The depth it was pushed back by for the son stays.
        MoveBy(Door->transform(), {0.29f, 0.02f, 0});
        Door->setSprite(ClosedDoor);
    }
    co_await engine::seconds(0.5);
    isFamalyInOutHouse = true;
    ShowArrow(Characters[kSon]);
}

// --- the arrow

void WePutInTheCarConrtoller::ShowArrow(const Ref<engine::GameObject>& target) {
    PlayAudio("SoundPrompts");
    isArrowMove = true;
    if (!Arrow || !target) {
        return;
    }
    Transform& arrow = Arrow->transform();
    // The height is reset too, so the bob starts from 0.297 wherever the last one was cut off.
    arrow.setPosition({target->transform().position().x, 0.297f, arrow.position().z});
    // Shown before the bob starts, since MoveArrow ends when it finds the arrow hidden.
    Arrow->setActive(true);
    // One bob at a time: the last one is stopped before the new one starts.
    arrowMove_.restart(MoveArrow());
}

engine::Routine WePutInTheCarConrtoller::MoveArrow() {
    const Ref<Transform> arrow = TransformOf(Arrow);
    // A swing of 0.3 at speed 0.5 takes 0.6 s, so up and down take about 1.2 s.
    float lift = 0.3f;  // up first
    while (arrow) {
        const Vector3 end = arrow->position() + Vector3{0, lift, 0};
        while (!StepToward(*arrow, end, 0.5f, scene().deltaTime())) {
            co_await engine::nextFrame();
        }
        // Tested only at the end of a swing, so a hidden arrow still finishes the one it is in.
        if (!engine::isActive(Arrow)) {
            co_return;
        }
        lift = -lift;
        co_await engine::nextFrame();
    }
}

// --- boarding

void WePutInTheCarConrtoller::ClickOnSon() {
    TakeTap(kSon);
}

void WePutInTheCarConrtoller::ClickOnMather() {
    TakeTap(kMother);
}

void WePutInTheCarConrtoller::ClickOnFather() {
    TakeTap(kFather);
}

// The steps every boarding begins with: the arrow goes, the steps play, and the front figure
// gives way to its side figure, which walks into the bus.
Ref<Transform> WePutInTheCarConrtoller::StartBoarding(int who, std::string_view steps, float stepsSeconds,
                                                      bool takesFrontZ) {
    engine::setActive(Arrow, false);
    isArrowMove = false;
    PlayAudio(steps, stepsSeconds);
    const Ref<engine::GameObject> front = Characters[static_cast<std::size_t>(who)];
    const Ref<engine::GameObject> side = CharactersSide[static_cast<std::size_t>(who)];
    // The empty result tells the calling routine to give up this boarding.
    if (!front || !side) {
        return {};
    }
    front->setActive(false);
    const Vector3 f = front->transform().position();
    const Vector3 s = side->transform().position();
    // The side figure starts where the front one stood. Only the father takes the front's depth as
    // well; the son and the mother keep the side figure's own.
    side->transform().setPosition({f.x, f.y, takesFrontZ ? f.z : s.z});
    side->setActive(true);
    return side->transform();
}

// Seated figures ride with the bus body, which bobs when the bus drives.
void WePutInTheCarConrtoller::SitDown(Transform& figure) {
    if (BusBody) {
        figure.setParent(&*BusBody);
    }
}

engine::Routine WePutInTheCarConrtoller::SonGetsOn() {
    const Ref<Transform> S = StartBoarding(kSon, "CharacterStepsPanda", 3.7f, false);
    // WalkToTheDoor uses the door point without a check, so each caller tests PositionsInBus[1]
    // first.
    if (!S || !PositionsInBus[1] || !PositionsInBus[2]) {
        co_return;
    }
    S->setLocalScale({-1, 1, 1});
    co_await WalkToTheDoor(S, {-0.9f, 0.9f, 0.9f}, scene().deltaTime());
    const Vector3 at = S->position();
    S->setPosition({at.x, at.y, -1});
    S->setLocalScale({-0.7f, 0.7f, 0.7f});
    // Computed after the move to depth -1, because the target copies the figure's present z;
    // computed earlier, it would draw him back to the old depth during the walk.
    const Vector3 seat = AtOwnDepth(*PositionsInBus[2], *S, 0.1f);
    while (!StepToward(*S, seat, 0.25f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }

    S->setLocalScale({0.7f, 0.7f, 0.7f});
    if (auto* animator = S->gameObject().getComponent<engine::Animator>()) {
        animator->setEnabled(false);
    }
    SitDown(*S);
    S->setLocalRotation(engine::Quaternion::identity());
    // Read after SitDown, when local coordinates are those of the bus body.
    const Vector3 local = S->localPosition();
    S->setLocalPosition({-0.035f, local.y, local.z});
    isSonInBus = true;
    ShowArrow(Characters[kMother]);
}

// Every member walks to the bus door at 1 a second, turning to the given scale on the way.
engine::Routine WePutInTheCarConrtoller::WalkToTheDoor(Ref<Transform> S, Vector3 turnTo, float turnStep) {
    const engine::RoutineHandle turning = startRoutine(ChangeScale(S, turnTo, turnStep));
    const Vector3 door = AtOwnDepth(*PositionsInBus[1], *S);
    while (S && !StepToward(*S, door, 1.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // A short walk can end before the turn does. The callers set a new scale right after this, and
    // a turn still running would pull it back.
    stopRoutine(turning);
}

engine::Routine WePutInTheCarConrtoller::MatherGetsOn() {
    const Ref<Transform> S = StartBoarding(kMother, "CharacterStepsMother", 2.0f, false);
    const Ref<engine::GameObject> front = Characters[kMother];
    if (!S || !front || !PositionsInBus[1]) {
        co_return;
    }
    S->setLocalScale(MirroredInX(front->transform().localScale()));
    co_await WalkToTheDoor(S, {-0.87f, 0.87f, 0.87f}, 0.5f * scene().deltaTime());

    S->setLocalScale({0.6f, 0.6f, 0.6f});
    SitDown(*S);
    const Vector3 at = S->position();
    // The front figure's 0.2 gives -0.8, between the bus body at -2 and its inside at -0.5. Her
    // seat is the door point, so there is no second walk.
    S->setPosition({at.x, at.y, front->transform().position().z - 1});
    SetIdle(CharactersSide[kMother], true);
    S->setLocalRotation(engine::Quaternion::identity());
    isMatherrInBus = true;
    ShowArrow(Characters[kFather]);
}

engine::Routine WePutInTheCarConrtoller::FatherGetsOn() {
    isFatherInBus = true;
    const Ref<Transform> S = StartBoarding(kFather, "CharacterStepsFather", 3.7f, true);
    const Ref<engine::GameObject> front = Characters[kFather];
    if (!S || !front || !PositionsInBus[1] || !PositionsInBus[0]) {
        co_return;
    }
    S->setLocalScale(MirroredInX(front->transform().localScale()));
    co_await WalkToTheDoor(S, {-0.87f, 0.87f, 0.87f}, 0.5f * scene().deltaTime());
    S->setLocalScale({0.6f, 0.6f, 0.6f});
    const Vector3 at = S->position();
    S->setPosition({at.x, at.y, -1});
    const Vector3 seat = AtOwnDepth(*PositionsInBus[0], *S, 0.05f);
    while (!StepToward(*S, seat, 1.0f / 3.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }

    isArrowMove = true;
    SetIdle(CharactersSide[kFather], true);
    // Seated last, after the walk in world coordinates. The bus stands still during boarding, so a
    // seat position computed once stays right.
    SitDown(*S);
}

engine::Routine WePutInTheCarConrtoller::ChangeScale(Ref<Transform> object, Vector3 scale, float step) {
    // Ends on exact equality, which moveTowards reaches; `step` must be above 0 for that.
    while (object && object->localScale() != scale) {
        object->setLocalScale(engine::moveTowards(object->localScale(), scale, step));
        co_await engine::nextFrame();
    }
}

// --- the bus drives off

engine::Routine WePutInTheCarConrtoller::MovingBusToFinish() {
    co_await engine::seconds(0.5);
    // The bob now runs for the rest of the view's life.
    isEffectOfRiding = true;
    StartEffectOfRiding();
    PlayAudio("TheCarDroveOff");
    if (!Bus) {
        co_return;
    }
    // 5.5 units at speed 2 take 2.75 s, and only then is the next view asked for.
    const Vector3 away = Bus->position() + Vector3{5.5f, 0, 0};
    while (!StepToward(*Bus, away, 2.0f, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    GoToNextLevel();
}

void WePutInTheCarConrtoller::GoToNextLevel() {
    // Once back has been pressed, the end of the drive must not open a second view.
    if (isBtnBackCliced) {
        return;
    }
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::RoadToTheCamp);
    }
    isCanPlaySounds = false;
}

// --- back

void WePutInTheCarConrtoller::ClickBtnBackToMainMenuAction() {
    isBtnBackCliced = true;
    // Played before isCanPlaySounds is cleared below; after that the click would be silent.
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->Back(gameObject());
    }
    isCanPlaySounds = false;
}

}  // namespace camp
