#include "game/Controllers/Butterflies/ButterfliesController.h"

#include <algorithm>
#include <utility>

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Butterflies/ButterflyController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The garden the butterflies fly in (world units): x either side of the middle, y from the
// bottom to the top, which is a little higher for scenario 2; all at depth -2, in front of the
// child. They fly at 1 unit a second and rest 1 to 2.5 s at each point.
constexpr float kFlightX = 1.762f;
constexpr float kFlightBottom = -0.993f;
constexpr float kFlightTop = 0.693f;
constexpr float kFlightTopOfScenario2 = 0.6993f;
constexpr float kFlightZ = -2;
constexpr float kFlightSpeed = 1;
constexpr float kRestShortest = 1;
constexpr float kRestLongest = 2.5f;

// The walk: a fixed step a frame (so its speed follows the frame rate), ending 0.15 below the
// tapped point, and 0.4 short of a butterfly on the side the child comes from; a short pause
// once there. A butterfly asked for within 0.6 of the child then is caught.
constexpr float kWalkStep = 0.015f;
constexpr float kStandBelow = 0.15f;
constexpr float kStandAside = 0.4f;
constexpr double kTurnPause = 0.03;
constexpr float kReach = 0.6f;

// The catch, from its start: the net comes out, the butterfly goes, the swing ends.
constexpr double kNetOut = 0.5;
constexpr double kButterflyGone = 0.7;
constexpr double kSwingEnds = 1.8;
constexpr float kIconTurn = -33;  // degrees about z, of a caught butterfly's icon

// The finish: happy for 1.3 s, then back to the map 0.7 s later.
constexpr double kHappy = 1.3;
constexpr double kToTheMap = 0.7;

constexpr Vector3 kFacingRight{1, 1, 1};
constexpr Vector3 kFacingLeft{-1, 1, 1};

Ref<Transform> TransformOf(const Ref<engine::GameObject>& object) {
    return object ? Ref<Transform>(object->transform()) : Ref<Transform>();
}

}  // namespace

std::span<const engine::MessageHandler> ButterfliesController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&ButterfliesController::GarderTapped>("GarderTapped"),
        engine::handler<&ButterfliesController::ButterflyMouseDown>("ButterflyMouseDown"),
        engine::handler<&ButterfliesController::ClickBtnBack>("ClickBtnBack"),
    };
    return table;
}

// --- lifecycle

void ButterfliesController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    // Each place takes a name drawn from those not placed yet.
    engine::Random& random = scene().random();
    const int count = static_cast<int>(TargetItemNames.size());
    for (int i = 0; i < count; ++i) {
        const int j = random.range(i, count);
        std::swap(TargetItemNames[static_cast<std::size_t>(i)], TargetItemNames[static_cast<std::size_t>(j)]);
    }
    isMoved = true;
    if (!TargetItemNames.empty()) {
        ShowPicture(TargetItemNames.front());
    }
}

void ButterfliesController::onShown() {
    if (isStarted) {
        isMoved = true;
        StartFlights();
    }
}

void ButterfliesController::onStart() {
    isStarted = true;
    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    if (mainController_ && Background) {
        Background->setClip(mainController_->GetRandomAudioClip());
        Background->play();
    }
    PlaceBorders(scene(), LeftBorder, RightBorder, BorderYZ::Kept);
    if (RightBorder) {
        const Vector3 right = RightBorder->position();
        RightBorder->setPosition({right.x, 0, right.z});
    }
    StartFlights();
}

void ButterfliesController::onHidden() {
    isMoved = false;
}

// --- flights

void ButterfliesController::StartFlights() {
    // A butterfly past the last scenario has nowhere to fly.
    const int count = std::min(static_cast<int>(Butterflies.size()), kCount);
    for (int i = 0; i < count; ++i) {
        const Ref<ButterflyController>& butterfly = Butterflies[static_cast<std::size_t>(i)];
        if (butterfly && butterfly->IsCanMoving) {
            startRoutine(FlyButterfly(i));
        }
    }
}

void ButterfliesController::RebuildMotionScenarios() {
    engine::Random& random = scene().random();
    MotionScenarios.clear();
    for (int k = 0; k < kCount; ++k) {
        const float x = random.range(-kFlightX, kFlightX);
        const float y = random.range(kFlightBottom, k == 2 ? kFlightTopOfScenario2 : kFlightTop);
        MotionScenarios.emplace_back(std::vector<Vector3>{{x, y, kFlightZ}});
    }
}

// Each step: a new point, the butterfly turned toward it, the flight there (unless it is held),
// and a rest. A held butterfly stays where it is but still turns at every step.
engine::Routine ButterfliesController::FlyButterfly(int index) {
    const Ref<ButterflyController> butterfly = Butterflies[static_cast<std::size_t>(index)];
    const auto isFlying = [&] { return butterfly && butterfly->gameObject().activeInHierarchy(); };
    while (isFlying() && isMoved) {
        RebuildMotionScenarios();
        const Vector3 target = MotionScenarios[static_cast<std::size_t>(index)].Positions.front();
        butterfly->transform().setLocalScale(butterfly->transform().position().x > target.x ? kFacingRight
                                                                                            : kFacingLeft);
        while (isFlying() && butterfly->transform().position() != target && butterfly->IsCanMoving) {
            Transform& b = butterfly->transform();
            b.setPosition(engine::moveTowards(b.position(), target, kFlightSpeed * scene().deltaTime()));
            co_await engine::nextFrame();
        }
        co_await engine::seconds(scene().random().range(kRestShortest, kRestLongest));
    }
}

// --- taps

void ButterfliesController::GarderTapped(Vector3 point) {
    if (TmpButterfly) {
        TmpButterfly->IsCanMoving = true;
    }
    CurrentCorutineMoveCharacter.restart(MoveCharacter(point, {}));
}

void ButterfliesController::ButterflyMouseDown(const Ref<engine::GameObject>& object) {
    if (!object) {
        return;
    }
    const Ref<ButterflyController> butterfly = object->getComponent<ButterflyController>();
    if (!butterfly) {
        return;
    }
    TmpButterfly = butterfly;
    if (TargetItemSprite && object->name() == TargetItemSprite->sprite()) {
        CurrentDownButterfly = butterfly;
        butterfly->IsCanMoving = false;
    } else if (CurrentDownButterfly) {
        CurrentDownButterfly->IsCanMoving = true;
    }
    CurrentCorutineMoveCharacter.restart(MoveCharacter(object->transform().position(), butterfly));
}

// --- the walk

engine::Routine ButterfliesController::MoveCharacter(Vector3 point, Ref<ButterflyController> butterfly) {
    const Ref<Transform> standing = TransformOf(Character);
    const Ref<Transform> side = TransformOf(CharacterSide);
    if (!standing || !side) {
        co_return;
    }
    side->setPosition(standing->position());
    Character->setActive(false);
    CharacterSide->setActive(true);

    float dx = 0;
    if (butterfly) {
        dx = point.x < standing->position().x ? kStandAside : -kStandAside;
    }
    const Vector3 target{point.x + dx, point.y - kStandBelow, side->position().z};
    side->setLocalScale(target.x < standing->position().x ? kFacingLeft : kFacingRight);

    while (side && standing && side->position() != target) {
        side->setPosition(engine::moveTowards(side->position(), target, kWalkStep));
        standing->setPosition(side->position());
        co_await engine::nextFrame();
    }
    if (!side || !standing) {
        co_return;
    }
    side->setLocalScale(point.x < standing->position().x ? kFacingLeft : kFacingRight);
    co_await engine::seconds(kTurnPause);

    const bool isAskedFor =
        butterfly && CurrentTargetitemIndex < static_cast<int>(TargetItemNames.size()) &&
        butterfly->gameObject().name() == TargetItemNames[static_cast<std::size_t>(CurrentTargetitemIndex)];
    if (isAskedFor && standing) {
        const float distance =
            engine::Vector2::distance(butterfly->transform().position().xy(), standing->position().xy());
        if (distance < kReach) {
            butterfly->IsCanMoving = false;
            isTimer = true;
            startRoutine(CatchButterfly(butterfly));
            co_return;
        }
    }
    StandUp();
}

void ButterfliesController::StandUp() {
    if (Character && CharacterSide) {
        Character->transform().setPosition(CharacterSide->transform().position());
    }
    engine::setActive(CharacterSide, false);
    engine::setActive(Character, true);
}

// --- the catch

engine::Routine ButterfliesController::CatchButterfly(Ref<ButterflyController> butterfly) {
    SetFlag(CharacterSide, "Play", true);
    if (CharacterSizeAudio) {
        CharacterSizeAudio->setEnabled(false);
    }
    startRoutine(HideAfter(butterfly, kButterflyGone));

    co_await engine::seconds(kNetOut);
    engine::setActive(Sachok, true);
    PlayAudio("SoundWavedTheNettle");

    co_await engine::seconds(kSwingEnds - kNetOut);
    SetFlag(CharacterSide, "Play", false);
    if (CharacterSizeAudio) {
        CharacterSizeAudio->setEnabled(true);
    }
    isTimer = false;

    if (butterfly) {
        PutIconInNextSlot(butterfly->gameObject().name());
    }
    ++CurrentTargetitemIndex;
    if (CurrentTargetitemIndex < static_cast<int>(TargetItemNames.size())) {
        ShowPicture(TargetItemNames[static_cast<std::size_t>(CurrentTargetitemIndex)]);
    } else if (TargetItemSprite && TargetItemSprite->transform().parent() != nullptr) {
        TargetItemSprite->transform().parent()->gameObject().setActive(false);
    }
    if (CurrentTargetitemIndex == kCount) {
        startRoutine(FinishGame());
        SetFlag(Character, "IsHappy", true);
        SetFlag(Character, "IsNoHappy", false);
    }
    engine::setActive(Sachok, false);
    StandUp();
    PlayAudio("SoundOfTheButterflyHasMovedToThePanel");
}

engine::Routine ButterfliesController::HideAfter(Ref<ButterflyController> butterfly, double seconds) {
    co_await engine::seconds(seconds);
    if (butterfly) {
        butterfly->gameObject().setActive(false);
    }
}

// The first empty slot takes the butterfly's small icon, turned; with no empty slot or no icon
// of that name, nothing changes.
void ButterfliesController::PutIconInNextSlot(const std::string& name) {
    const auto slot =
        std::find_if(TargetItemSpritesCollected.begin(), TargetItemSpritesCollected.end(),
                     [](const Ref<engine::SpriteRenderer>& s) { return s && s->sprite() == kEmptySlot; });
    const std::string icon = name + "SmallIcon";
    const auto found = std::find(TargetItemSpritesSmallIcon.begin(), TargetItemSpritesSmallIcon.end(), icon);
    if (slot == TargetItemSpritesCollected.end() || found == TargetItemSpritesSmallIcon.end()) {
        return;
    }
    (*slot)->setSprite(*found);
    (*slot)->transform().setRotation(engine::Quaternion::euler(0, 0, kIconTurn));
}

// --- the finish

engine::Routine ButterfliesController::FinishGame() {
    engine::setActive(Sachok, false);
    StandUp();
    SetFlag(Character, "IsHappy", true);
    co_await engine::seconds(kHappy);
    SetFlag(Character, "IsHappy", false);
    co_await engine::seconds(kToTheMap);
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

// --- back

void ButterfliesController::ClickBtnBack() {
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->GoBackToMap(gameObject());
    }
}

// --- helpers

void ButterfliesController::ShowPicture(const std::string& name) {
    const auto found = std::find(TargetItemSprites.begin(), TargetItemSprites.end(), name);
    if (TargetItemSprite && found != TargetItemSprites.end()) {
        TargetItemSprite->setSprite(*found);
    }
}

void ButterfliesController::SetFlag(const Ref<engine::GameObject>& figure, std::string_view flag,
                                    bool value) {
    if (!figure) {
        return;
    }
    if (auto* animator = figure->getComponent<engine::Animator>()) {
        animator->setBool(flag, value);
    }
}

}  // namespace camp
