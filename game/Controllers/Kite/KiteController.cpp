#include "game/Controllers/Kite/KiteController.h"

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/ItemController.h"
#include "game/Controllers/Kite/KiteExampleController.h"
#include "game/Controllers/Kite/KitePanelController.h"
#include "game/Controllers/Kite/RailController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"

namespace camp {

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Where the five examples gather, in template order.
constexpr std::array<Vector3, KiteController::kExamples> kExampleSpots{{
    {-0.005f, 0.03f, -1},
    {-0.42f, 0.414f, -1},
    {0.589f, -0.14f, -1},
    {-0.485f, -0.205f, -1},
    {0.38f, 0.368f, -1},
}};
// Speeds in units (or, for a growth, scale) per second; turns in degrees per frame.
constexpr float kFlyInSpeed = 1;
constexpr float kFlyBackSpeed = 2.5f;
constexpr float kToTheMiddleSpeed = 1;
constexpr float kGrowth = 2;
constexpr Vector3 kChosenScale{2.1f, 2.1f, 2.1f};
constexpr float kStickSlideSpeed = 1.5f;
constexpr float kStickFitSpeed = 2;
constexpr float kStickTurn = 2;
constexpr float kUntwist = 1;
constexpr float kTurn = 1;
// The stick's place while a rail is offered, and where it is parked (off the right edge).
constexpr float kStickRestX = 0.7f;
constexpr float kStickY = -0.467f;
constexpr float kStickParkedX = 2.614f;
// The rail blink: alpha steps, and the top of its cycle.
constexpr float kBlinkStep = 0.008f;
constexpr float kRailBlinkTop = 0.5f;
constexpr double kBlinkWait = 0.001;
constexpr engine::Color kFittedRail{255, 0, 0, 255};
constexpr double kTillThePanel = 4;
constexpr double kBeforeTheTurn = 1;

// One frame of a move toward `target` at `speed` a second; true in the frame it arrives.
bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

}  // namespace

std::span<const engine::MessageHandler> KiteController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&KiteController::SelectedExampleKite>("SelectedExampleKite"),
        engine::handler<&KiteController::ItemInPlace>("ItemInPlace"),
        engine::handler<&KiteController::ClickBtnArrow>("ClickBtnArrow"),
        engine::handler<&KiteController::ClickBtnBack>("ClickBtnBack"),
    };
    return table;
}

// --- lifecycle

void KiteController::onShown() {
    if (Particle) {
        Particle->stop();
    }
}

void KiteController::onStart() {
    isCanSelectedExampele = true;
    isCanScrolling = true;
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());

    PlaceBorders(scene(), LeftBorder, RightBorder, BorderYZ::Kept);

    if (engine::GameObject* main = scene().find("Main")) {
        MainController = main->getComponent<camp::MainController>();
    }
    if (MainController && Background) {
        Background->setClip(MainController->GetRandomAudioClip());
        Background->play();
    }

    PositionsKitesExamples = kExampleSpots;
    for (int i = 0; i < kExamples; ++i) {
        const Ref<Transform>& example = KitesExamples[static_cast<std::size_t>(i)];
        HidePositionsKitesExamples[static_cast<std::size_t>(i)] = example ? example->position() : Vector3{};
    }
    for (int i = 0; i < kExamples; ++i) {
        flights_[static_cast<std::size_t>(i)].restart(MoveInPlace(i));
        startRoutine(RotateInPlace(i));
    }
}

// --- the examples fly in

engine::Routine KiteController::MoveInPlace(int i) {
    const Ref<Transform> example = KitesExamples[static_cast<std::size_t>(i)];
    const Vector3 spot = PositionsKitesExamples[static_cast<std::size_t>(i)];
    while (example && !StepToward(*example, spot, kFlyInSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    co_await engine::seconds(0.5);
    isCanClicked = true;
    if (!isPlayTemplatesOfKitesLeft) {
        PlayAudio("TemplatesOfKitesLeft");
        isPlayTemplatesOfKitesLeft = true;
    }
}

engine::Routine KiteController::RotateInPlace(int i) {
    const Ref<Transform> example = KitesExamples[static_cast<std::size_t>(i)];
    while (example && example->rotation() != Quaternion::identity()) {
        example->rotate({0, 0, kUntwist});
        co_await engine::nextFrame();
    }
}

// --- the choice

void KiteController::SelectedExampleKite(const Ref<engine::GameObject>& example) {
    if (isSelectedKiteExample || !example) {
        return;
    }
    auto* chosen = example->getComponent<kite::KiteExampleController>();
    if (chosen == nullptr) {
        return;
    }
    isSelectedKiteExample = true;
    PlayAudio("ColorPickerSound");
    SelectedKite = *chosen;

    const std::string& name = example->name();
    int found = -1;
    for (std::size_t k = 0; k < Kites.size(); ++k) {
        if (Kites[k] && Kites[k]->gameObject().name() == name) {
            found = static_cast<int>(k);
            break;
        }
    }
    if (found < 0) {
        return;
    }
    curKiteIndex = found;

    // Each example's flight in is over: the others fly back out, the chosen one comes to the
    // middle even if it had not arrived yet.
    const int chosenIndex = IndexOfExample(*chosen);
    for (int i = 0; i < kExamples; ++i) {
        const Ref<Transform>& other = KitesExamples[static_cast<std::size_t>(i)];
        if (other && other->gameObject().name() != name) {
            flights_[static_cast<std::size_t>(i)].restart(HideExample(i));
        }
    }
    if (chosenIndex >= 0) {
        flights_[static_cast<std::size_t>(chosenIndex)].restart(MoveInPlaceExampleKite(chosenIndex));
        startRoutine(ScalingExampelKite(chosenIndex));
    }
}

int KiteController::IndexOfExample(const kite::KiteExampleController& example) const {
    for (int i = 0; i < kExamples; ++i) {
        if (KitesExamples[static_cast<std::size_t>(i)].get() == &example.transform()) {
            return i;
        }
    }
    return -1;
}

engine::Routine KiteController::HideExample(int i) {
    const Ref<Transform> example = KitesExamples[static_cast<std::size_t>(i)];
    const Vector3 away = HidePositionsKitesExamples[static_cast<std::size_t>(i)];
    while (example && !StepToward(*example, away, kFlyBackSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

engine::Routine KiteController::MoveInPlaceExampleKite(int i) {
    const Ref<Transform> example = KitesExamples[static_cast<std::size_t>(i)];
    if (!example) {
        co_return;
    }
    const Vector3 middle{0, 0, example->position().z};
    while (example && !StepToward(*example, middle, kToTheMiddleSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

// The first rail comes when the growth is done, whether the move has ended or not.
engine::Routine KiteController::ScalingExampelKite(int i) {
    const Ref<Transform> example = KitesExamples[static_cast<std::size_t>(i)];
    while (example && example->localScale() != kChosenScale) {
        example->setLocalScale(
            engine::moveTowards(example->localScale(), kChosenScale, kGrowth * scene().deltaTime()));
        if (example->localScale() == kChosenScale) {
            break;
        }
        co_await engine::nextFrame();
    }
    ShowRail();
}

// --- the frame

void KiteController::ShowRail() {
    stickSlide_.restart(SlideStickIn());
    if (!SelectedKite) {
        return;
    }
    if (const Ref<kite::RailController> rail = SelectedKite->GetFirstFreeRail()) {
        OfferRail(*rail);
    }
}

void KiteController::OfferRail(kite::RailController& rail) {
    rail.gameObject().setActive(true);
    isRailBlinking = true;
    startRoutine(ShowAnimation(rail.Renderer()));
    if (Item) {
        Item->TartgetItemPosition = rail.transform().position();
        Item->transform().setLocalScale(rail.transform().localScale());
    }
}

engine::Routine KiteController::SlideStickIn() {
    if (!Item) {
        co_return;
    }
    const Ref<kite::ItemController> stick = Item;
    const Vector3 rest{kStickRestX, kStickY, stick->transform().position().z};
    while (stick && !StepToward(stick->transform(), rest, kStickSlideSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (stick) {
        stick->SetIsCanMoving();
    }
}

// Every step and every cycle first looks at the flag; once it is clear, the alpha stays where
// it is. Fitting a rail clears and sets it again in one go, so the blinks of fitted rails run
// on (from the fitted rail's alpha of 255, which stays opaque) until the last rail.
engine::Routine KiteController::ShowAnimation(Ref<engine::SpriteRenderer> renderer) {
    while (renderer && isRailBlinking) {
        while (renderer && isRailBlinking && renderer->color().a > 0) {
            engine::Color c = renderer->color();
            c.a -= kBlinkStep;
            renderer->setColor(c);
            co_await engine::seconds(kBlinkWait);
        }
        while (renderer && isRailBlinking && renderer->color().a < kRailBlinkTop) {
            engine::Color c = renderer->color();
            c.a += kBlinkStep;
            renderer->setColor(c);
            co_await engine::seconds(kBlinkWait);
        }
        co_await engine::nextFrame();
    }
}

void KiteController::ItemInPlace() {
    if (!SelectedKite) {
        return;
    }
    if (const Ref<kite::RailController> rail = SelectedKite->GetFirstFreeRail()) {
        startRoutine(RailRoatation(rail));
    }
}

engine::Routine KiteController::RailRoatation(Ref<kite::RailController> rail) {
    if (!Item || !rail) {
        co_return;
    }
    const Ref<kite::ItemController> stick = Item;
    // 1. Turn. The rule reads the quaternions' z: a level rail brings the stick back to level,
    // any other turns it up until its z is no longer below the rail's.
    const float railZ = rail->transform().rotation().z;
    if (railZ == 0) {
        while (stick && rail && stick->transform().rotation().z > railZ) {
            stick->transform().rotate({0, 0, -kStickTurn});
            co_await engine::nextFrame();
        }
    } else {
        while (stick && rail && stick->transform().rotation().z < railZ) {
            stick->transform().rotate({0, 0, kStickTurn});
            co_await engine::nextFrame();
        }
    }
    // 2. Onto the rail.
    while (
        stick && rail &&
        !StepToward(stick->transform(), rail->transform().position(), kStickFitSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!stick || !rail) {
        co_return;
    }
    // 3. The rail is fitted: red, and the stick is parked off the screen, level.
    rail->gameObject().setActive(true);
    isRailBlinking = false;
    if (engine::SpriteRenderer* renderer = rail->Renderer()) {
        renderer->setColor(kFittedRail);
    }
    rail->isOpen = true;
    Transform& parked = stick->transform();
    parked.setPosition({kStickParkedX, kStickY, parked.position().z});
    parked.setRotation(Quaternion::identity());

    // 4. The next rail, or the turn and then the panel.
    if (const Ref<kite::RailController> next =
            SelectedKite ? SelectedKite->GetFirstFreeRail() : Ref<kite::RailController>{}) {
        stickSlide_.restart(SlideStickIn());
        OfferRail(*next);
        co_return;
    }
    startRoutine(RotatingKite());
    co_await engine::seconds(kTillThePanel);
    PlayAudio("RodePanelForItems");
    if (PanelController) {
        PanelController->Show();
    }
}

engine::Routine KiteController::RotatingKite() {
    if (!SelectedKite) {
        co_return;
    }
    const Ref<kite::KiteExampleController> example = SelectedKite;
    example->SetRailsInChildren();
    co_await engine::seconds(kBeforeTheTurn);

    const Quaternion edgeOn = Quaternion::euler(0, -90, 0);
    while (example && example->transform().rotation() != edgeOn) {
        example->transform().rotate({0, -kTurn, 0});
        co_await engine::nextFrame();
    }
    if (example) {
        example->gameObject().setActive(false);
    }
    const Ref<Transform> kite = RealKite();
    if (!kite) {
        co_return;
    }
    kite->gameObject().setActive(true);
    while (kite && kite->rotation() != Quaternion::identity()) {
        kite->rotate({0, kTurn, 0});
        co_await engine::nextFrame();
    }
}

Ref<Transform> KiteController::RealKite() const {
    if (curKiteIndex < 0 || static_cast<std::size_t>(curKiteIndex) >= Kites.size()) {
        return {};
    }
    return Kites[static_cast<std::size_t>(curKiteIndex)];
}

// --- back

void KiteController::ClickBtnBack() {
    PlayAudio("BtnBack");
    if (MainController) {
        MainController->GoBackToMap(gameObject());
    }
}

}  // namespace camp
