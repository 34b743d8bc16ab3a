/*
 * Runs the main menu: its buttons slide in one after another when it is shown, and the play button
 * sends them back before asking the view host for the first game. onCreated records where the
 * buttons start, onStart fixes where they finish, and only then can a slide begin; later showings
 * start it from onShown. isMoving lets the inward slides run, and a tap on play clears it so that
 * the outward ones have the buttons to themselves. The other buttons go to the extra service,
 * which may be absent.
 */
#include "game/Controllers/MainMenu/MainMenuController.h"

#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Ads/MarnSupport.h"
#include "game/Services/Extra/MarnExtra.h"

namespace camp {

namespace {
// Slide-back speeds, world units per second.
constexpr float kPlayBackSpeed = 1.5f;
constexpr float kOtherBackSpeed = 1.0f;
// The exit button slides in at its own pace, by this much to the right.
constexpr float kExitSpeed = 1.0f;
// At one unit a second this slide takes about 0.37 seconds.
constexpr float kExitSlide = 0.373f;

engine::Ref<engine::GameObject> childNamed(const engine::Transform& parent, std::string_view name) {
    engine::Transform* child = parent.find(name);
    return child != nullptr ? &child->gameObject() : nullptr;
}

// A missing button gives the zero vector, so the positions can be worked out without testing each
// button.
engine::Vector3 positionOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform().position() : engine::Vector3{};
}

Marn::Extra::Platforms::IMarnExtra* extras() {
    return Marn::Extra::MarnExtra::getInstance();
}
}  // namespace

std::span<const engine::MessageHandler> MainMenuController::messages() const {
    // Static because the returned span only points at the table. The names are the ones the button
    // table sends.
    static const engine::MessageHandler table[] = {
        engine::handler<&MainMenuController::ClickBtnGoToGameAction>("ClickBtnGoToGameAction"),
        engine::handler<&MainMenuController::ClickBtnExit>("ClickBtnExit"),
        engine::handler<&MainMenuController::ClickBtnRate>("ClickBtnRate"),
        engine::handler<&MainMenuController::ClickBtnMarn>("ClickBtnMarn"),
    };
    return table;
}

// --- lifecycle

void MainMenuController::onCreated() {
    btnPlay = childNamed(transform(), "BtnPlay");
    btnRate = childNamed(transform(), "BtnRate");
    btnMarn = childNamed(transform(), "BtnMarn");
    if (engine::Transform* leftBorder = transform().find("LeftBorder")) {
        btnExit = childNamed(*leftBorder, "BtnExit");
    }

    // Taken before any slide has moved a button; these are the places the buttons return to when
    // play is tapped.
    btnPlayStartPosition = positionOf(btnPlay);
    btnExitStartPosition = positionOf(btnExit);
    btnRateStartPosition = positionOf(btnRate);
    btnMarnStartPosition = positionOf(btnMarn);

    if (btnPlay) {
        if (auto* sprite = btnPlay->getComponent<engine::SpriteRenderer>()) {
            btnPlayWidth = sprite->bounds().size.x;
        }
    }

    if (engine::GameObject* main = scene().find("Main")) {
        // The qualified name is needed because the member has the same name as the class and hides
        // it here.
        MainController = main->getComponent<camp::MainController>();
    }
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void MainMenuController::onShown() {
    isCanClickedStartGame = true;
    RestoreSounds();
    // The first showing, at scene load, comes before the finish positions are fixed; its
    // slide-in starts as soon as they are.
    if (areFinishPositionsFixed_) {
        StartSlideIn();
    }
    // Each showing of the menu starts the trip over, so the repairs count as not yet done.
    GameCore::IsRepairedBus = false;
    GameCore::isRefurbishedWheel = false;
    GameCore::isRefurbishedMotor = false;
}

void MainMenuController::onStart() {
    // Borders to the screen's edges; "BtnExit" moves with the left one.
    PlaceBorders(scene(), LeftBorder, RightBorder);

    // A play button 2.8 wide puts the two lower buttons at 0.15 - 2 = -1.85, so a larger play
    // button pushes them further down.
    const float belowPlay = 0.15f - btnPlayWidth / 1.4f;
    btnPlayFinishPosition = {0, 0.15f, -1};
    // Read after the borders are placed, because the exit button hangs under the left one and has
    // just moved with it.
    btnExitFinishPosition = positionOf(btnExit) + engine::Vector3{kExitSlide, 0, 0};
    btnRateFinishPosition = {positionOf(btnRate).x, belowPlay, -1};
    btnMarnFinishPosition = {positionOf(btnMarn).x, belowPlay, -1};
    areFinishPositionsFixed_ = true;

    if (Marn::Ads::MarnAds::Init()) {
        // Made just now: the banner waits for the service to report its start.
        if (Marn::Ads::Platforms::IMarnAds* ads = Marn::Ads::MarnAds::getInstance()) {
            // The callback may come after the menu has gone, so it holds a reference it can test
            // instead of a bare pointer.
            ads->Starting([menu = engine::Ref<MainMenuController>(*this)] {
                if (menu) {
                    menu->OnMarnAdsStart();
                }
            });
        }
    } else {
        OnMarnAdsStart();
    }

    StartSlideIn();
}

void MainMenuController::onHidden() {
    // Allows the inward slides again for the next showing, after a tap on play had stopped them.
    isMoving = true;
}

// --- showing

void MainMenuController::RestoreSounds() {
    // Undoes the host's fades, which leave sources at zero volume. It covers the whole scene, not
    // just the menu's own sources.
    for (engine::AudioSource* source : scene().findObjectsOfType<engine::AudioSource>()) {
        // A view left in this frame still has its sources until the frame ends; they stay quiet.
        if (source->gameObject().isDestroyPending()) {
            continue;
        }
        if (source->gameObject().activeSelf() && source->isEnabled()) {
            source->setVolume(1);
            source->play();
        }
    }
}

void MainMenuController::StartSlideIn() {
    startRoutine(MoveButtons());
}

// Play starts at 0 seconds, the site button at 0.2, the rate button at 0.3 and exit at 0.6. With a
// rating above zero the rate button is passed over and exit starts at 0.3. Without the service the
// value counts as 0, so the rate button still comes in.
engine::Routine MainMenuController::MoveButtons() {
    startRoutine(MoveButtonIn(btnPlay, btnPlayFinishPosition, ButtonsSpeed));

    co_await engine::seconds(0.2);
    startRoutine(MoveButtonIn(btnMarn, btnMarnFinishPosition, ButtonsSpeed));

    co_await engine::seconds(0.1);
    Marn::Extra::Platforms::IMarnExtra* extra = extras();
    const int rateValue = extra != nullptr ? extra->GetRateValue() : 0;
    if (rateValue <= 0) {
        startRoutine(MoveButtonIn(btnRate, btnRateFinishPosition, ButtonsSpeed));
        co_await engine::seconds(0.3);
    }

    startRoutine(MoveButtonIn(btnExit, btnExitFinishPosition, kExitSpeed));
}

engine::Routine MainMenuController::MoveButtonIn(engine::Ref<engine::GameObject> button,
                                                 engine::Vector3 finish, float speed) {
    // The step is cut short at the target, so the button lands on it exactly and the comparison
    // can end the loop. Clearing isMoving stops the slide wherever it is.
    while (button && isMoving && button->transform().position() != finish) {
        engine::Transform& t = button->transform();
        t.setPosition(engine::moveTowards(t.position(), finish, speed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- the buttons

void MainMenuController::ClickBtnGoToGameAction() {
    if (!isCanClickedStartGame) {
        return;
    }
    // Keeps a second tap from starting the trip twice; onShown allows it again.
    isCanClickedStartGame = false;
    PlayAudio(AudioButtonToEnterTheGame);
    // Must come before the slides back, or both loops would pull the same button in opposite
    // directions. A slide that MoveButtons has yet to start will end at once.
    isMoving = false;

    startRoutine(MoveButtonBack(btnMarn, btnMarnStartPosition, kOtherBackSpeed));
    startRoutine(MoveButtonBack(btnRate, btnRateStartPosition, kOtherBackSpeed));
    startRoutine(MoveButtonBack(btnExit, btnExitStartPosition, kOtherBackSpeed));
    startRoutine(CutPlaySound());
    startRoutine(MovePlayHomeAndStartTheTrip());
}

engine::Routine MainMenuController::MoveButtonBack(engine::Ref<engine::GameObject> button,
                                                   engine::Vector3 start, float speed) {
    while (button && button->transform().position() != start) {
        engine::Transform& t = button->transform();
        t.setPosition(engine::moveTowards(t.position(), start, speed * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

engine::Routine MainMenuController::MovePlayHomeAndStartTheTrip() {
    // The change of view is asked for only once the play button is home; the other buttons are not
    // waited for.
    co_await MoveButtonBack(btnPlay, btnPlayStartPosition, kPlayBackSpeed);
    if (MainController) {
        MainController->NextViewInstantiate(gameObject(), ViewsType::GatheringThings);
    }
}

engine::Routine MainMenuController::CutPlaySound() {
    co_await engine::seconds(0.5);
    if (sound_.Source()) {
        sound_.Source()->setClip({});
    }
}

void MainMenuController::ClickBtnExit() {
    PlayAudio(AudioButtonExit);
    if (Marn::Extra::Platforms::IMarnExtra* extra = extras()) {
        extra->AppTryQuit();
    }
}

void MainMenuController::ClickBtnRate() {
    PlayAudio(AudioButtonEstimate);
    if (Marn::Extra::Platforms::IMarnExtra* extra = extras()) {
        // The dialog answers later, possibly after the menu has been destroyed, so the reference
        // is tested before use.
        extra->ShowRate([menu = engine::Ref<MainMenuController>(*this)](int rateValue) {
            if (menu) {
                menu->OnRateDialog(rateValue);
            }
        });
    }
}

void MainMenuController::ClickBtnMarn() {
    PlayAudio(AudioButtonGoToSite);
    if (Marn::Extra::Platforms::IMarnExtra* extra = extras()) {
        extra->ShowSite();
    }
}

// --- the services' callbacks

void MainMenuController::OnMarnAdsStart() {
    if (Marn::Ads::Platforms::IMarnAds* ads = Marn::Ads::MarnAds::getInstance()) {
        ads->BannerSetBackground(Marn::Ads::MarnSupport::BannerShow());
    }
}

void MainMenuController::OnRateDialog(int rateValue) {
    // Once rated, the rate button is gone for the rest of the run.
    if (rateValue > 0) {
        engine::setActive(btnRate, false);
    }
}

}  // namespace camp
