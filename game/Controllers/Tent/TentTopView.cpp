// The tent view's top view: the instrument panel, the ghost, the four poles, the four pegs and
// the hammer, and the way back to the side view.

#include <cmath>
#include <iterator>

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Tent/TentController.h"
#include "game/Controllers/Tent/TentItemController.h"
#include "game/Controllers/Tent/TentSteps.h"

namespace camp {

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using tent::ScaleToward;
using tent::StepToward;
using tent::TurnToward;

// The poles: where each travels first, its place in the tent (and its ghost's), its angle.
struct KolRow {
    Vector2 kolMoveToTent;
    Vector2 moveInTentPosition;
    float rotation;
};
constexpr KolRow kKolTable[TentController::kKols] = {
    {{-0.633f, 0.716f}, {-0.1375f, 0.1755f}, 43},
    {{0.72f, 0.64f}, {0.092f, 0.13f}, -51},
    {{-0.823f, -0.429f}, {-0.169f, 0.088f}, -231},
    {{0.588f, -0.5f}, {0.047f, 0.005f}, -133},
};

// The pegs: drop target (also the ghost's place and the hammer's target), angle, where the
// finger points when the peg is to be driven in, and how far each hammer step moves the peg.
struct PegRow {
    Vector2 target;
    float rotation;
    Vector2 hammerFinger;
    Vector2 hammerStep;
};
constexpr PegRow kPegTable[TentController::kPegs] = {
    {{-0.93f, 0.923f}, 37.011f, {-0.63f, 0.55f}, {0.03f, -0.03f}},
    {{0.87f, 0.872f}, -45, {0.831f, 0.55f}, {-0.03f, -0.03f}},
    {{-0.971f, -0.648f}, 127, {-0.5f, -0.75f}, {0.03f, 0.03f}},
    {{0.898f, -0.681f}, -135, {0.742f, -0.714f}, {-0.03f, 0.03f}},
};

// Where the finger points at the tent once the side view is back.
constexpr Vector2 kBackToSideFinger{0.186f, -0.42f};

// The instrument on the panel: poles 0 and 1 low and right of the panel's middle, poles 2 and
// 3 high and left (they lie turned half round), at 0.8; pegs in the middle at full size.
constexpr float kKolOnPanelDx = 0.054f;
constexpr float kKolOnPanelY = 0.4f;
constexpr float kKolOnPanelScale = 0.8f;
// Poles 2 and 3 start turned half round, so that they turn 51 and 47 degrees to their angles.
constexpr float kLateKolsAngle = -180;
constexpr int kFirstLateKol = 2;

// The panel slides this far left, at this many units a second, in and out.
constexpr float kPanelSlide = 0.7f;
constexpr float kPanelSpeed = 1;

// The ghost blinks between clear and half seen, a step of alpha each wait.
constexpr float kHintZ = -4;
constexpr float kHintAlphaStep = 0.008f;
constexpr float kHintAlphaMost = 0.5f;
constexpr double kHintStepSeconds = 0.001;

// A placed pole: a fixed step a frame to its first stop (faster at higher frame rates), a
// degree a frame as it turns, a unit a second into the tent; deeper by 1, then by 2.5.
constexpr float kKolStepPerFrame = 0.05f;
constexpr float kKolTurnPerFrame = 1;
constexpr float kKolSpeedIntoTent = 1;
constexpr float kKolLiftToTurn = 1;
constexpr float kKolLiftIntoTent = 2.5f;

// The hammer phase's rescale: the background to full size at 1/6 a second, the tent to 0.8
// at 1/5 a second (scale as a vector).
constexpr float kBackgroundRate = 1.0f / 6.0f;
constexpr float kSomeTentRate = 1.0f / 5.0f;
constexpr float kSomeTentScale = 0.8f;
constexpr int kStepsPerPeg = 2;

Vector3 At(Vector2 xy, float z) {
    return {xy.x, xy.y, z};
}

Vector3 Deeper(Vector3 p, float dz) {
    return {p.x, p.y, p.z + dz};
}

}  // namespace

// --- opening the top view

engine::Routine TentController::ShowTopView() {
    co_await engine::seconds(0.5);
    engine::setActive(SideView, false);
    engine::setActive(TopView, true);
    co_await engine::nextFrame();
    // The instrument is a pole from the start, so the panel brings pole 0.
    ShowPanelForInstruments();
    BuildModels();
    // The first slide-in step has run: the slide-out stops a frame's movement short of the start.
    if (PanelInstruments) {
        StartPositionPanelForInstruments = PanelInstruments->position();
    }
    ShowHint({KolModels[0].MoveInTentPosition, InstrumentSprite(), KolModels[0].Rotation});
}

void TentController::BuildModels() {
    const Transform* instrument = Instrument();
    const float z = instrument != nullptr ? instrument->position().z : ItemPosZ;
    KolModels.clear();
    for (const KolRow& row : kKolTable) {
        KolModels.emplace_back(row.rotation, At(row.moveInTentPosition, z), At(row.kolMoveToTent, z));
    }
    PegModels.clear();
    HammerModels.clear();
    for (std::size_t p = 0; p < std::size(kPegTable); ++p) {
        const PegRow& row = kPegTable[p];
        PegModels.emplace_back(At(row.target, z));
        HammerModels.emplace_back(At(row.hammerFinger, z),
                                  Pegs[p] ? Ref<Transform>(Pegs[p]->transform()) : Ref<Transform>());
        PegsRoatation[p] = row.rotation;
    }
}

// --- the ghost

void TentController::ShowHint(const TentHintModel& model) {
    if (!Hint) {
        return;
    }
    Hint->setActive(true);
    Transform& ghost = Hint->transform();
    ghost.setPosition({model.Position.x, model.Position.y, kHintZ});
    ghost.setRotation(Quaternion::euler(0, 0, model.RotationZ));
    if (auto* sprite = Hint->getComponent<engine::SpriteRenderer>()) {
        sprite->setSprite(model.Sprite);
        sprite->setColor({1, 1, 1, 0});
    }
    isAnimationHint = true;
    // A fresh trigger fits the new sprite. It touches the instrument and lets presses through.
    if (auto* old = Hint->getComponent<engine::BoxCollider2D>()) {
        scene().destroy(*old);
    }
    auto& trigger = Hint->addComponent<engine::BoxCollider2D>();
    trigger.setTakesContacts(true);
    trigger.setTakesPointer(false);
    hintBlink_.restart(AnimationHint());
}

// Fades out, then in to half seen, then waits a frame; the flag is looked at before each cycle.
engine::Routine TentController::AnimationHint() {
    const Ref<engine::SpriteRenderer> sprite = Hint ? Hint->getComponent<engine::SpriteRenderer>() : nullptr;
    const auto addAlpha = [&sprite](float da) {
        engine::Color c = sprite->color();
        c.a += da;
        sprite->setColor(c);
    };
    while (isAnimationHint && sprite) {
        while (sprite && sprite->color().a > 0) {
            addAlpha(-kHintAlphaStep);
            co_await engine::seconds(kHintStepSeconds);
        }
        while (sprite && sprite->color().a < kHintAlphaMost) {
            addAlpha(kHintAlphaStep);
            co_await engine::seconds(kHintStepSeconds);
        }
        co_await engine::nextFrame();
    }
}

void TentController::HideHint() {
    isAnimationHint = false;
    engine::setActive(Hint, false);
}

// --- the instrument panel

void TentController::ShowPanelForInstruments() {
    PlayAudio("RodePanelForItems");
    if (hasPanelSlidIn_) {
        isAnimationShowPanelInstruments = false;
        isAnimationHidePanelInstruments = false;
        panelIn_.stop();
        panelOut_.stop();
        if (PanelInstruments) {
            PanelInstruments->setPosition(StartPanelInstrumentsPositin);
        }
    }
    isAnimationShowPanelInstruments = true;
    hasPanelSlidIn_ = true;
    panelIn_.restart(MovePanelIn());
}

// A slide-out leaves a running slide-in alone: while both run, their steps cancel out.
void TentController::HidePanelForInstruments() {
    PlayAudio("BackpackPanelForItems");
    isAnimationHidePanelInstruments = false;
    panelOut_.stop();
    isAnimationHidePanelInstruments = true;
    panelOut_.restart(MovePanelOut());
}

engine::Routine TentController::MovePanelIn() {
    // The instrument goes on the panel before it moves, and rides along as its child.
    SetInstrumentPosition();
    if (ItemController) {
        ItemController->gameObject().setActive(true);
    }
    const Ref<Transform> panel = PanelInstruments;
    if (!panel) {
        co_return;
    }
    const Vector3 goal{panel->position().x - kPanelSlide, 0, panel->position().z};
    while (panel && isAnimationShowPanelInstruments &&
           !StepToward(*panel, goal, kPanelSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

engine::Routine TentController::MovePanelOut() {
    const Ref<Transform> panel = PanelInstruments;
    while (panel && isAnimationHidePanelInstruments &&
           !StepToward(*panel, StartPositionPanelForInstruments, kPanelSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

void TentController::SetInstrumentPosition() {
    if (!ItemController || !PanelInstruments) {
        return;
    }
    Transform& instrument = ItemController->transform();
    const float x = PanelInstruments->position().x;
    switch (ItemController->InstType) {
        case InstrumentType::Kol:
            instrument.setLocalScale(Vector3::one() * kKolOnPanelScale);
            ItemController->GoToStartPosition(countKolInTent <= 1
                                                  ? Vector3{x + kKolOnPanelDx, -kKolOnPanelY, ItemPosZ}
                                                  : Vector3{x - kKolOnPanelDx, kKolOnPanelY, ItemPosZ});
            break;
        case InstrumentType::Peg:
            instrument.setLocalScale(Vector3::one());
            ItemController->GoToStartPosition({x, 0, ItemPosZ});
            break;
        case InstrumentType::Hammer:
            break;
    }
}

void TentController::OnMouseDownItem() {
    HidePanelForInstruments();
}

// A release that placed nothing: the instrument has hidden itself; the panel snaps back and
// brings it in again.
void TentController::OnMouseUpItem() {
    panelOut_.stop();
    ShowPanelForInstruments();
}

// --- the poles

void TentController::KolMoveToPlace() {
    if (countKolInTent >= static_cast<int>(KolModels.size())) {
        return;
    }
    PlayAudio("TakeAnObject");
    HideHint();
    startRoutine(PlaceKol(countKolInTent));
}

engine::Routine TentController::PlaceKol(int k) {
    co_await MoveKolToTent(k);
    co_await TurnKol(k);
    PlayAudio("TentSupportStopped");
    co_await MoveInTent(k);
}

engine::Routine TentController::MoveKolToTent(int k) {
    const Ref<Transform> instrument = Instrument();
    const Vector3 stop = KolModels[static_cast<std::size_t>(k)].KolMoveToTent;
    while (instrument && !StepToward(*instrument, stop, kKolStepPerFrame)) {
        co_await engine::nextFrame();
    }
}

// Turns the short way round: poles 0 and 3 with rising angle, 1 and 2 with falling angle.
// Rotations compare with their sign, so the pole must reach the very quaternion of its angle:
// poles 2 and 3 start at -180 (not 180) for that.
engine::Routine TentController::TurnKol(int k) {
    const Ref<Transform> instrument = Instrument();
    if (!instrument) {
        co_return;
    }
    instrument->setPosition(Deeper(instrument->position(), kKolLiftToTurn));
    const float angle = KolModels[static_cast<std::size_t>(k)].Rotation;
    const Quaternion goal = Quaternion::euler(0, 0, angle);
    const float way = std::remainder(angle - instrument->rotation().zDegrees(), 360.0f);
    const float turn = way >= 0 ? kKolTurnPerFrame : -kKolTurnPerFrame;
    while (instrument && !TurnToward(*instrument, goal, turn)) {
        co_await engine::nextFrame();
    }
}

engine::Routine TentController::MoveInTent(int k) {
    const Ref<Transform> instrument = Instrument();
    if (!instrument) {
        co_return;
    }
    instrument->setPosition(Deeper(instrument->position(), kKolLiftIntoTent));
    const Vector2 place = KolModels[static_cast<std::size_t>(k)].MoveInTentPosition.xy();
    const Vector3 goal = At(place, instrument->position().z);
    while (instrument && !StepToward(*instrument, goal, kKolSpeedIntoTent * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    co_await engine::seconds(1);
    engine::setActive(KolsInTent[static_cast<std::size_t>(k)], true);
    if (instrument) {
        instrument->gameObject().setActive(false);
        instrument->setRotation(Quaternion::identity());
    }
    ++countKolInTent;
    SetNewEvent();
}

// The next pole, or after the fourth the first peg.
void TentController::SetNewEvent() {
    ShowPanelForInstruments();
    Transform* instrument = Instrument();
    if (instrument == nullptr) {
        return;
    }
    if (countKolInTent < kKols) {
        instrument->gameObject().setActive(true);
        if (countKolInTent >= kFirstLateKol) {
            instrument->setRotation(Quaternion::euler(0, 0, kLateKolsAngle));
        }
        const KolModel& kol = KolModels[static_cast<std::size_t>(countKolInTent)];
        ShowHint({kol.MoveInTentPosition, InstrumentSprite(), kol.Rotation});
    } else if (countPegInTent < kPegs) {
        const auto p = static_cast<std::size_t>(countPegInTent);
        ItemController->SetSprite(SpritePag);
        ItemController->SetType(InstrumentType::Peg);
        instrument->setRotation(Quaternion::euler(0, 0, PegsRoatation[p]));
        ItemController->SetTargetItem(PegModels[p].StartTargerPosition);
        if (PanelInstruments) {
            const Vector3 panel = PanelInstruments->position();
            instrument->setPosition({panel.x, panel.y, instrument->position().z});
        }
        ShowHint({PegModels[p].StartTargerPosition, SpritePag, PegsRoatation[p]});
    }
}

// --- the pegs

void TentController::PegMoveToPlace() {
    if (!ItemController || countPegInTent >= static_cast<int>(PegModels.size())) {
        return;
    }
    PlayAudio("TakeAnObject");
    engine::setActive(Pegs[static_cast<std::size_t>(countPegInTent)], true);
    if (countPegInTent == kPegs - 1) {
        // The instrument turns into the hammer: nothing to see, only the held finger counts.
        ItemController->SetSprite({});
        HideHint();
        ItemController->SetType(InstrumentType::Hammer);
        HidePanelForInstruments();
        startRoutine(ScalingBackground());
        startRoutine(ScalingSomeTent());
        return;
    }
    ShowPanelForInstruments();
    ++countPegInTent;
    const auto p = static_cast<std::size_t>(countPegInTent);
    ItemController->transform().setRotation(Quaternion::euler(0, 0, PegsRoatation[p]));
    ItemController->SetTargetItem(PegModels[p].StartTargerPosition);
    ShowHint({PegModels[p].StartTargerPosition, InstrumentSprite(), PegsRoatation[p]});
}

// --- the hammer

engine::Routine TentController::ScalingBackground() {
    const Ref<Transform> background = Background;
    while (background && !ScaleToward(*background, Vector3::one(), kBackgroundRate * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    isCanDown = true;
}

engine::Routine TentController::ScalingSomeTent() {
    const Ref<Transform> tent = SomeTent;
    const Vector3 small = Vector3::one() * kSomeTentScale;
    while (tent && !ScaleToward(*tent, small, kSomeTentRate * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // A slide-in still running (the panel pressed on its way in) stops here.
    isAnimationShowPanelInstruments = false;
    co_await engine::seconds(0.5);
    const auto h = static_cast<std::size_t>(countHammerInPeg);
    if (h < HammerModels.size()) {
        ShowFingerHint(HammerModels[h].StartTargerPosition.x, HammerModels[h].StartTargerPosition.y);
        if (ItemController) {
            ItemController->SetTargetItem(PegModels[h].StartTargerPosition);
        }
    }
}

// Sent in every frame of a hold near the current peg: two of them drive it in.
void TentController::HammerMoveToPlace() {
    if (!isCanDown) {
        return;
    }
    DownPeg();
    ++countDown;
    HideFingerHint();
    if (countDown != kStepsPerPeg) {
        return;
    }
    ++countHammerInPeg;
    if (countHammerInPeg < static_cast<int>(HammerModels.size())) {
        PlayAudio("HammerBlow");
        startRoutine(DelayForFingetHint1());
        if (ItemController) {
            ItemController->SetTargetItem(
                PegModels[static_cast<std::size_t>(countHammerInPeg)].StartTargerPosition);
        }
        countDown = 0;
    } else if (!isFinish) {
        // countDown stays at 2 and beyond, so later holds change nothing.
        isFinish = true;
        PlayAudio("HammerBlow");
        startRoutine(DelayForFingetHint2());
    }
}

void TentController::DownPeg() {
    const auto h = static_cast<std::size_t>(countHammerInPeg);
    if (h >= HammerModels.size() || !HammerModels[h].Kol) {
        return;
    }
    Transform& peg = *HammerModels[h].Kol;
    const Vector2 step = kPegTable[h].hammerStep;
    peg.setPosition(peg.position() + Vector3{step.x, step.y, 0});
}

// The finger on the peg that is current when it fires; none once all four are driven (a last
// peg driven within the wait would otherwise be read past the end).
engine::Routine TentController::DelayForFingetHint1() {
    co_await engine::seconds(0.5);
    const auto h = static_cast<std::size_t>(countHammerInPeg);
    if (h < HammerModels.size()) {
        ShowFingerHint(HammerModels[h].StartTargerPosition.x, HammerModels[h].StartTargerPosition.y);
    }
}

// --- back to the side view

engine::Routine TentController::DelayForFingetHint2() {
    co_await engine::seconds(1);
    engine::setActive(TopView, false);
    engine::setActive(SideView, true);
    if (TentSideView) {
        TentSideView->setSprite(TentFirstImageInSideViewFinish);
    }
    HideFingerHint();
    co_await engine::seconds(0.5);
    isCanCliceckedTent = true;
    ShowFingerHint(kBackToSideFinger.x, kBackToSideFinger.y);
}

}  // namespace camp
