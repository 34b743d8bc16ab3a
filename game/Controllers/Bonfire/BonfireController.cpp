#include "game/Controllers/Bonfire/BonfireController.h"

#include <algorithm>
#include <utility>

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireNames.h"
#include "game/Controllers/Bonfire/BonfireSteps.h"
#include "game/Controllers/Bonfire/MatchController.h"
#include "game/Controllers/Bonfire/MathController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using bonfire::MoveTo;
using bonfire::ScaleTo;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The seats around the fire, world points; seat 0 is the main character's, who sits where
// the walk ends.
constexpr std::array<Vector3, BonfireController::kSeats> kSeatTable = {{
    {0, 0, 0},
    {-1.33f, -0.45f, -2},
    {-0.96f, 0.01f, 0},
    {1.34f, -0.04f, -1},
    {1.53f, -0.58f, -2},
    {-0.53f, -0.38f, -0.5f},
    {-0.23f, 0.09f, 0.6f},
    {0.3f, 0.04f, 0},
}};

// Stones and logs slide in to these points at 2 units a second, half a second after the start.
constexpr double kRocksDelay = 0.5;
constexpr Vector3 kRocksIn{-0.15f, -0.45f, 0};
constexpr Vector3 kFirewoodsIn{0.065f, -0.639f, 0};
constexpr float kSlideSpeed = 2;
// A dotted outline's alpha rises to 1 and falls to 0 by this much a frame.
constexpr float kPulseStep = 0.02f;
// A dropped stone flies to its place at 1, a log at 0.5, turning 3 degrees a step.
constexpr float kStoneSpeed = 1;
constexpr float kLogSpeed = 0.5f;
constexpr float kLogTurn = 3;
constexpr double kTurnStepSeconds = 0.01;

// The box slides 1 right to this height; its drawer opens 0.3; the match turns to 90 degrees in
// steps of 2, comes forward to this depth and out below the box.
constexpr float kBoxSlide = 1;
constexpr float kBoxY = 0.094f;
constexpr float kBoxSpeed = 1;
constexpr float kDrawerOpen = 0.3f;
constexpr float kDrawerSpeed = 1;
constexpr float kMatchUpright = 90;
constexpr float kMatchTurn = 2;
constexpr float kMatchForwardZ = -3;
constexpr float kMatchOutDx = -0.22f;
constexpr float kMatchBelowBox = -0.3f;
constexpr float kMatchOutSpeed = 2;
// The finger sways 0.5 to the right and back at 1/1.3 a second.
constexpr float kFingerSway = 0.5f;
constexpr float kFingerSpeed = 1.0f / 1.3f;

// The strike: back by a 4.5th of the stroke at 3, then along it at 1.5, in front of the box;
// then the box slides 3 away at 2.
constexpr float kStrikeZ = -4;
constexpr float kStrikeBack = 4.5f;
constexpr float kStrikeBackSpeed = 3;
constexpr float kStrikeSpeed = 1.5f;
constexpr float kBoxAway = 3;
constexpr float kBoxAwaySpeed = 2;

// The lighting: the match flies at 2 to just below the fire, a degree a frame, shrinking to
// 0.3 at 2 a second; then the box leaves 2 more at 1, and the guitar comes 1.5 s later.
constexpr float kBelowFire = 0.1f;
constexpr float kMatchToFireSpeed = 2;
constexpr float kMatchSpin = 1;
constexpr Vector3 kMatchBurnt{0.3f, 0.3f, 0.3f};
constexpr float kMatchShrinkSpeed = 2;
constexpr float kBoxLeaves = 2;
constexpr double kGuitarDelay = 1.5;

// The main character walks, mirrored, at 2 to its place by the fire.
constexpr Vector3 kMainCharacterAtFire{0.604f, -0.316f, -5};
constexpr Vector3 kMirrored{-1, 1, 1};
constexpr float kMainCharacterSpeed = 2;

// The guitar comes at 1; the strip then fades in 0.09 every 0.1 s.
constexpr Vector3 kGuitarAtFire{1.04f, -0.243f, -7};
constexpr float kGuitarSpeed = 1;
constexpr float kStripStep = 0.09f;
constexpr double kStripStepSeconds = 0.1;

void AddAlpha(engine::SpriteRenderer& sprite, float da) {
    engine::Color c = sprite.color();
    c.a += da;
    sprite.setColor(c);
}

void HideObjectOf(const Ref<engine::SpriteRenderer>& sprite) {
    if (sprite) {
        sprite->gameObject().setActive(false);
    }
}

}  // namespace

std::span<const engine::MessageHandler> BonfireController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&BonfireController::RockIsTrigger>(bonfire::kRockIsTrigger),
        engine::handler<&BonfireController::FirewoodsIsTrigger>(bonfire::kFirewoodsIsTrigger),
        engine::handler<&BonfireController::ClickBtnBack>(bonfire::kClickBtnBack),
        engine::handler<&BonfireController::ClickBtnNext>(bonfire::kClickBtnNext),
        engine::handler<&BonfireController::ItemIsUpBaord>(bonfire::kItemIsUpBaord),
        engine::handler<&BonfireController::ItemIsUp>(bonfire::kItemIsUp),
    };
    return table;
}

// --- start

void BonfireController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void BonfireController::onStart() {
    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    // The left border keeps its height and depth; the right one goes to the middle line.
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    PlaceBorders(scene(), {}, RightBorder);
    SetCharacterPositions();
    startRoutine(ShowRocksCoroutine());
    // No music from the shell: the crickets play until the guitar comes.
    if (ObjectForCriketSound) {
        ObjectForCriketSound->setLoop(true);
        ObjectForCriketSound->setClip(sound_.ClipNamed("CricketSound"));
        ObjectForCriketSound->play();
    }
}

void BonfireController::SetCharacterPositions() {
    CharacterPositions = kSeatTable;
}

// Shown again after a hide (never, while the shell destroys the views it leaves): the pulse,
// the match box and the note stream pick up where they are.
void BonfireController::onShown() {
    if (!isStart) {
        isStart = true;
        return;
    }
    if (StoneExampleDottedLine && StoneExampleDottedLine->gameObject().activeInHierarchy()) {
        HintDottedLine.restart(ShowHintDottedLine(StoneExampleDottedLine));
    } else if (FirewoodExampleDottedLine && FirewoodExampleDottedLine->gameObject().activeInHierarchy()) {
        HintDottedLine.restart(ShowHintDottedLine(FirewoodExampleDottedLine));
    }
    if (Mathces && Mathces->gameObject().activeInHierarchy()) {
        startRoutine(ShowMatchesCoroutine());
    }
    if (NotesObjects) {
        DestroyNotes();
        startRoutine(PlayNotesCoroutine());
    }
}

// --- stones

engine::Routine BonfireController::ShowRocksCoroutine() {
    co_await engine::seconds(kRocksDelay);
    co_await MoveTo(Rocks, kRocksIn, kSlideSpeed);
    PlayAudio("LeftTheStones");
    if (StoneExampleDottedLine) {
        StoneExampleDottedLine->gameObject().setActive(true);
        HintDottedLine.restart(ShowHintDottedLine(StoneExampleDottedLine));
    }
}

// Up to full and down to clear, a step a frame, for as long as it is not replaced.
engine::Routine BonfireController::ShowHintDottedLine(Ref<engine::SpriteRenderer> line) {
    while (line) {
        while (line && line->color().a < 1) {
            AddAlpha(*line, kPulseStep);
            co_await engine::nextFrame();
        }
        while (line && line->color().a > 0) {
            AddAlpha(*line, -kPulseStep);
            co_await engine::nextFrame();
        }
    }
}

void BonfireController::RockIsTrigger(Ref<engine::GameObject> stone) {
    if (!stone) {
        return;
    }
    if (Ref<engine::SpriteRenderer> place = PlaceOf(*stone, StoneExample)) {
        startRoutine(RockGoToExample(stone, place));
    }
}

engine::Routine BonfireController::RockGoToExample(Ref<engine::GameObject> stone,
                                                   Ref<engine::SpriteRenderer> place) {
    const Ref<Transform> flying = &stone->transform();
    const Vector3 to{place->transform().position().x, place->transform().position().y, flying->position().z};
    co_await MoveTo(flying, to, kStoneSpeed);
    PlayAudio("PutAnObject");
    engine::setActive(stone, false);
    if (place) {
        place->setEnabled(true);
    }
    // Counted after this place is drawn: the arrival that completes the ring sees all eight.
    if (CountDrawn(StoneExample) == kStones) {
        HideObjectOf(StoneExampleDottedLine);
        ShowFirewoods();
    }
}

// --- firewood

void BonfireController::ShowFirewoods() {
    startRoutine(ShowFirewoodsCoroutine());
    if (FirewoodExampleDottedLine) {
        HintDottedLine.restart(ShowHintDottedLine(FirewoodExampleDottedLine));
    }
}

engine::Routine BonfireController::ShowFirewoodsCoroutine() {
    co_await MoveTo(Firewoods, kFirewoodsIn, kSlideSpeed);
    PlayAudio("LeftTheStones");
    if (!FirewoodExample.empty() && FirewoodExample.front()) {
        engine::setActive(FirewoodExample.front()->transform().parent(), true);
    }
}

void BonfireController::FirewoodsIsTrigger(Ref<engine::GameObject> log) {
    if (!log) {
        return;
    }
    if (Ref<engine::SpriteRenderer> place = PlaceOf(*log, FirewoodExample)) {
        startRoutine(RotateFirewood(&log->transform()));
        startRoutine(FirewoodGotoExample(log, place));
    }
}

// A log lying turned one way turns back while it flies; one lying the other way keeps its angle.
engine::Routine BonfireController::RotateFirewood(Ref<Transform> log) {
    while (log && log->rotation().z < 0) {
        log->rotate({0, 0, kLogTurn});
        co_await engine::seconds(kTurnStepSeconds);
    }
}

engine::Routine BonfireController::FirewoodGotoExample(Ref<engine::GameObject> log,
                                                       Ref<engine::SpriteRenderer> place) {
    const Ref<Transform> flying = &log->transform();
    const Vector3 to{place->transform().position().x, place->transform().position().y, flying->position().z};
    co_await MoveTo(flying, to, kLogSpeed);
    PlayAudio("PutBoard");
    engine::setActive(log, false);
    if (place) {
        place->setEnabled(true);
    }
    if (CountDrawn(FirewoodExample) == kLogs) {
        HideObjectOf(FirewoodExampleDottedLine);
        startRoutine(ShowMatchesCoroutine());
    }
}

// --- the match box

engine::Routine BonfireController::ShowMatchesCoroutine() {
    const Ref<Transform> box = Mathces;
    if (!box) {
        co_return;
    }
    const Vector3 at = box->position();
    co_await MoveTo(box, {at.x + kBoxSlide, kBoxY, at.z}, kBoxSpeed);
    co_await OpenMatches();
}

engine::Routine BonfireController::OpenMatches() {
    if (const Ref<Transform> drawer = Child(Mathces, bonfire::kDrawerName)) {
        const Vector3 at = drawer->position();
        co_await MoveTo(drawer, {at.x + kDrawerOpen, at.y, at.z}, kDrawerSpeed);
    }
    startRoutine(RotateMatch());
    co_await engine::seconds(0.2);
    if (match) {
        const Vector3 at = match->position();
        match->setPosition({at.x, at.y, kMatchForwardZ});
    }
    co_await engine::seconds(0.5);
    co_await ShowMatch();
}

// Ends only on 90 degrees exactly (within the rotation's tolerance): the template's angle lies
// a whole number of steps from it.
engine::Routine BonfireController::RotateMatch() {
    const engine::Quaternion upright = engine::Quaternion::euler(0, 0, kMatchUpright);
    while (match && match->rotation() != upright) {
        match->rotate({0, 0, kMatchTurn});
        co_await engine::seconds(kTurnStepSeconds);
    }
}

engine::Routine BonfireController::ShowMatch() {
    if (!match || !Mathces) {
        co_return;
    }
    const Vector3 box = Mathces->position();
    co_await MoveTo(match, {box.x + kMatchOutDx, box.y + kMatchBelowBox, kMatchForwardZ}, kMatchOutSpeed);
    co_await engine::seconds(1);
    ShowFingerHint();
}

// From here on the swipe over the match is taken.
void BonfireController::ShowFingerHint() {
    PlayAudio("SoundPrompts");
    if (Transform* finger = Child(Mathces, bonfire::kFingerName)) {
        finger->gameObject().setActive(true);
        startRoutine(MovingFinger(finger));
    }
    if (matchController && matchController->CurrentCollider) {
        matchController->CurrentCollider->setEnabled(true);
    }
}

// Sways right and back until the finger is hidden, looking after each sway.
engine::Routine BonfireController::MovingFinger(Ref<Transform> finger) {
    co_await engine::seconds(0.5);
    if (!finger || !finger->gameObject().activeSelf()) {
        co_return;
    }
    const Vector3 left = finger->position();
    const Vector3 right = left + Vector3{kFingerSway, 0, 0};
    while (finger && finger->gameObject().activeSelf()) {
        co_await MoveTo(finger, right, kFingerSpeed);
        co_await MoveTo(finger, left, kFingerSpeed);
        co_await engine::nextFrame();
    }
}

// --- the strike

void BonfireController::MatchOnSulfur() {
    startRoutine(MachGoToSulfur());
}

engine::Routine BonfireController::MachGoToSulfur() {
    if (Transform* finger = Child(Mathces, bonfire::kFingerName)) {
        finger->gameObject().setActive(false);
    }
    if (!match || !Mathces) {
        co_return;
    }
    float stroke = 0;
    if (Mathces->childCount() > 0) {
        if (const auto* strip = Mathces->child(0).gameObject().getComponent<engine::SpriteRenderer>()) {
            stroke = strip->bounds().size.x;
        }
    }
    const float y = Mathces->position().y + kMatchBelowBox;
    co_await MoveTo(match, {match->position().x - stroke / kStrikeBack, y, kStrikeZ}, kStrikeBackSpeed);
    if (!match) {
        co_return;
    }
    co_await MoveTo(match, {match->position().x + stroke, y, kStrikeZ}, kStrikeSpeed);
    PlayAudio("SetFireToMatch");
    if (!match || !Mathces) {
        co_return;
    }
    if (match->childCount() > 0) {
        match->child(0).gameObject().setActive(true);
    }
    // Off the box, which slides away without it.
    match->setParent(&transform());
    if (auto* collider = match->gameObject().getComponent<engine::BoxCollider2D>()) {
        collider->setEnabled(true);
    }
    const Vector3 box = Mathces->position();
    co_await MoveTo(Mathces, {box.x - kBoxAway, box.y, box.z}, kBoxAwaySpeed);
    isCanMovingMatch = true;
    if (match) {
        if (auto* carried = match->gameObject().getComponent<bonfire::MathController>()) {
            carried->SetStartPosition();
        }
    }
}

// --- the lighting

void BonfireController::MathOnPlace() {
    startRoutine(MatchMoveToFire());
}

engine::Routine BonfireController::MatchMoveToFire() {
    if (!match || !Fire) {
        co_return;
    }
    startRoutine(MoveMatchToFire(Fire->transform().position().y - kBelowFire));
    startRoutine(RotationMatch());
    co_await ScalingMatch();
    ShowFire();
    engine::setActive(match, false);
    startRoutine(HideMathcesCoroutine());
    startRoutine(ShowMainCharacterCoroutine());
    co_await engine::seconds(kGuitarDelay);
    startRoutine(ShowGuitarCoroutine());
}

engine::Routine BonfireController::MoveMatchToFire(float y) {
    while (match && Fire && match->gameObject().activeInHierarchy()) {
        const Vector3 to{Fire->transform().position().x, y, match->position().z};
        if (match->position() == to) {
            co_return;
        }
        match->setPosition(
            engine::moveTowards(match->position(), to, kMatchToFireSpeed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

engine::Routine BonfireController::RotationMatch() {
    while (match && match->localScale() != kMatchBurnt) {
        match->rotate({0, 0, kMatchSpin});
        co_await engine::nextFrame();
    }
}

engine::Routine BonfireController::ScalingMatch() {
    co_await ScaleTo(match, kMatchBurnt, kMatchShrinkSpeed);
}

void BonfireController::ShowFire() {
    engine::setActive(Fire, true);
    if (BonFire) {
        BonFire->play();
    }
}

engine::Routine BonfireController::HideMathcesCoroutine() {
    const Ref<Transform> box = Mathces;
    if (!box) {
        co_return;
    }
    const Vector3 at = box->position();
    co_await MoveTo(box, {at.x - kBoxLeaves, at.y, at.z}, kBoxSpeed);
    engine::setActive(box, false);
}

// The main character walks up without footsteps.
engine::Routine BonfireController::ShowMainCharacterCoroutine() {
    if (Characters.empty()) {
        co_return;
    }
    const CharacerModel first = Characters.front();
    engine::setActive(first.Character, false);
    if (!first.CharacterSide) {
        co_return;
    }
    first.CharacterSide->gameObject().setActive(true);
    first.CharacterSide->setLocalScale(kMirrored);
    co_await MoveTo(first.CharacterSide, kMainCharacterAtFire, kMainCharacterSpeed);
    if (!first.CharacterSide) {
        co_return;
    }
    const Vector3 seat = first.CharacterSide->position();
    engine::setActive(first.CharacterSide, false);
    if (first.Character) {
        first.Character->setPosition(seat);
        first.Character->gameObject().setActive(true);
    }
}

engine::Routine BonfireController::ShowGuitarCoroutine() {
    if (!Guitar) {
        co_return;
    }
    Guitar->setActive(true);
    const Ref<Transform> guitar = &Guitar->transform();
    co_await MoveTo(guitar, kGuitarAtFire, kGuitarSpeed);
    if (ObjectForCriketSound) {
        ObjectForCriketSound->setEnabled(false);
    }
    while (Strip && Strip->color().a < 1) {
        AddAlpha(*Strip, kStripStep);
        co_await engine::seconds(kStripStepSeconds);
    }
    if (!Guitar) {
        co_return;
    }
    if (auto* tune = Guitar->getComponent<engine::AudioSource>()) {
        tune->setLoop(true);
        tune->setClip(sound_.ClipNamed("1_PIANO"));
        tune->play();
    }
    startRoutine(PlaySounds());
    engine::setActive(BtnNext, true);
    StartPlay();
}

// --- sounds the pieces ask for

void BonfireController::ItemIsDown() {
    PlayAudio("TakeAnObject");
}

void BonfireController::ItemReturnToPlace() {
    PlayAudio("ReturnSound");
}

void BonfireController::ItemIsUpBaord() {
    PlayAudio("PutBoard");
}

void BonfireController::ItemIsUp() {
    PlayAudio("PutAnObject");
}

void BonfireController::PlayAudio(std::string_view clip) {
    sound_.PlayOnce(clip);
}

// --- the exits

void BonfireController::ClickBtnBack() {
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->GoBackToMap(gameObject());
    }
}

void BonfireController::ClickBtnNext() {
    PlayAudio("BtnComplete");
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

// --- lookups

Ref<engine::SpriteRenderer> BonfireController::PlaceOf(const engine::GameObject& piece,
                                                       std::span<const Ref<engine::SpriteRenderer>> places) {
    const std::string name = piece.name() + std::string(bonfire::kPlaceSuffix);
    const auto it = std::find_if(places.begin(), places.end(), [&](const Ref<engine::SpriteRenderer>& place) {
        return place && place->gameObject().name() == name;
    });
    return it != places.end() ? *it : Ref<engine::SpriteRenderer>{};
}

int BonfireController::CountDrawn(std::span<const Ref<engine::SpriteRenderer>> places) {
    return static_cast<int>(
        std::count_if(places.begin(), places.end(),
                      [](const Ref<engine::SpriteRenderer>& p) { return p && p->isEnabled(); }));
}

Transform* BonfireController::Child(const Ref<Transform>& parent, std::string_view name) const {
    return parent ? parent->find(name) : nullptr;
}

}  // namespace camp
