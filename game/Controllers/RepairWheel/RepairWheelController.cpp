#include "game/Controllers/RepairWheel/RepairWheelController.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RepairWheel/RepairWheelMotion.h"
#include "game/Controllers/RepairWheel/RepairWheelNames.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using namespace repair_wheel;

// --- panels: how far a slide goes, in panel widths, and how fast
constexpr float kFirstSlideWidths = 1 + 1.0f / 6;  // only the instrument panel's first slide in
constexpr float kSlideWidths = 1 + 1.0f / 5;
constexpr float kInstrumentPanelSpeed = 2;  // units per second
constexpr float kBoltPanelSpeed = 1;

// --- the hint arrow: shown this far above its point, bobbing by its own height
constexpr float kHintLift = 0.25f;
constexpr float kHintStep = 0.01f;  // per frame, no frame time

// --- the rotating arrows
constexpr float kArrowsTurnSpeed = 100;               // degrees per second while the finger moves
constexpr Vector3 kArrowsAtTheJack{0.25f, -0.2f, 0};  // from the jack

// --- the jack; every step is per frame, with no frame time
constexpr float kJackX = -1.2f;
constexpr float kJackSpeed = 3.5f;          // units per second, in and out
constexpr float kJackLeaves = 3.5f;         // units to the right
constexpr float kJackArmStart = -117.017f;  // degrees
constexpr float kJackCrankStart = -45.454f;
constexpr float kJackArmRaised = -105;  // the raise ends once the arm's angle gets here
constexpr float kBusDownY = 0.542f;     // the lowering ends once the bus is below this
constexpr float kJackLift = 0.001f;     // the head, the arm and the bus, in y
constexpr float kJackArmLiftX = 0.0001f;
constexpr float kJackArmLowerX = 0.00005f;
constexpr float kJackArmTurnUp = 0.1f;     // degrees
constexpr float kJackArmTurnDown = 0.09f;  // degrees
constexpr float kCrankStep = 0.8f;         // degrees
constexpr float kCrankTop = 2.5f;
constexpr float kCrankBottom = -45.5f;
constexpr float kJackTwistSeconds = 0.7f;
constexpr double kPanelAfterTheRaise = 0.5;  // seconds
constexpr double kJackAfterTheLowering = 1;
constexpr double kRoadAfterTheJack = 0.7;

// --- the wheel change
constexpr float kWheelDrop = 2;       // units down, off the screen
constexpr float kWheelDropSpeed = 3;  // units per second
constexpr float kWheelRiseSpeed = 2;
constexpr Vector3 kNewWheelOffset{-0.011f, -0.22f, 0};  // from where the flat one stood
constexpr double kBoltHintDelay = 1;

float SpriteWidth(const Transform& object) {
    const auto* sprite = object.gameObject().getComponent<engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->bounds().size.x : 0.0f;
}

// The sprite's own width and height in world units, whatever its rotation.
engine::Vector2 SpriteSize(const Ref<Transform>& object) {
    const auto* sprite = object ? object->gameObject().getComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite == nullptr) {
        return {};
    }
    const engine::Vector2 size = sprite->localSize();
    const Vector3 scale = object->lossyScale();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

// Slides a panel in x by that many of its widths (negative: to the left), the target taken
// when the slide starts.
engine::Routine Slide(Ref<Transform> panel, float widths, float speed) {
    if (!panel) {
        co_return;
    }
    Vector3 target = panel->position();
    target.x += widths * SpriteWidth(*panel);
    while (panel && !MoveToward(*panel, target, speed * panel->gameObject().scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

void MoveBy(const Ref<Transform>& object, Vector3 delta) {
    if (object) {
        object->setPosition(object->position() + delta);
    }
}

void TurnTo(const Ref<Transform>& object, float zDegrees) {
    if (object) {
        object->setLocalRotation(engine::Quaternion::euler(0, 0, zDegrees));
    }
}

}  // namespace

std::span<const engine::MessageHandler> RepairWheelController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&RepairWheelController::ClickJackIcon>(kClickJackIcon),
        engine::handler<&RepairWheelController::ArrowsDown>(kArrowsDown),
        engine::handler<&RepairWheelController::ArrowsUp>(kArrowsUp),
        engine::handler<&RepairWheelController::ClickedWrechIcon>(kClickedWrechIcon),
        engine::handler<&RepairWheelController::ClickedWrech>(kClickedWrech),
        engine::handler<&RepairWheelController::WrenchOnBold>(kWrenchOnBold),
        engine::handler<&RepairWheelController::WrenchOnBold2>(kWrenchOnBold2),
        engine::handler<&RepairWheelController::BoldMouseUp>(kBoldMouseUp),
        engine::handler<&RepairWheelController::ChangeWheel>(kChangeWheel),
        engine::handler<&RepairWheelController::ShowHintForBold>(kShowHintForBold),
        engine::handler<&RepairWheelController::ClickBtnBack>(kClickBtnBack),
    };
    return table;
}

// --- 1, 2: creation and the instrument panel's first slide

void RepairWheelController::onCreated() {
    PlaceBorders(scene(), LeftBorder, RightBorder, BorderYZ::Kept);
    if (engine::GameObject* main = scene().find("Main")) {
        mainController = main->getComponent<MainController>();
    }
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    if (WrenchIcon) {
        WrenchCollider = WrenchIcon->getComponent<engine::PolygonCollider2D>();
    }
    JackMidlePositionZ = kJackArmStart;
    JackPenPositionZ = kJackCrankStart;
    GameCore::IsRepairedBus = true;
    if (Particle) {
        Particle->stop();
    }
}

void RepairWheelController::onStart() {
    instrumentSlide_.restart(FirstPanelIn());
}

engine::Routine RepairWheelController::FirstPanelIn() {
    co_await InstrumentPanelIn(kFirstSlideWidths);
    if (JackIcon) {
        ShowArrowHint(JackIcon->transform().position());
    }
    isCanClicekdJackIcon = true;
}

// The instrument panel's slides in: the icons take no tap until it has arrived.
engine::Routine RepairWheelController::InstrumentPanelIn(float widths) {
    isClickOnInstumentPanel = false;
    PlayAudio("RodePanelForItems");
    co_await Slide(PanelInstruments, -widths, kInstrumentPanelSpeed);
    isClickOnInstumentPanel = true;
}

void RepairWheelController::SlideInstrumentPanelOut() {
    PlayAudio("BackpackPanelForItems");
    instrumentSlide_.restart(Slide(PanelInstruments, kSlideWidths, kInstrumentPanelSpeed));
}

void RepairWheelController::SlideBoltPanelIn() {
    if (const auto& source = sound_.Source(); source && !source->isPlaying()) {
        PlayAudio("RodePanelForItems");
    }
    boltSlide_.restart(Slide(PanelForBolds, -kSlideWidths, kBoltPanelSpeed));
}

void RepairWheelController::SlideBoltPanelOut() {
    PlayAudio("BackpackPanelForItems");
    boltSlide_.restart(Slide(PanelForBolds, kSlideWidths, kBoltPanelSpeed));
}

// --- 3: the jack icon

void RepairWheelController::ClickJackIcon() {
    if (!isCanClicekdJackIcon) {
        return;
    }
    isCanClicekdJackIcon = false;
    HideArrowHint();
    if (PanelInstruments) {
        if (Transform* icon = PanelInstruments->find(kJackIconName)) {
            startRoutine(FadeJackIcon(icon->gameObject()));
        }
    }
    PlayAudio("JackOrWhrechShow");
    jack_.restart(JackUnderTheBus());
    SlideInstrumentPanelOut();
}

// Each frame the colour closes that share of what is left to alpha 0; the share grows.
engine::Routine RepairWheelController::FadeJackIcon(Ref<engine::GameObject> icon) {
    const Ref<engine::SpriteRenderer> sprite = icon ? icon->getComponent<engine::SpriteRenderer>() : nullptr;
    float share = 0.1f;
    while (sprite) {
        engine::Color clear = sprite->color();
        clear.a = 0;
        if (sprite->color() == clear) {
            co_return;
        }
        sprite->setColor(engine::lerp(sprite->color(), clear, share));
        share += 0.01f;
        co_await engine::nextFrame();
    }
}

engine::Routine RepairWheelController::JackUnderTheBus() {
    if (!Jack) {
        co_return;
    }
    const Vector3 at = Jack->position();
    const Vector3 underTheBus{kJackX, at.y, at.z};
    while (Jack && !MoveToward(*Jack, underTheBus, kJackSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    ShowRotatingArrow(JackArrowsPoint());
    isRaiseJack = true;
    PlayAudio("JackBecameUnderTheCar");
    co_await JackWork();
}

engine::Vector3 RepairWheelController::JackArrowsPoint() const {
    return Jack ? Jack->position() + kArrowsAtTheJack : Vector3{};
}

// --- 4, 9: the jack raises the bus and, after the bolts are tight, lowers it

engine::Routine RepairWheelController::JackWork() {
    while (isRaiseJack) {
        // A frame without the finger moving on the arrows does nothing.
        if (isUppingJack && !IsLoveringJack) {
            RaiseStep();
            if (JackMidlePositionZ >= kJackArmRaised) {
                HideRotatingArrow();
                StopAudioForTwist();
                const float w = SpriteSize(JackMidle).x;
                const Vector3 arm = JackMidle ? JackMidle->position() : Vector3{};
                ShowParticleSystem({arm.x - w / 3, arm.y, 0});
                co_await engine::seconds(kPanelAfterTheRaise);
                instrumentSlide_.restart(PanelInWithTheWrench());
                if (WrenchCollider) {
                    WrenchCollider->setEnabled(true);
                }
                isRaiseJack = false;
                isUppingJack = false;
                isCanClickedWrechIcon = true;
                HideRotatingArrow();
                co_return;
            }
        } else if (isUppingJack) {
            LowerStep();
            if (Bus && Bus->position().y < kBusDownY) {
                StopAudioForTwist();
                const engine::Vector2 size = SpriteSize(JackMidle);
                const Vector3 arm = JackMidle ? JackMidle->position() : Vector3{};
                ShowParticleSystem({arm.x - size.x / 4, arm.y + size.y / 4, 0});
                HideRotatingArrow();
                co_await engine::seconds(kJackAfterTheLowering);
                IsLoveringJack = false;
                isRaiseJack = false;
                isUppingJack = false;
                co_await JackLeaves();
                co_return;
            }
        }
        co_await engine::nextFrame();
    }
}

void RepairWheelController::RaiseStep() {
    PlayAudioForTwist("SoundRaisesTheJack", kJackTwistSeconds);
    MoveBy(JackTop, {0, kJackLift, 0});
    MoveBy(JackMidle, {kJackArmLiftX, kJackLift, 0});
    TurnTo(JackMidle, JackMidlePositionZ);
    JackMidlePositionZ += kJackArmTurnUp;
    MoveBy(Bus, {0, kJackLift, 0});
    SwingCrank();
}

void RepairWheelController::LowerStep() {
    PlayAudioForTwist("SoundRaisesTheJack", kJackTwistSeconds);
    MoveBy(JackTop, {0, -kJackLift, 0});
    TurnTo(JackMidle, JackMidlePositionZ);
    MoveBy(JackMidle, {-kJackArmLowerX, -kJackLift, 0});
    JackMidlePositionZ -= kJackArmTurnDown;
    MoveBy(Bus, {0, -kJackLift, 0});
    SwingCrank();
}

// The handle swings between about -45.5 and 2.5 degrees.
void RepairWheelController::SwingCrank() {
    TurnTo(JackPen, JackPenPositionZ);
    JackPenPositionZ += JackPenIsUp ? -kCrankStep : kCrankStep;
    if (JackPenPositionZ > kCrankTop) {
        JackPenIsUp = true;
    } else if (JackPenPositionZ < kCrankBottom) {
        JackPenIsUp = false;
    }
}

engine::Routine RepairWheelController::PanelInWithTheWrench() {
    co_await InstrumentPanelIn(kSlideWidths);
    if (WrenchIcon) {
        ShowArrowHint(WrenchIcon->transform().position());
    }
}

engine::Routine RepairWheelController::JackLeaves() {
    PlayAudio("HideJackKey");
    if (Jack) {
        const Vector3 away = Jack->position() + Vector3{kJackLeaves, 0, 0};
        while (Jack && !MoveToward(*Jack, away, kJackSpeed * scene().deltaTime())) {
            co_await engine::nextFrame();
        }
        engine::setActive(Jack, false);
    }
    co_await engine::seconds(kRoadAfterTheJack);
    if (!isLeaving_ && mainController) {
        isLeaving_ = true;
        mainController->NextViewInstantiate(gameObject(), ViewsType::RoadToTheCamp);
    }
}

// --- the rotating arrows

// From the first bolt until the last is tight the arrows drive the wrench, else the jack.
void RepairWheelController::ArrowsDown() {
    arrowSpeed = kArrowsTurnSpeed;
    if (IsMovingWrench) {
        IsMoveWrench = true;
    } else {
        isUppingJack = true;
    }
}

void RepairWheelController::ArrowsUp() {
    arrowSpeed = 0;
    if (IsMovingWrench) {
        IsMoveWrench = false;
    } else {
        isUppingJack = false;
    }
}

void RepairWheelController::ShowRotatingArrow(Vector3 point) {
    HideRotatingArrow();
    if (!Arrows) {
        return;
    }
    Transform& arrows = Arrows->transform();
    arrows.setPosition({point.x, point.y, arrows.position().z});
    Arrows->setActive(true);
    isArrowRotatitngMoving = true;
    arrowSpeed = 0;
    arrows_.restart(TurnArrows());
}

void RepairWheelController::HideRotatingArrow() {
    isArrowRotatitngMoving = false;
    engine::setActive(Arrows, false);
    arrows_.stop();
}

// Clockwise while the finger moves, counter-clockwise once flipped; the angle carries over.
engine::Routine RepairWheelController::TurnArrows() {
    while (isArrowRotatitngMoving && Arrows) {
        Arrows->transform().setLocalRotation(engine::Quaternion::euler(0, 0, arrowZpostion));
        const float turn = scene().deltaTime() * arrowSpeed;
        arrowZpostion += isFlipArrows ? turn : -turn;
        co_await engine::nextFrame();
    }
}

// --- the hint arrow

void RepairWheelController::ShowArrowHint(Vector3 point) {
    HideArrowHint();
    if (!Arrow) {
        return;
    }
    Transform& arrow = Arrow->transform();
    arrow.setPosition({point.x, point.y + kHintLift, arrow.position().z});
    Arrow->setActive(true);
    isShowingArrow = true;
    hint_.restart(BobArrowHint(point));
}

void RepairWheelController::HideArrowHint() {
    hint_.stop();
    engine::setActive(Arrow, false);
    isShowingArrow = false;
}

// Up by the arrow's own height and down again, a step a frame.
engine::Routine RepairWheelController::BobArrowHint(Vector3 point) {
    const Ref<Transform> arrow = Arrow ? Ref<Transform>(Arrow->transform()) : nullptr;
    const float bottom = point.y + kHintLift;
    const float top = point.y + SpriteSize(arrow).y + kHintLift;
    bool isGoingUp = true;
    while (isShowingArrow && arrow) {
        Vector3 at = arrow->position();
        const float goal = isGoingUp ? top : bottom;
        at.y = engine::moveTowards(at.y, goal, kHintStep);
        arrow->setPosition(at);
        if (at.y == goal) {
            isGoingUp = !isGoingUp;
        }
        co_await engine::nextFrame();
    }
}

// --- 6: the wheel change

void RepairWheelController::ChangeWheel() {
    HideArrowHint();
    PlayAudio("TookOffTheWheel");
    startRoutine(ChangingWheel());
}

engine::Routine RepairWheelController::ChangingWheel() {
    if (!Wheel) {
        co_return;
    }
    const Ref<Transform> wheel = Wheel->transform();
    const Vector3 S = wheel->position();
    const Vector3 away{S.x, S.y - kWheelDrop, S.z};
    while (wheel && !MoveToward(*wheel, away, kWheelDropSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (auto* sprite = Wheel ? Wheel->getComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->setSprite(WheelNormalSprite);
    }
    isCanMoveFreeBolds = true;
    const Vector3 inPlace = S + kNewWheelOffset;
    while (wheel && !MoveToward(*wheel, inPlace, kWheelRiseSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!wheel) {
        co_return;
    }
    isFinish = false;
    ShowParticleSystem(wheel->position());
    WheelInPlace();
    if (auto* polygon = Wheel->getComponent<engine::PolygonCollider2D>()) {
        scene().destroy(*polygon);
    }
    isCanClickedBoldsInPanel = true;
}

void RepairWheelController::WheelInPlace() {
    isFlipArrows = true;
    if (auto* sprite = Arrows ? Arrows->getComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->setFlipX(true);
    }
    if (auto* box = Wheel ? Wheel->getComponent<engine::BoxCollider2D>() : nullptr) {
        box->setEnabled(false);
    }
    SlideBoltPanelIn();
    startRoutine(BoltHint());
}

// A second after the new wheel is in place the panel bolts may be dragged; the hint shows on
// them only in a run of the app in which no panel bolt has been dragged yet.
engine::Routine RepairWheelController::BoltHint() {
    co_await engine::seconds(kBoltHintDelay);
    if (IsCanMovingFreeBold) {
        co_return;
    }
    IsCanMovingFreeBold = true;
    if (GameCore::IsCanHitFreeBold) {
        co_return;
    }
    for (const Ref<Transform>& bolt : FreeBolds) {
        if (bolt && bolt->gameObject().activeInHierarchy()) {
            ShowArrowHint(bolt->position());
            co_return;
        }
    }
}

void RepairWheelController::ShowHintForBold() {
    HideArrowHint();
}

// --- bursts, back

void RepairWheelController::ShowParticleSystem(Vector3 point) {
    if (mainController) {
        PlayAudio(mainController->GetRandomMagicAudioClip());
    }
    if (Particle) {
        Transform& at = Particle->transform();
        at.setPosition({point.x, point.y, at.position().z});
        Particle->play();
    }
}

void RepairWheelController::ClickBtnBack() {
    PlayAudio("BtnBack");
    if (mainController) {
        isLeaving_ = true;
        mainController->Back(gameObject());
    }
}

// --- sound

void RepairWheelController::PlayAudio(std::string_view clip) {
    if (const engine::AudioClip found = sound_.ClipNamed(clip)) {
        PlayAudio(found);
    }
}

void RepairWheelController::PlayAudio(const engine::AudioClip& clip) {
    // A twist stop that comes due after this finds the flag clear and leaves the source alone.
    isCanAudioPlaying = false;
    sound_.PlayOnce(clip);
}

void RepairWheelController::PlayAudioForTwist(std::string_view clip, float seconds) {
    if (isTwistStopPending_ || !sound_.Source()) {
        return;
    }
    const engine::AudioClip found = sound_.ClipNamed(clip);
    if (!found) {
        return;
    }
    sound_.Start(found, true);
    isCanAudioPlaying = true;
    isTwistStopPending_ = true;
    twistStop_.restart(StopTwistAfter(seconds));
}

engine::Routine RepairWheelController::StopTwistAfter(float seconds) {
    co_await engine::seconds(seconds);
    if (isCanAudioPlaying) {
        sound_.Silence();
        isTwistStopPending_ = false;
    }
}

void RepairWheelController::StopAudioForTwist() {
    if (!isTwistStopPending_) {
        return;
    }
    sound_.Silence();
    twistStop_.stop();
    isTwistStopPending_ = false;
}

}  // namespace camp
