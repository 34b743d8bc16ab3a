#include "game/Controllers/RepairMotor/RepairMotorController.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RepairMotor/BrokenDetailController.h"
#include "game/Controllers/RepairMotor/HandController.h"
#include "game/Controllers/RepairMotor/HoodController.h"
#include "game/Controllers/RepairMotor/NewDetailController.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"
#include "game/Controllers/RepairMotor/RepairMotorMessages.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kBrokenParts = 4;
constexpr float kFingerRate = 0.2f;  // scale per second
constexpr float kFingerLargest = 1.0f;
constexpr float kFingerSmallest = 0.7f;
constexpr double kHintDelay = 1.0;
// Counted in all three coordinates: the part is held nearer the camera than it lay.
constexpr float kHandOverDistance = 0.9f;
constexpr Vector2 kBurstInTheHand{0.2f, 0.15f};
constexpr Vector2 kPanelUp{0, 1.4f};
constexpr Vector2 kPanelDown{0, 0.65f};
constexpr float kPanelSpeed = 1.0f;
constexpr float kOutlineStep = 0.01f;  // a frame
constexpr float kOutlineLargest = 1.15f;
constexpr float kOutlineRest = 1.0f;
constexpr double kKeyOutSoundDelay = 0.2;
constexpr float kLockSlide = 1.0f;
constexpr float kLockInSpeed = 1.5f;
constexpr float kLockOutSpeed = 1.0f;
constexpr float kKeyTurn = -2.5f;  // degrees about its own z, clockwise on screen
// The key's world rotation as a unit quaternion: z below this after 92.5 degrees, not at 90.
constexpr float kKeyTurnedZ = -0.72f;
constexpr double kKeyTurnWait = 0.01;
constexpr float kEngineSoundSeconds = 2.15f;
constexpr float kShake = 0.009f;
constexpr int kShakeCycles = 4;
constexpr double kShakeWait = 0.05;
constexpr double kBeforeTheRoad = 0.5;

// One frame of a motion toward `target` at `speed` units per second; true once it is there.
bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

// Sets the x scale and moves y by as much; z stays.
void GrowXYTo(Transform& object, float x) {
    const Vector3 s = object.localScale();
    object.setLocalScale({x, s.y + (x - s.x), s.z});
}

}  // namespace

std::span<const engine::MessageHandler> RepairMotorController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&RepairMotorController::HoodOpened>(motor::kHoodOpened),
        engine::handler<&RepairMotorController::HoodClosed>(motor::kHoodClosed),
        engine::handler<&RepairMotorController::LetGoBrokenDetailAction>(motor::kLetGoBrokenDetailAction),
        engine::handler<&RepairMotorController::ClickBtnBackAction>(motor::kClickBtnBackAction),
        engine::handler<&RepairMotorController::ClickKey>(motor::kClickKey),
    };
    return table;
}

// --- creation and set-up

void RepairMotorController::onCreated() {
    GameCore::StartMovingBroken.add<&RepairMotorController::StartMovingDetail>(this);
    GameCore::ReplacedDetail.add<&RepairMotorController::ReplacedDetailAction>(this);

    ScalesForNewDetails = {
        {"Battery", {0.6f, 0.6f, 0.6f}},   {"Bottle2", {0.7f, 0.7f, 0.7f}},
        {"Bottle", {0.7f, 0.7f, 0.7f}},    {"Engine", {0.35f, 0.35f, 0.35f}},
        {"Tube", {0.7f, 0.7f, 0.7f}},      {"Wires", {0.53f, 0.5f, 0.5f}},
        {"Cooler", {0.7f, 0.7f, 0.7f}},    {"PowerSupply", {0.9f, 0.9f, 0.9f}},
        {"Cooling", {0.65f, 0.7f, 0.65f}},
    };

    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    GameCore::IsRepairedBus = true;
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void RepairMotorController::onShown() {
    if (Particle) {
        Particle->stop();
    }
}

void RepairMotorController::onStart() {
    // The borders keep their template y (the view's own, 0) and z.
    PlaceBorders(scene(), LeftBorder, RightBorder, BorderYZ::Kept);
    startRoutine(FingerAnimation());
    for (int i = 0; i < kBrokenParts; ++i) {
        SetRandomBrokenDeteil();
    }
}

void RepairMotorController::onDestroyed() {
    GameCore::StartMovingBroken.remove<&RepairMotorController::StartMovingDetail>(this);
    GameCore::ReplacedDetail.remove<&RepairMotorController::ReplacedDetailAction>(this);
}

void RepairMotorController::SetRandomBrokenDeteil() {
    // With every slot broken already no draw could end.
    const bool anyWhole = std::any_of(
        RepairMotorItemControllers.begin(), RepairMotorItemControllers.end(),
        [](const Ref<motor::RepairMotorItemController>& slot) { return slot && !slot->IsBroken; });
    if (!anyWhole) {
        return;
    }
    const int count = static_cast<int>(RepairMotorItemControllers.size());
    Ref<motor::RepairMotorItemController> slot;
    do {
        slot = RepairMotorItemControllers[static_cast<std::size_t>(scene().random().range(0, count))];
    } while (!slot || slot->IsBroken);
    slot->SetBrokenDetail();

    const auto spare = std::find_if(NewItems.begin(), NewItems.end(),
                                    [](const Ref<motor::NewDetailController>& s) { return s && !s->isBusy; });
    if (spare == NewItems.end()) {
        return;
    }
    const std::string sprite = slot->GetSprite();
    // A sprite the table does not name keeps the image at its own scale.
    const auto entry = ScalesForNewDetails.find(sprite);
    const Vector3 scale = entry != ScalesForNewDetails.end() ? entry->second : (*spare)->ImageScale();
    (*spare)->SetDetail(sprite, scale, slot->GetTargetName());
}

// Grows to 1, shrinks to 0.7, and again, for the whole life of the view (unseen once the hood
// is tapped).
engine::Routine RepairMotorController::FingerAnimation() {
    const Ref<Transform> finger = FingerHint;
    while (finger) {
        while (finger && finger->localScale().x < kFingerLargest) {
            const float step = kFingerRate * scene().deltaTime();
            finger->setLocalScale(finger->localScale() + Vector3{step, step, step});
            co_await engine::nextFrame();
        }
        while (finger && finger->localScale().x > kFingerSmallest) {
            const float step = kFingerRate * scene().deltaTime();
            finger->setLocalScale(finger->localScale() - Vector3{step, step, step});
            co_await engine::nextFrame();
        }
    }
}

// --- the hood opens: the hint

void RepairMotorController::HoodOpened() {
    PlayAudio("HoodOpened");
    startRoutine(DalayForHintSound());
}

engine::Routine RepairMotorController::DalayForHintSound() {
    co_await engine::seconds(kHintDelay);
    // Once a broken part has been pressed in this run, the child knows the way.
    if (GameCore::IsDragedBrokenDetail) {
        co_return;
    }
    PlayAudio("SoundPrompts");
    for (const Ref<motor::RepairMotorItemController>& slot : RepairMotorItemControllers) {
        if (slot && slot->IsBroken) {
            slot->ShowArrow();
        }
    }
}

// --- the broken parts go to the hand

void RepairMotorController::StartMovingDetail() {
    HideAllHintArrow();
    PlayAudio("TakeAnObject");
    if (Hand) {
        Hand->StartShow();
    }
}

void RepairMotorController::HideAllHintArrow() {
    for (const Ref<motor::RepairMotorItemController>& slot : RepairMotorItemControllers) {
        if (slot && slot->IsBroken) {
            slot->HideArrow();
        }
    }
}

void RepairMotorController::LetGoBrokenDetailAction(Ref<engine::GameObject> part) {
    if (!part || !Hand) {
        return;
    }
    const Vector3 hand = Hand->transform().position();
    if (Vector3::distance(part->transform().position(), hand) < kHandOverDistance) {
        ShowParticleSystem({hand.x + kBurstInTheHand.x, hand.y + kBurstInTheHand.y, hand.z});
        Hand->SetDeatil(*part);
        if (++collectedCount == kBrokenParts) {
            ShowPanelFromNewItems();
        }
        return;
    }
    Hand->StartHide();
    if (auto* broken = part->getComponent<motor::BrokenDetailController>()) {
        broken->StartMoveToStartPosition();
    }
    PlayAudio("ReturnSound");
}

// --- the spare panel

void RepairMotorController::ShowPanelFromNewItems() {
    if (PanelFormNewItems) {
        const float z = PanelFormNewItems->position().z;
        PanelFormNewItems->setPosition({kPanelUp.x, kPanelUp.y, z});
    }
    isCanShowPanel = true;
    isCanHidePanel = false;
    panelDown_.restart(MovePanel(kPanelDown, &RepairMotorController::isCanShowPanel));
}

void RepairMotorController::HidePanelFromNewItems() {
    PlayAudio("BackpackPanelForItems");
    isCanShowPanel = false;
    isCanHidePanel = true;
    panelUp_.restart(MovePanel(kPanelUp, &RepairMotorController::isCanHidePanel));
}

// From the next frame on, so that a spare put back in the panel right after the panel was put
// at 1.4 lands in its place. Starting the other motion clears `goesOn`, which ends this one at
// its next step.
engine::Routine RepairMotorController::MovePanel(Vector2 to, bool RepairMotorController::*goesOn) {
    const Ref<Transform> panel = PanelFormNewItems;
    do {
        co_await engine::nextFrame();
    } while (panel && this->*goesOn &&
             !StepToward(*panel, {to.x, to.y, panel->position().z}, kPanelSpeed, scene().deltaTime()));
}

// --- the spares go in

void RepairMotorController::ShowHintDetail(engine::GameObject& outline) {
    PlayAudio("TakeAnObject");
    // Beside any pulse still running.
    startRoutine(PulseOutline(outline.transform()));
}

// Up to 1.15 and back to 1, a hundredth a frame. The scale is kept on hundredths: summed in
// float they drift, and the pulse would take a step more each way. A step that finds the
// backpack's IsScaling set ends the pulse where it stands.
engine::Routine RepairMotorController::PulseOutline(Ref<Transform> outline) {
    while (outline && !GameCore::IsScaling && outline->localScale().x < kOutlineLargest) {
        const float x = outline->localScale().x;
        GrowXYTo(*outline, std::min(engine::roundToTwoDecimals(x + kOutlineStep), kOutlineLargest));
        co_await engine::nextFrame();
    }
    while (outline && !GameCore::IsScaling && outline->localScale().x > kOutlineRest) {
        const float x = outline->localScale().x;
        GrowXYTo(*outline, std::max(engine::roundToTwoDecimals(x - kOutlineStep), kOutlineRest));
        co_await engine::nextFrame();
    }
}

void RepairMotorController::ItemIsPutBy() {
    PlayAudio("ReturnSound");
}

void RepairMotorController::ShowParticleSystem(Vector3 point) {
    if (mainController_) {
        sound_.PlayOnce(mainController_->GetRandomMagicAudioClip());
    }
    if (Particle) {
        const float z = Particle->transform().position().z;
        Particle->transform().setPosition({point.x, point.y, z});
        Particle->play();
    }
}

void RepairMotorController::ReplacedDetailAction() {
    PlayAudio("PutAnObject");
    if (++countReplacedDetail == kBrokenParts) {
        HidePanelFromNewItems();
        HideClosed();
    }
}

void RepairMotorController::HideClosed() {
    if (Hood) {
        Hood->StartClosedHood();
    }
}

// --- the lock and the key

void RepairMotorController::HoodClosed() {
    PlayAudio("HoodClosed");
    startRoutine(ShowLock());
}

engine::Routine RepairMotorController::ShowLock() {
    startRoutine(DelayForSoundShowLock());
    co_await MoveLockBy(-kLockSlide, kLockInSpeed);
}

engine::Routine RepairMotorController::DelayForSoundShowLock() {
    co_await engine::seconds(kKeyOutSoundDelay);
    PlayAudio("IgnitionKeyWentOut");
}

void RepairMotorController::ClickKey() {
    if (isClickedKey) {
        return;
    }
    isClickedKey = true;
    startRoutine(ToTurn());
}

engine::Routine RepairMotorController::ToTurn() {
    if (!Lock || Lock->childCount() == 0) {
        co_return;
    }
    const Ref<Transform> key = Lock->child(0);
    while (key) {
        key->rotate({0, 0, kKeyTurn});
        if (key->rotation().z < kKeyTurnedZ) {
            break;
        }
        co_await engine::seconds(kKeyTurnWait);
    }
    startRoutine(HideLock());
    startRoutine(StartCar());
    PlayAudio("CarGotWoundUp", kEngineSoundSeconds);
}

engine::Routine RepairMotorController::HideLock() {
    co_await MoveLockBy(kLockSlide, kLockOutSpeed);
}

engine::Routine RepairMotorController::MoveLockBy(float dx, float speed) {
    const Ref<Transform> lock = Lock;
    if (!lock) {
        co_return;
    }
    const Vector3 target = lock->position() + Vector3{dx, 0, 0};
    while (lock && !StepToward(*lock, target, speed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

// The engine runs: the bus shakes four times (each cycle's steps add up to nothing), then the
// trip goes back to the road.
engine::Routine RepairMotorController::StartCar() {
    constexpr Vector3 kSteps[] = {{-kShake, 0, 0}, {0, -kShake, 0}, {0, kShake, 0}, {kShake, 0, 0}};
    for (int cycle = 0; cycle < kShakeCycles; ++cycle) {
        for (const Vector3& step : kSteps) {
            if (Bus) {
                Bus->setLocalPosition(Bus->localPosition() + step);
            }
            co_await engine::seconds(kShakeWait);
        }
    }
    co_await engine::seconds(kBeforeTheRoad);
    GoBackView();
}

void RepairMotorController::GoBackView() {
    if (isBackClicked || !mainController_) {
        return;
    }
    mainController_->NextViewInstantiate(gameObject(), ViewsType::RoadToTheCamp);
}

// --- back

void RepairMotorController::ClickBtnBackAction() {
    PlayAudio("BtnBack");
    isBackClicked = true;
    if (mainController_) {
        mainController_->Back(gameObject());
    }
}

// --- sound by name

void RepairMotorController::PlayAudio(std::string_view clip) {
    sound_.PlayOnce(clip);
}

void RepairMotorController::PlayAudio(std::string_view clip, float counSecond) {
    sound_.PlayLooped(clip, counSecond);
}

}  // namespace camp
