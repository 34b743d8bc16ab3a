#include "game/Controllers/Tent/TentController.h"

#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Controllers/Tent/TentItemController.h"
#include "game/Controllers/Tent/TentMessages.h"
#include "game/Controllers/Tent/TentSteps.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Vector3;
using tent::StepToward;

// Where the finger points at the folded tent when the view starts.
constexpr engine::Vector2 kStartFinger{-0.511f, -0.205f};
// The finger pulses between these x scales, at this rate per second on every axis.
constexpr float kFingerLargest = 1;
constexpr float kFingerSmallest = 0.8f;
constexpr float kFingerPulseRate = 0.3f;
// The family walks up at 1/1.2 units a second.
constexpr float kWalkSpeed = 1.0f / 1.2f;
constexpr int kArrivalsToFinish = 3;

}  // namespace

std::span<const engine::MessageHandler> TentController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&TentController::ClickOnTestSideView>(tent::kClickOnTestSideView),
        engine::handler<&TentController::ClickBtnBack>(tent::kClickBtnBack),
        engine::handler<&TentController::OnMouseDownItem>(tent::kOnMouseDownItem),
        engine::handler<&TentController::OnMouseUpItem>(tent::kOnMouseUpItem),
        engine::handler<&TentController::KolMoveToPlace>(tent::kKolMoveToPlace),
        engine::handler<&TentController::PegMoveToPlace>(tent::kPegMoveToPlace),
        engine::handler<&TentController::HammerMoveToPlace>(tent::kHammerMoveToPlace),
    };
    return table;
}

// --- start

void TentController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void TentController::onStart() {
    // The left border keeps its height and depth; the right one goes to the middle line.
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    PlaceBorders(scene(), {}, RightBorder);

    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    if (mainController_ && BackgroundSound) {
        BackgroundSound->setClip(mainController_->GetRandomAudioClip());
        BackgroundSound->play();
    }

    if (engine::Transform* instrument = Instrument()) {
        ItemPosZ = instrument->position().z;
    }
    if (PanelInstruments) {
        StartPanelInstrumentsPositin = PanelInstruments->position();
    }
    startRoutine(DelayForFingetHint3());
}

// Shown once only, and only if the child has not tapped yet.
engine::Routine TentController::DelayForFingetHint3() {
    co_await engine::seconds(0.5);
    if (countClickedTentSideView == 0) {
        ShowFingerHint(kStartFinger.x, kStartFinger.y);
    }
}

// --- taps on the folded tent

void TentController::ClickOnTestSideView() {
    if (countClickedTentSideView > 5 || !isCanCliceckedTent) {
        return;
    }
    const int before = countClickedTentSideView;
    PlayAudio(before <= 1 ? "TentIsUnfolding" : "TentStraightens");
    ++countClickedTentSideView;
    // A tap with no sprite of its own (a sixth, during the walk) keeps the one shown.
    if (TentSideView && before < static_cast<int>(SpritesTentSideView.size())) {
        TentSideView->setSprite(SpritesTentSideView[static_cast<std::size_t>(before)]);
    }
    if (countClickedTentSideView == 2) {
        HideFingerHint();
        startRoutine(ShowTopView());
        isCanCliceckedTent = false;
    }
    if (countClickedTentSideView == 5) {
        // Taps stay enabled: one more is taken during the walk.
        HideFingerHint();
        startRoutine(DelayForGoNextView());
    }
}

// --- the finish: the sparkle, then the family walks up

engine::Routine TentController::DelayForGoNextView() {
    if (mainController_) {
        sound_.PlayOnce(mainController_->GetRandomMagicAudioClip());
    }
    co_await engine::seconds(0.5);
    // All in this frame, so that they walk at once.
    for (const CharacerModel& character : Characters) {
        startRoutine(ShowCharacter(character));
    }
}

engine::Routine TentController::ShowCharacter(CharacerModel character) {
    if (!character.Side || !character.Before) {
        co_return;
    }
    character.Side->setActive(true);
    const engine::Ref<engine::Transform> side = &character.Side->transform();
    const Vector3 goal = character.Before->transform().position();
    // Ends in the frame it arrives.
    while (side && !StepToward(*side, goal, kWalkSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    engine::setActive(character.Side, false);
    engine::setActive(character.Before, true);
    if (++countShowedCharacter == kArrivalsToFinish) {
        startRoutine(DealyForFinish());
    }
}

engine::Routine TentController::DealyForFinish() {
    co_await engine::seconds(1);
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

// --- back

void TentController::ClickBtnBack() {
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->GoBackToMap(gameObject());
    }
}

// --- the finger hint

void TentController::ShowFingerHint(float x, float y) {
    PlayAudio("SoundPrompts");
    if (!FingerHint) {
        return;
    }
    engine::Transform& finger = FingerHint->transform();
    finger.setPosition({x, y, finger.position().z});
    FingerHint->setActive(true);
    isAnimationFinger = true;
    // One pulse at a time: the running one stops.
    fingerPulse_.restart(AnimationFinger());
}

void TentController::HideFingerHint() {
    isAnimationFinger = false;
    engine::setActive(FingerHint, false);
}

// Grows to full size, shrinks to 0.8, and again, while the flag holds; each swing runs to its
// end before the flag is looked at.
engine::Routine TentController::AnimationFinger() {
    const engine::Ref<engine::Transform> finger = FingerHint ? &FingerHint->transform() : nullptr;
    while (isAnimationFinger && finger) {
        while (finger && finger->localScale().x < kFingerLargest) {
            finger->setLocalScale(finger->localScale() +
                                  Vector3::one() * (kFingerPulseRate * scene().deltaTime()));
            co_await engine::nextFrame();
        }
        while (finger && finger->localScale().x > kFingerSmallest) {
            finger->setLocalScale(finger->localScale() -
                                  Vector3::one() * (kFingerPulseRate * scene().deltaTime()));
            co_await engine::nextFrame();
        }
    }
}

// --- sound

void TentController::PlayAudio(std::string_view clip) {
    sound_.PlayOnce(clip);
}

// --- the instrument

engine::Transform* TentController::Instrument() const {
    return ItemController ? &ItemController->transform() : nullptr;
}

std::string TentController::InstrumentSprite() const {
    if (ItemController && ItemController->CurrentSpriteRenderer) {
        return ItemController->CurrentSpriteRenderer->sprite();
    }
    return {};
}

}  // namespace camp
