/*
 * Runs the race by starting and stopping the scroll of the lake. The start lays out the bonuses;
 * after that messages from the boat drive the flow: in place starts the scroll, while the hint,
 * the start line, an obstacle and the finish stop it. A swipe, a lane change that gets clear or
 * the end of the countdown sets it going again. The stops only drop isMapMoving, which MovingMap
 * reads each frame; the kite runs on its own routines beside all this.
 */
#include "game/Controllers/Boat/BoatController.h"

#include <charconv>
#include <limits>

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Boat/BoatMessages.h"
#include "game/Controllers/Boat/SomeBoatController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Transform;
using engine::Vector3;

constexpr std::string_view kSailing = "BoatSailsAtConstantSpeed";

// One frame of a move toward `target` by at most `step`.
void StepToward(Transform& object, Vector3 target, float step) {
    object.setPosition(engine::moveTowards(object.position(), target, step));
}

// The countdown's text lowered by one, or as it is when it is no whole number.
std::string Lowered(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, n);
    // "3" becomes "2", while "3s" and an empty text stay as they are. The smallest int is left
    // alone too, since lowering it would overflow.
    if (error != std::errc{} || at != end || n == std::numeric_limits<int>::min()) {
        return text;
    }
    return std::to_string(n - 1);
}

}  // namespace

std::span<const engine::MessageHandler> BoatController::messages() const {
    // Static, because the returned span only points at the table and has to outlive the call.
    static const engine::MessageHandler table[] = {
        engine::handler<&BoatController::BoatInPlace>(boat::kBoatInPlace),
        engine::handler<&BoatController::BoatInPositionOnHint>(boat::kBoatInPositionOnHint),
        engine::handler<&BoatController::BoatInStartPosition>(boat::kBoatInStartPosition),
        engine::handler<&BoatController::BoatItWasCut>(boat::kBoatItWasCut),
        engine::handler<&BoatController::PlaySoundEvent>(boat::kPlaySoundEvent),
        engine::handler<&BoatController::BonusRoket>(boat::kBonusRoket),
        engine::handler<&BoatController::BonusMagnetCoin>(boat::kBonusMagnetCoin),
        engine::handler<&BoatController::BoatInFinish>(boat::kBoatInFinish),
        engine::handler<&BoatController::ChangeBoatPosition>(boat::kChangeBoatPosition),
        engine::handler<&BoatController::ClickBtnBack>(boat::kClickBtnBack),
    };
    return table;
}

// --- the start

void BoatController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void BoatController::onShown() {
    // Only the first showing allows lane changes; a later one must not lift a block that is in
    // force at that moment.
    if (!wasShown_) {
        wasShown_ = true;
        isCanChangeBoatPosition = true;
    }
}

void BoatController::onStart() {
    // Without "Main" the race still runs, but without music, and neither the finish nor the back
    // button leaves the view.
    if (engine::GameObject* main = scene().find("Main")) {
        MainController = main->getComponent<camp::MainController>();
    }
    if (MainController && Background) {
        Background->setClip(MainController->GetRandomAudioClip());
        Background->play();
    }
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    PlayAudio(kSailing);

    // Every object made narrows the room for the next, so on a crowded course the coins get their
    // places first and the magnets are the likeliest to be left out.
    for (int i = 0; i < CountCoin; ++i) {
        CreateCoin();
    }
    for (int i = 0; i < CountRocket; ++i) {
        CreateRocketBonus();
    }
    for (int i = 0; i < CountMagnet; ++i) {
        CreateMagnetBonus();
    }

    if (GameCore::Kite) {
        ShowKite();
    }

    // The noise plays on the water's own source, apart from the view's effects, and only if the
    // child, its source and the clip are all there.
    const Transform* water = transform().find("Water");
    auto* waterSource = water != nullptr ? water->gameObject().getComponent<engine::AudioSource>() : nullptr;
    if (const engine::AudioClip noise = sound_.ClipNamed("WaterNoise"); waterSource != nullptr && noise) {
        waterSource->setClip(noise);
        waterSource->setLoop(true);
        waterSource->play();
    }
}

// --- the lake

// At most one scroll runs: starting it again while it runs only keeps it going (two would add
// up to twice the speed).
void BoatController::StartMovingMap() {
    // Set before the routine starts, as MovingMap tests it at once. If the lake was stopped
    // earlier in the same frame, the waiting routine finds the flag true again and simply goes on.
    isMapMoving = true;
    if (!movingMap_.isRunning()) {
        movingMap_.restart(MovingMap());
    }
}

engine::Routine BoatController::MovingMap() {
    while (isMapMoving && Map) {
        // At 1.3 units per second, a frame of 0.02 s moves the lake 0.026 to the left.
        Map->translate({-BoatSpeed * scene().deltaTime(), 0, 0});
        co_await engine::nextFrame();
    }
}

void BoatController::BoatInPlace() {
    // The speed is 0 until this is set, so the scroll would run without moving the lake.
    BoatSpeed = kCruiseSpeed;
    StartMovingMap();
}

// --- the hint

void BoatController::BoatInPositionOnHint() {
    StopMovingMap();
    engine::setActive(FingerHint, true);
    isAnimationFinger = true;
    fingerAnimation_.stop();
    if (isClickBack) {
        return;
    }
    fingerAnimation_.restart(FingerAnimation());
    // Makes the next swipe the one that ends the hint and sets the lake going.
    IsHint = true;
}

// The finger goes 0.25 up and back down, and again, pausing a frame between.
engine::Routine BoatController::FingerAnimation() {
    PlayAudio("SoundPrompts");
    while (isAnimationFinger && FingerHint) {
        Transform& finger = FingerHint->transform();
        for (const float bob : {kFingerBob, -kFingerBob}) {
            // Each leg starts where the last one ended, so up and down cancel out and the finger
            // does not drift. A leg of 0.25 at a third of a unit per second takes 0.75 s.
            const Vector3 from = finger.position();
            const Vector3 to{from.x, from.y + bob, from.z};
            while (finger.position() != to) {
                StepToward(finger, to, kFingerSpeed * scene().deltaTime());
                co_await engine::nextFrame();
            }
        }
        co_await engine::nextFrame();
    }
}

// --- lane changes

void BoatController::ChangeBoatPosition(const std::string& direction) {
    // Comes before the hint test, so a swipe made while lanes are blocked does not use up the
    // hint.
    if (!isCanChangeBoatPosition) {
        return;
    }
    // A swipe in either direction ends the hint and then also moves the boat. It sets isCanCliced
    // as well; until then swipes outside the hint are ignored.
    if (IsHint) {
        if (Boat) {
            Boat->PlayAudio(sound_.ClipNamed(kSailing));
        }
        StartMovingMap();
        isAnimationFinger = false;
        engine::setActive(FingerHint, false);
        IsHint = false;
        isCanCliced = true;
    } else if (!isCanCliced) {
        return;
    }
    if (!Boat) {
        return;
    }
    if (direction == "Up") {
        Boat->MoveTop();
    } else if (direction == "Down") {
        Boat->MoveDown();
    }
}

void BoatController::BoatChangedPositionSound() {
    PlayAudio("LaneChangeSound");
}

void BoatController::BoatChangedPosition() {
    // The lake resumes only if the boat has come clear. After a change that still touches
    // something the flag stays set, so the next change can try again.
    if (IsBoatItWasCut && isCanChangeBoatPosition && Boat && !Boat->isCollision) {
        IsBoatItWasCut = false;
        StartMovingMap();
    }
}

void BoatController::BoatItWasCut() {
    StopMovingMap();
    IsBoatItWasCut = true;
}

// --- the start line

void BoatController::BoatInStartPosition() {
    // The countdown runs once: a repeated report neither stops the lake nor starts a second count.
    if (isShowStartTime) {
        return;
    }
    StopMovingMap();
    startRoutine(StartCountdownTime());
    isShowStartTime = true;
}

engine::Routine BoatController::StartCountdownTime() {
    if (isClickBack || !CountdownTime) {
        co_return;
    }
    CountdownTime->gameObject().setActive(true);
    // A text of "3" shows 3, 2 and 1 for a second each: two lowerings here, then the last second
    // below. The lake waits 3 s in all.
    for (int i = 0; i < 2; ++i) {
        co_await engine::seconds(1);
        // Tested after each wait, since the text can go while the routine sleeps.
        if (CountdownTime) {
            CountdownTime->setText(Lowered(CountdownTime->text()));
        }
    }
    co_await engine::seconds(1);
    if (CountdownTime) {
        CountdownTime->gameObject().setActive(false);
    }
    StartMovingMap();
}

// --- the finish and back

void BoatController::BoatInFinish() {
    if (Boat && Boat->Source()) {
        Boat->Source()->stop();
    }
    PlayAudio("FinishSound");
    StopMovingMap();
    IsBoatItWasCut = true;
    startRoutine(DelayForGoNextView());
}

engine::Routine BoatController::DelayForGoNextView() {
    co_await engine::seconds(kFinishToMap);
    if (MainController) {
        MainController->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

void BoatController::ClickBtnBack() {
    // Set first, so a hint or start line reached while the view is leaving starts no finger
    // animation or countdown.
    isClickBack = true;
    if (CountdownTime) {
        CountdownTime->gameObject().setActive(false);
    }
    PlayAudio("BtnBack");
    if (MainController) {
        MainController->GoBackToMap(gameObject());
    }
}

// --- the kite

void BoatController::ShowKite() {
    // The caller must have checked that there is a kite; it is used here without a test.
    Transform& kite = *GameCore::Kite;
    kite.gameObject().setActive(true);
    kite.setLocalScale({kKiteScale, kKiteScale, kKiteScale});
    if (Character) {
        // The kite appears close to the child and then drifts to its flying place: with the child
        // at (1, 0) it shows at (0.8, 0.5) and heads for (0.5, 0.65). Its z is kept here and
        // changed by MoveingKate.
        const Vector3 c = Character->position();
        kite.setPosition({c.x + kKiteShown.x, c.y + kKiteShown.y, kite.position().z});
    }
    kite.setRotation(engine::Quaternion::euler(0, 0, kKiteDegrees));
    if (Thread) {
        Thread->gameObject().setActive(true);
    }
    startRoutine(MovingThread());
    startRoutine(MoveingKate());
}

engine::Routine BoatController::MovingThread() {
    while (GameCore::Kite) {
        // Both ends are set again each frame because child and kite move separately. Point 0 is
        // the child's end, point 1 the kite's.
        if (Thread && Character) {
            const Vector3 c = Character->position();
            const Vector3 k = GameCore::Kite->position();
            Thread->setPosition(0, {c.x, c.y, c.z + kThreadBehind});
            Thread->setPosition(1, {k.x, k.y, k.z + kThreadBehind});
        }
        co_await engine::nextFrame();
    }
}

engine::Routine BoatController::MoveingKate() {
    while (GameCore::Kite) {
        if (Character) {
            // The goal is taken anew each frame, so the kite trails a child that moves faster than
            // 1 unit per second and catches up afterwards. The loop ends when the kite is gone.
            const Vector3 c = Character->position();
            StepToward(*GameCore::Kite, {c.x + kKiteFlies.x, c.y + kKiteFlies.y, kKiteFliesZ},
                       kKiteSpeed * scene().deltaTime());
        }
        co_await engine::nextFrame();
    }
}

}  // namespace camp
