#include "game/Controllers/Fishing/FishingController.h"

#include <string>

#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishController.h"
#include "game/Controllers/Fishing/FishingControlController.h"
#include "game/Controllers/Fishing/FishingNames.h"
#include "game/Controllers/Fishing/FishingSteps.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Controllers/SkyDrift.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Vector3;
using fishing::MoveToward;
using fishing::ScaleToward;

// The zoom in, from the template's pose: to full size at 1/2.5 a second, and to this place at
// 1/3.2 units a second; the panel comes 0.7 s after the place is reached.
constexpr float kZoomInScaleRate = 1 / 2.5f;
constexpr engine::Vector2 kZoomInPlace{-0.3f, 0.3f};
constexpr float kZoomInSpeed = 1 / 3.2f;
constexpr double kPanelDelay = 0.7;
// The zoom out, once the panels have gone.
constexpr float kZoomOutScale = 0.572f;
constexpr float kZoomOutScaleRate = 0.5f;
constexpr engine::Vector2 kZoomOutPlace{-0.759f, 0.426f};
constexpr float kZoomOutSpeed = 1 / 2.8f;

// The ship bobs 0.013 up and down at 1/30 units a second; the line's start sinks 0.01 as the
// ship falls.
constexpr float kBobHeight = 0.013f;
constexpr float kBobSpeed = 1 / 30.0f;
constexpr float kLineStartSink = 0.01f;

// The wave runs out to x -4 and back to 0 at a unit a second.
constexpr float kWaveFarX = -4;
constexpr float kWaveNearX = 0;
constexpr float kWaveSpeed = 1;

constexpr SkyDrift kSkies{.wrapAboveX = 2, .restartX = -1.8f, .wrap = SkyWrap::AfterTheStep};

// The clock turns yellow at 40 seconds left and red at 20.
constexpr int kYellowFrom = 40;
constexpr int kRedFrom = 20;
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// At the clock's end the line comes in at 1.5 units a second.
constexpr float kReelInSpeed = 1.5f;
constexpr double kLeaveWithoutAFish = 1.3;
constexpr double kLeaveAfterTheLastFish = 1.5;

std::string ClockText(int seconds) {
    return (seconds >= 10 ? "00:" : "00:0") + std::to_string(seconds);
}

void SetText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

void Show(const engine::Ref<engine::TextMesh>& text, bool shown) {
    if (text) {
        text->gameObject().setActive(shown);
    }
}

}  // namespace

std::span<const engine::MessageHandler> FishingController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&FishingController::ClickBtnBack>(fishing::kClickBtnBack),
        engine::handler<&FishingController::ClickBtnHidePanel>(fishing::kClickBtnHidePanel),
        engine::handler<&FishingController::Selected>(fishing::kSelected),
        engine::handler<&FishingController::SelectedItem>(fishing::kSelectedItem),
        engine::handler<&FishingController::Tapped>(fishing::kTapped),
    };
    return table;
}

// --- start

void FishingController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    TimeCount = kGameSeconds;
}

void FishingController::onStart() {
    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    if (mainController_ && Background) {
        Background->setClip(mainController_->GetRandomAudioClip());
        Background->play();
    }
    IsCanFreeHook = true;
    isCanShowOrHidePanel = true;

    for (const fishing::Ship& ship : Ships) {
        if (ship.ShipItself && ship.ShipItself->gameObject().name() == "Ship 01") {
            CurrentShip = ship;
            engine::setActive(TmpShip, false);
            ship.ShipItself->gameObject().setActive(true);
            TmpShip = ship.ShipItself->transform();
            break;
        }
    }

    // The left border keeps its height and depth; the right one goes to the mirror line.
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    PlaceBorders(scene(), {}, RightBorder);

    isTraining = true;
    ZoomIn();
    startRoutine(ShowWave());
    isZoomIn = true;
    StartMovingFish();
    startRoutine(MoveSkys());
}

// --- the zoom

void FishingController::ZoomIn() {
    zoomScale_.restart(ScalingZoomIn());
    zoomMove_.restart(MovingZoomIn());
}

engine::Routine FishingController::ScalingZoomIn() {
    const engine::Ref<engine::Transform> group = ItemForScaling;
    while (group && ScaleToward(*group, Vector3::one(), kZoomInScaleRate * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

engine::Routine FishingController::MovingZoomIn() {
    const engine::Ref<engine::Transform> group = ItemForScaling;
    if (!group) {
        co_return;
    }
    const Vector3 place{kZoomInPlace.x, kZoomInPlace.y, group->position().z};
    while (group && MoveToward(*group, place, kZoomInSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    co_await engine::seconds(kPanelDelay);
    ShowPanel();
    StartMovingShip();
}

void FishingController::Reduce() {
    isMovingShip = false;
    shipBob_.stop();
    zoomScale_.restart(ScalingReduce());
    zoomMove_.restart(MovingReduce());
    // The fish draw their next depth from the wide range.
    isZoomIn = false;
}

engine::Routine FishingController::ScalingReduce() {
    const engine::Ref<engine::Transform> group = ItemForScaling;
    while (group &&
           ScaleToward(*group, Vector3::one() * kZoomOutScale, kZoomOutScaleRate * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    StartMovingShip();
}

engine::Routine FishingController::MovingReduce() {
    const engine::Ref<engine::Transform> group = ItemForScaling;
    if (!group) {
        co_return;
    }
    const Vector3 place{kZoomOutPlace.x, kZoomOutPlace.y, group->position().z};
    while (group && MoveToward(*group, place, kZoomOutSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

// --- the ship's bobbing

void FishingController::StartMovingShip() {
    shipBob_.stop();
    isMovingShip = true;
    shipBob_.restart(MovingShip());
}

// Up by the bob's height, down again, a frame's rest, and again. Each phase starts in the frame
// the last one is found to have arrived; the hull is read anew every frame, and whenever it
// moves the line's start moves toward its own target height too.
engine::Routine FishingController::MovingShip() {
    while (isMovingShip) {
        for (const float rise : {kBobHeight, -kBobHeight}) {
            const engine::SpriteRenderer* hull = CurrentShip.ShipItself.get();
            if (hull == nullptr) {
                break;
            }
            const float targetY = hull->transform().position().y + rise;
            const float lineTargetY = LinePoint(0).y - (rise < 0 ? kLineStartSink : 0);
            for (;;) {
                const engine::Ref<engine::SpriteRenderer> now = CurrentShip.ShipItself;
                if (!now) {
                    break;
                }
                engine::Transform& t = now->transform();
                const Vector3 at = t.position();
                const float step = kBobSpeed * scene().deltaTime();
                if (!MoveToward(t, {at.x, targetY, at.z}, step)) {
                    break;
                }
                const Vector3 start = LinePoint(0);
                SetLine(0, engine::moveTowards(start, {start.x, lineTargetY, start.z}, step));
                co_await engine::nextFrame();
            }
        }
        // The rest at the bottom.
        co_await engine::nextFrame();
    }
}

// --- scenery

engine::Routine FishingController::ShowWave() {
    const engine::Ref<engine::Transform> wave = Wave;
    while (wave) {
        for (const float x : {kWaveFarX, kWaveNearX}) {
            while (wave) {
                const Vector3 at = wave->position();
                if (!MoveToward(*wave, {x, at.y, at.z}, kWaveSpeed * scene().deltaTime())) {
                    break;
                }
                co_await engine::nextFrame();
            }
        }
    }
}

engine::Routine FishingController::MoveSkys() {
    while (isMoveSkys) {
        DriftSkies(Skys, kSkies);
        co_await engine::nextFrame();
    }
}

void FishingController::StartMovingFish() {
    for (const engine::Ref<FishController>& fish : Fishes) {
        if (fish && fish->gameObject().activeInHierarchy()) {
            fish->Startmoving();
        }
    }
}

// --- the completion button: the panels go, the scene zooms out, the water takes taps

void FishingController::ClickBtnHidePanel() {
    if (!isCanSelectedItem) {
        return;
    }
    isCanSelectedItem = false;
    startRoutine(HidePanels());
    PlayAudio("BtnComplete");
}

engine::Routine FishingController::HidePanels() {
    btnComplete_.restart(HideBtnComplete());
    co_await engine::seconds(0.5);
    isCanHidePanel = true;
    HidePanel2();
    co_await engine::seconds(0.5);
    panel_.restart(HidePaneLForItem());
    co_await engine::seconds(0.5);
    Reduce();
    co_await engine::seconds(2);
    if (Control) {
        Control->SetActive(true);
        Control->ShowHint();
    }
    PlayAudio("SoundPrompts");
    NameForTapped = fishing::kThrowheFishingRod;
}

// --- the countdown and the clock

engine::Routine FishingController::CountdownTimeCoroutina() {
    if (Leska) {
        Leska->gameObject().setActive(false);
    }
    // Shown once: the back button hides it for good.
    Show(CountdownTime, true);
    for (const char* count : {"3", "2", "1"}) {
        SetText(CountdownTime, count);
        co_await engine::seconds(1);
    }
    Show(CountdownTime, false);
    co_await engine::seconds(0.5);
    engine::setActive(GameResults, true);
    SetText(CountFishCollected, "0");
    PlayAudio("FishStartSignal");
    startRoutine(PrintTime());
    IsCanFreeHook = true;
    if (Control) {
        Control->SetActive(true);
    }
}

engine::Routine FishingController::PrintTime() {
    while (TimeCount > 0) {
        if (TextTime) {
            if (TimeCount <= kRedFrom) {
                TextTime->setColor(kRed);
            } else if (TimeCount <= kYellowFrom) {
                TextTime->setColor(kYellow);
            }
        }
        --TimeCount;
        SetText(TextTime, ClockText(TimeCount));
        co_await engine::seconds(1);
    }
    co_await EndOfTheClock();
}

// The running cast stops where it is (a fish on the hook stays on it) and the line comes in to
// the rod. The rod bobs with the ship, so the line's end catches it only once the ship has
// rested a frame at the bottom of a bob.
engine::Routine FishingController::EndOfTheClock() {
    SetText(TextTime, ClockText(0));
    cast_.stop();
    // No more casts: one now would pull the line out against the reel-in, and the game might
    // never end.
    if (Control) {
        Control->SetActive(false);
    }
    const engine::Ref<engine::Transform> hook = CurrentShip.Hook ? &CurrentShip.Hook->transform() : nullptr;
    while (Leska) {
        const Vector3 rod = RodPoint();
        const Vector3 end = LinePoint(1);
        if (end == rod) {
            break;
        }
        const Vector3 reeled = engine::moveTowards(end, rod, kReelInSpeed * scene().deltaTime());
        SetLine(1, reeled);
        SetLine(0, rod);
        if (hook) {
            hook->setPosition({reeled.x, reeled.y, fishing::kHookZ});
        }
        co_await engine::nextFrame();
    }
    // The fish's landing ends the game.
    if (LandFishOnTheHook()) {
        co_return;
    }
    Show(TextTime, false);
    Show(ResultTime, false);
    co_await engine::seconds(kLeaveWithoutAFish);
    LeaveForTheMap();
}

void FishingController::CheckOnFinish() {
    if (TimeCount == 0) {
        startRoutine(ShowFinish());
    }
}

engine::Routine FishingController::ShowFinish() {
    Show(TextTime, false);
    Show(ResultTime, false);
    co_await engine::seconds(kLeaveAfterTheLastFish);
    LeaveForTheMap();
}

void FishingController::LeaveForTheMap() {
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

// --- back

void FishingController::ClickBtnBack() {
    if (CountdownTime && CountdownTime->gameObject().activeSelf()) {
        CountdownTime->gameObject().setActive(false);
    }
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->GoBackToMap(gameObject());
    }
}

// --- sound

void FishingController::PlayAudio(std::string_view clip) {
    sound_.PlayOnce(clip);
}

void FishingController::PlaySoundFinishg() {
    PlayAudio("SoundDrawsFish");
}

// --- the line and the rod

engine::Vector3 FishingController::RodPoint() const {
    if (CurrentShip.FishingRod) {
        const Vector3 tip = CurrentShip.FishingRod->transform().position();
        return {tip.x, tip.y, tip.z - 1};
    }
    return CurrentShip.Hook ? CurrentShip.Hook->transform().position() : Vector3{};
}

void FishingController::SetLine(int point, engine::Vector3 at) {
    if (Leska) {
        Leska->setPosition(point, at);
    }
}

engine::Vector3 FishingController::LinePoint(int point) const {
    return Leska ? Leska->position(point) : Vector3{};
}

}  // namespace camp
