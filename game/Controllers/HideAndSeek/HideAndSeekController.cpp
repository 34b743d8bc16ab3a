// Hide-and-seek's start, countdown, finds and finish, the back button and the depth sort.

#include "game/Controllers/HideAndSeek/HideAndSeekController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Controllers/HideAndSeek/CharacterControllerHideSeek.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using Place = HideAndSeekController::PositionForCharactersModel;

// The six hide places, in the order they are built: where a hider hides, and where it peeks out.
// Place 5 peeks where it hides.
constexpr std::array<Place, 6> kHidePlaces{{
    {{-9.525f, -0.92f, -4}, {-9.518f, -0.391f, -4}},
    {{-8.485f, -1, -4}, {-8.367f, -0.65f, -4}},
    {{-6.22f, 0.1f, -1}, {-6.42f, 0.1f, -1}},
    {{-7.84f, 0.19f, -1}, {-7.78f, 0.19f, -1}},
    {{1.27f, -0.03f, -1}, {1.27f, 0.23f, -1}},
    {{-9.263f, 0.148f, -1}, {-9.263f, 0.148f, -1}},
}};

constexpr const char* kCountdown[] = {"3", "2", "1"};

// The walker drawn lowest on the screen stands nearest the camera, at this z; each one higher
// up stands this much farther.
constexpr float kNearestWalkerZ = -4;
constexpr float kWalkerZStep = 0.5f;

}  // namespace

std::span<const engine::MessageHandler> HideAndSeekController::messages() const {
    // Static, because the returned span still points into the table after the call. Senders reach
    // these methods by name, so renaming an entry means changing its senders too.
    static const engine::MessageHandler table[] = {
        engine::handler<&HideAndSeekController::FoundСharacter>("FoundСharacter"),
        engine::handler<&HideAndSeekController::ClickBtnBack>("ClickBtnBack"),
        engine::handler<&HideAndSeekController::GarderTapped>("GarderTapped"),
        engine::handler<&HideAndSeekController::TappedOnPirs1>("TappedOnPirs1"),
        engine::handler<&HideAndSeekController::TappedOnPirs2>("TappedOnPirs2"),
    };
    return table;
}

// --- lifecycle

void HideAndSeekController::onCreated() {
    if (engine::GameObject* main = scene().find("Main")) {
        // The member MainController hides the class of the same name here, hence the camp:: in
        // front.
        MainController = main->getComponent<camp::MainController>();
    }
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    if (engine::Camera* camera = scene().mainCamera()) {
        camera->transform().setPosition({0, 0, -10});
    }
    // Room for the listed walkers, so the sort, which trigger contacts call again and again, need
    // not allocate.
    depthOrder_.reserve(CharacterForPositonY.size());
}

void HideAndSeekController::onShown() {
    if (Particle) {
        Particle->stop();
    }
    // False at the first showing, when onStart does this work instead. Later showings start the
    // skies and the camera again, since hiding stops routines.
    if (isStart) {
        startRoutine(MoveSkys());
        startRoutine(MoveCamera());
        PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    }
    isStart = true;
}

void HideAndSeekController::onStart() {
    isCanDownInCharacter = true;
    if (Background && MainController) {
        Background->setClip(MainController->GetRandomAudioClip());
        Background->play();
    }
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);

    ObjectForCameraMoving = MainCharacter.MainCharacter;
    if (BackgroundLeft) {
        // The map's left edge: the picture's centre less half its width. Centred at -8 and 10
        // wide, it gives -13. The right edge is found the same way with a plus.
        MapPositionLeftX = BackgroundLeft->position().x - engine::drawnWidth(*BackgroundLeft) / 2;
    }
    if (BackgroundRight) {
        MapPositionRightX = BackgroundRight->position().x + engine::drawnWidth(*BackgroundRight) / 2;
    }
    isMovingCharacter = true;
    // The camera stands still until the countdown is over; SleepForStart sets this.
    isMovingCamera = false;

    // The places are shuffled after this start, yet in time: the routine waits 4 s before anything
    // else and hands them out only after the countdown.
    startRoutine(SleepForStart());
    SetPositionForCharacters();
    if (GameCore::Kite) {
        HangTheKite();
    }
    startRoutine(MoveSkys());
    if (BoatForCharacters) {
        // Out of sight until the first find brings it in.
        BoatForCharacters->gameObject().setActive(false);
    }
}

void HideAndSeekController::lateUpdate() {
    // After every other per-frame move, so the border sits where the camera ended up.
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
}

// --- the hide places and the countdown

void HideAndSeekController::SetPositionForCharacters() {
    // A fresh copy, so the shuffle leaves the constant table in its built order.
    PositionForCharacters.assign(kHidePlaces.begin(), kHidePlaces.end());
    // Hider i takes place i, so with five hiders one place stays empty.
    const int count = static_cast<int>(PositionForCharacters.size());
    for (int i = 0; i < count; ++i) {
        // Place i is swapped with one drawn from i up to the last, the upper bound being
        // exclusive. For i = 4 of 6, j is 4 or 5. Places already dealt are not touched again, so
        // no two hiders share one.
        const int j = scene().random().range(i, count);
        std::swap(PositionForCharacters[static_cast<std::size_t>(i)],
                  PositionForCharacters[static_cast<std::size_t>(j)]);
    }
}

engine::Routine HideAndSeekController::SleepForStart() {
    co_await engine::seconds(4);
    if (ImageBlack) {
        if (const engine::Camera* camera = scene().mainCamera()) {
            // The black is centred on the camera and keeps its own z, and with it its depth in the
            // scene.
            const engine::Vector3 c = camera->transform().position();
            const engine::Vector3 at = ImageBlack->transform().position();
            ImageBlack->transform().setPosition({c.x, c.y, at.z});
        }
    }
    // Awaited, so the digits come and the hiders jump only once the black is full.
    co_await FadeImageBlack(1, 0.01f);

    if (CountdownTime) {
        CountdownTime->gameObject().setActive(true);
    }
    // The back button may have been pressed during the fade; then the countdown stays silent.
    if (!isGoToNextView) {
        PlayAudio("TimeCountdownSound");
    }
    for (const char* digit : kCountdown) {
        if (CountdownTime) {
            CountdownTime->setText(digit);
        }
        co_await engine::seconds(1);
    }

    // Under the black, each hider jumps to its place.
    for (std::size_t i = 0; i < Characters.size() && i < PositionForCharacters.size(); ++i) {
        const engine::Ref<CharacterControllerHideSeek>& hider = Characters[i];
        // A hider without a front figure is passed over and its place stays empty.
        if (hider && hider->Character) {
            hider->SetPositions(PositionForCharacters[i].PositionShow, PositionForCharacters[i].PositionHide);
        }
    }
    if (CountdownTime) {
        CountdownTime->gameObject().setActive(false);
    }
    // Comes after SetPositions, so a hider can be touched only once it is in its place.
    AllCharacterAllCollider();
    // Twice the step of the first fade: 50 steps instead of 100, so the scene clears in about half
    // the time.
    co_await FadeImageBlack(0, 0.02f);

    // The camera's following and the ground taps start only when the black is gone.
    isMovingCamera = true;
    startRoutine(MoveCamera());
    isCanClickedForMoveCharated = true;
}

// Steps the black sprite's alpha toward `alpha`, a step every 0.01 s, until it is there: from
// 0 to 1 by 0.01 is 100 steps. A step that would pass the end is the last.
engine::Routine HideAndSeekController::FadeImageBlack(float alpha, float step) {
    // The direction is settled once, before the first step. Without a black sprite the loop does
    // not run and the fade ends at once.
    const bool rising = !ImageBlack || ImageBlack->color().a < alpha;
    while (ImageBlack) {
        engine::Color c = ImageBlack->color();
        // Equality alone might not be met, since repeated float steps need not land exactly on the
        // end. The second test stops the loop as soon as alpha is past it.
        if (c == engine::Color{c.r, c.g, c.b, alpha} || (rising ? c.a > alpha : c.a < alpha)) {
            break;
        }
        c.a += rising ? step : -step;
        ImageBlack->setColor(c);
        co_await engine::seconds(0.01);
    }
}

void HideAndSeekController::AllCharacterAllCollider() {
    // Empty entries are allowed in the list and skipped.
    for (const engine::Ref<CharacterControllerHideSeek>& hider : Characters) {
        if (hider) {
            hider->SetNormalPosition();
        }
    }
}

// --- finds and the finish

void HideAndSeekController::FoundСharacter(engine::Vector2 point) {
    if (Particle) {
        const engine::Vector3 at = Particle->transform().position();
        // The effect moves to the found hider in x and y but keeps its own z.
        Particle->transform().setPosition({point.x, point.y, at.z});
        Particle->play();
    }
    if (MainController) {
        PlayAudio(MainController->GetRandomMagicAudioClip());
    }
    // The first find brings in the followers' boat; later finds leave it as it is.
    if (BoatForCharacters && !BoatForCharacters->gameObject().activeSelf()) {
        BoatForCharacters->gameObject().setActive(true);
    }
    ++countFoundedCharacter;
    // Tested for equality, so the finish starts once, at the fifth find. The number must agree
    // with how many hiders the template makes, or the view would not finish by itself.
    if (countFoundedCharacter == 5) {
        startRoutine(DelayForFinish());
    }
}

engine::Routine HideAndSeekController::DelayForFinish() {
    co_await engine::seconds(2.5);
    // Set before the map is asked for: it ends the followers' loops and switches off the depth
    // sort.
    isGoToNextView = true;
    if (MainController) {
        MainController->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

void HideAndSeekController::ClickBtnBack() {
    // The same flag as at the finish, so followers stop here too.
    isGoToNextView = true;
    PlayAudio("BtnBack");
    if (MainController) {
        MainController->GoBackToMap(gameObject());
    }
}

// --- depth

void HideAndSeekController::ObjectChangePosition() {
    // During a crossing, and once the view is being left, the walkers keep the z they have.
    if (IsBoatMoving || isGoToNextView) {
        return;
    }
    depthOrder_.clear();
    for (const engine::Ref<engine::Transform>& walker : CharacterForPositonY) {
        // Hiders still in their places carry no tag, so they keep the z of the hide place.
        if (walker && walker->gameObject().compareTag("Character")) {
            depthOrder_.push_back(walker.get());
        }
    }
    // A lone walker has nobody to be ordered against and keeps its z.
    if (depthOrder_.size() < 2) {
        return;
    }
    // Stable, so walkers at the same height keep their list order and do not trade depths from one
    // call to the next.
    std::stable_sort(depthOrder_.begin(), depthOrder_.end(),
                     [](const engine::Transform* a, const engine::Transform* b) {
                         return a->position().y < b->position().y;
                     });
    float z = kNearestWalkerZ;
    for (engine::Transform* walker : depthOrder_) {
        const engine::Vector3 p = walker->position();
        // Three walkers get -4, -3.5 and -3 from the lowest up; the child with all five friends
        // reaches back to -1.5. Only z changes, so the order of the next sort is not disturbed.
        walker->setPosition({p.x, p.y, z});
        z += kWalkerZStep;
    }
}

}  // namespace camp
