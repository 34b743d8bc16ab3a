/*
 * Changes the view shown under the shell. A request puts one of three routines into
 * runningSwitch_; it darkens the black sprite, swaps the views while nothing can be seen and
 * clears the sprite again. FullSwitch serves the ordinary changes, QuickReturn goes back to the
 * kept map, and ContinueSwitch throws the open views away and makes a new map. isChangingLevel is
 * set for the darkening and dropped in the swap itself, so a request made during the clearing
 * replaces the running switch. CurrentMap stays hidden while a game is played and is destroyed
 * when the menu is entered.
 */
#include "game/Controllers/MainController.h"

#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishingTemplate.h"
#include "game/Controllers/HideAndSeek/HideAndSeekTemplate.h"
#include "game/Controllers/PlayerPrefsController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Core/MapViewBase.h"
#include "game/Services/Ads/MarnSupport.h"

namespace camp {

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
// Black without alpha, so a fade between the two colours changes the alpha alone.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Vector3 kCameraHome{0, 0, -10};

// The fades of the three switches: to black and back to clear.
constexpr MainController::FadeRate kFullSwitchDarkens{.inc = 0.01f, .offset = 0.03f, .growth = 0.001f};
// The blend starts at 0.011 and gains 0.001 a frame, so the picture returns slowly at first. The
// darkening above starts at 0.04: its alpha is 0.04 after one frame and about 0.079 after two.
constexpr MainController::FadeRate kFullSwitchClears{.inc = 0.001f, .offset = 0.01f, .growth = 0.001f};
// Without growth each frame closes 14% of what is left: from clear, the alpha goes to 0.14, then
// to about 0.26.
constexpr MainController::FadeRate kQuickReturn{.inc = 0.14f};
constexpr MainController::FadeRate kContinueDarkens{.inc = 0.001f, .offset = 0.05f, .growth = 0.0015f};
constexpr MainController::FadeRate kContinueClears{.inc = 0.03f};

// The list must not be empty. The draw relies on the integer range leaving out its upper end:
// three items give 0, 1 or 2.
template <class T>
const T& pick(engine::Random& random, const std::vector<T>& list) {
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}
}  // namespace

void MainController::onCreated() {
    // The shell's borders go to the screen's edges when the scene loads.
    PlaceBorders(scene(), LeftBorder, RightBorder);
}

void MainController::onStart() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

const engine::Template& MainController::TemplateOf(ViewsType type) const {
    // Static because the result is a reference, which has to outlive the call.
    static const engine::Template kNone;
    switch (type) {
        case ViewsType::MainMenu:
            return kNone;
        case ViewsType::GatheringThings:
            return GatheringThings;
        case ViewsType::WePutInTheCar:
            return WePutInTheCar;
        case ViewsType::RoadToTheCamp:
            return RoadToTheCamp;
        case ViewsType::RepairMotor:
            return RepairMotor;
        case ViewsType::RepairWheel:
            return RepairWheel;
        case ViewsType::Tent:
            return Tent;
        case ViewsType::Picnic:
            return Picnic;
        case ViewsType::BBQ:
            return BBQ;
        case ViewsType::Kite:
            return Kite;
        case ViewsType::Boat:
            return Boat;
        case ViewsType::Butterflies:
            return Butterflies;
        case ViewsType::Fishing:
            return Fishing;
        case ViewsType::Map:
            return Map;
        case ViewsType::HideAndSeek:
            return HideAndSeek;
        case ViewsType::Bonfire:
            return Bonfire;
    }
    return kNone;
}

// --- entries

void MainController::NextViewInstantiate(engine::GameObject& oldView, ViewsType newViewType) {
    if (isChangingLevel) {
        return;
    }
    // The name goes along as a copy because FullSwitch needs it after its waits, both to recognise
    // a finished game and to choose between destroying and hiding the old view.
    runningSwitch_.restart(FullSwitch(oldView, oldView.name(), newViewType));
    StopAllSounds();
}

void MainController::Back(engine::GameObject& oldView) {
    NextViewInstantiate(oldView, ViewsType::MainMenu);
}

void MainController::GoBackToMap(engine::GameObject& oldView) {
    if (isChangingLevel) {
        return;
    }
    runningSwitch_.restart(QuickReturn(oldView));
    StopAllSounds();
}

void MainController::ClickBtnContinue() {
    if (!PlayerPrefsController::GetEnambleView()) {
        return;
    }
    StopAllSounds();
    // A switch stopped during its darkening never reaches the swap that would open the guard, so
    // the guard is opened here. ContinueSwitch closes it again as it starts to darken.
    if (runningSwitch_.isRunning()) {
        isChangingLevel = false;
    }
    runningSwitch_.restart(ContinueSwitch());
}

// --- the switches

engine::Routine MainController::FullSwitch(engine::Ref<engine::GameObject> oldView, std::string oldViewName,
                                           ViewsType newViewType) {
    // Asked for first, so that the half second, any finish effects and the darkening all give the
    // baking time before the view is needed.
    BakeAheadFor(newViewType);
    co_await engine::seconds(0.5);
    if (IsFinishOfAGame(oldViewName, newViewType)) {
        co_await FinishEffects();
    }
    // The guard closes only here. During the wait and the finish effects above, another request
    // can still replace this switch.
    StartDarkening();
    co_await FadeTo(kBlack, kFullSwitchDarkens);
    SwapViews(oldView, oldViewName, newViewType);
    co_await Uncover(kFullSwitchClears);
}

// The guard closes at once, with no wait before the fade, and the tap-blocking collider is left as
// it is. The guard opens again in ReturnToTheMap, before the screen clears.
engine::Routine MainController::QuickReturn(engine::Ref<engine::GameObject> oldView) {
    isChangingLevel = true;
    BakeAheadFor(ViewsType::Map);
    co_await FadeTo(kBlack, kQuickReturn);
    ReturnToTheMap(oldView);
    co_await FadeTo(kClear, kQuickReturn);
}

engine::Routine MainController::ContinueSwitch() {
    BakeAheadFor(ViewsType::Map);
    StartDarkening();
    co_await FadeTo(kBlack, kContinueDarkens);
    MakeAFreshMap();
    co_await Uncover(kContinueClears);
}

// --- their steps

bool MainController::IsFinishOfAGame(const std::string& oldViewName, ViewsType newViewType) {
    // The map counts as a target, so going from a game to the map is a finish. Leaving the map or
    // the menu is not, and neither is going to the menu or to one of the two repair views.
    const bool fromAGame = oldViewName != "MainMenu" && oldViewName != "Map(Clone)";
    const bool toAGame = newViewType != ViewsType::MainMenu && newViewType != ViewsType::RepairMotor &&
                         newViewType != ViewsType::RepairWheel;
    return fromAGame && toAGame;
}

engine::Routine MainController::FinishEffects() {
    PlaySound(pick(scene().random(), ClipsForFinishView));
    for (const engine::Ref<engine::ParticleSystem>& burst : Particles) {
        if (burst) {
            const engine::Vector2 at = GetRandomPositionForParticle();
            // Only x and y are drawn; the burst keeps its own z and so its depth in the scene.
            burst->transform().setPosition({at.x, at.y, burst->transform().position().z});
            burst->play();
        }
        // Staggers the bursts by up to 0.05 seconds each. The longer wait after the loop lets them
        // be seen before the darkening begins.
        co_await engine::seconds(scene().random().range(0.0f, 0.05f));
    }
    co_await engine::seconds(1.6);
}

namespace {

// The sizes a view's looks first show at, as multiples of their own.
std::vector<float> FirstScalesOf(ViewsType type) {
    switch (type) {
        case ViewsType::Fishing:
            return FishingFirstScales();
        case ViewsType::HideAndSeek:
            return HideAndSeekFirstScales();
        default:
            return {1};
    }
}

}  // namespace

void MainController::BakeAheadFor(ViewsType type) {
    engine::SpriteCatalog& sprites = scene().sprites();
    sprites.expect(sprites.namesFrom(LooksFileOf(type)), FirstScalesOf(type));
}

void MainController::StartDarkening() {
    SetColliderEnabled(true);
    isChangingLevel = true;
}

engine::Routine MainController::FadeTo(engine::Color target, FadeRate rate) {
    // The colour is read back from the sprite each frame, so the sprite itself holds the progress.
    // A switch that replaces another therefore goes on from the shade already reached, without a
    // jump. The rate is a copy, and its growth ends with this fade.
    while (FadeColor() != target) {
        SetFadeColor(engine::lerp(FadeColor(), target, rate.inc + rate.offset));
        rate.inc += rate.growth;
        co_await engine::nextFrame();
    }
}

engine::Routine MainController::Uncover(FadeRate rate) {
    // With the continue switch's steady 0.03, the alpha after n frames is 0.97 to the power n,
    // which falls below 0.2 after 53 frames; taps pass from then on, while the rest still fades.
    while (FadeColor() != kClear) {
        // Taps get through again once the screen is nearly clear.
        if (FadeColor().a < 0.2f && IsColliderEnabled()) {
            SetColliderEnabled(false);
        }
        SetFadeColor(engine::lerp(FadeColor(), kClear, rate.inc + rate.offset));
        rate.inc += rate.growth;
        co_await engine::nextFrame();
    }
    // Covers the case where the screen was clear from the start, or became clear before the check
    // in the loop saw a low alpha.
    SetColliderEnabled(false);
}

void MainController::SwapViews(const engine::Ref<engine::GameObject>& oldView, const std::string& oldViewName,
                               ViewsType newViewType) {
    // The finished kite outlives its own view, so entering the menu has to remove it explicitly.
    // On other changes it is only hidden.
    if (newViewType == ViewsType::MainMenu && GameCore::Kite) {
        scene().destroy(GameCore::Kite);
    }
    ClearShellClip();
    HideTheKite();
    const engine::Ref<engine::GameObject> newView = NewView(newViewType);
    // The map and the menu are kept for a later return and only hidden; a game's view is made anew
    // for each visit. The new view is already made but is activated below, after the old one has
    // been dealt with.
    if (oldViewName != "Map(Clone)" && oldViewName != "MainMenu") {
        scene().destroy(oldView);
    } else {
        engine::setActive(oldView, false);
    }
    // Coming from the map, this destroys the map just hidden above. Clearing the reference makes
    // the next request for the map build a new one.
    if (newView == MainMenu && CurrentMap) {
        scene().destroy(CurrentMap);
        CurrentMap.reset();
    }
    engine::setActive(newView, true);
    if (newView && newView->name() == "Map(Clone)") {
        StartMapFollow(*newView);
    } else {
        PutCameraAtOrigin();
    }
    // Opens the guard while the screen is still black, so the new view can ask for the next change
    // before the clearing has ended.
    isChangingLevel = false;
    Marn::Ads::MarnSupport::InterstitialShow(nullptr);
}

engine::Ref<engine::GameObject> MainController::NewView(ViewsType newViewType) {
    engine::Transform* main = &transform();
    switch (newViewType) {
        case ViewsType::MainMenu:
            engine::setActive(BtnContinue, false);
            return MainMenu;
        case ViewsType::GatheringThings: {
            engine::GameObject& view = scene().instantiate(GatheringThings, main);
            // The continue button appears only once a map has been made, since that is when the
            // setting is turned on below.
            if (PlayerPrefsController::GetEnambleView()) {
                engine::setActive(BtnContinue, true);
            }
            return view;
        }
        case ViewsType::Map: {
            engine::setActive(BtnContinue, false);
            // A kept map is handed back with its progress as it was left; only the camera is put
            // back.
            if (CurrentMap) {
                PutCameraAtOrigin();
                return CurrentMap;
            }
            engine::GameObject& map = scene().instantiate(Map, main);
            map.transform().setPosition({8.93f, 0, 0});
            // From now on ClickBtnContinue is let through. The setting is written only when this
            // method makes a map, not when a kept one is reused.
            PlayerPrefsController::SetEnambleView(true);
            CurrentMap = map;
            return map;
        }
        default:
            return scene().instantiate(TemplateOf(newViewType), main);
    }
}

// Destroys the view it is given whatever its name, unlike SwapViews, so neither the map nor the
// menu may be passed to it. The map must be active before its follow routine is started.
void MainController::ReturnToTheMap(const engine::Ref<engine::GameObject>& oldView) {
    isChangingLevel = false;
    HideTheKite();
    PutCameraAtOrigin();
    ClearShellClip();
    scene().destroy(oldView);
    engine::setActive(CurrentMap, true);
    if (CurrentMap) {
        StartMapFollow(*CurrentMap);
    }
}

void MainController::MakeAFreshMap() {
    engine::setActive(BtnContinue, false);
    ClearShellClip();
    // Every view under "Main" goes, and a finished kite with them; the menu and the bursts stay.
    const std::vector<engine::Transform*> children = transform().children();
    // Goes through a copy of the child list, so the loop does not depend on how destroying a child
    // changes the original. The old map is among those destroyed, and CurrentMap is replaced
    // below.
    for (engine::Transform* child : children) {
        const std::string& name = child->gameObject().name();
        if (name != "MainMenu" && name != "Particles") {
            scene().destroy(child->gameObject());
        }
    }
    PutCameraAtOrigin();
    CurrentMap = scene().instantiate(Map, &transform());
    isChangingLevel = false;
    Marn::Ads::MarnSupport::InterstitialShow(nullptr);
}

// --- sounds and bursts

void MainController::StopAllSounds() {
    for (engine::AudioSource* source : scene().findObjectsOfType<engine::AudioSource>()) {
        const std::string& owner = source->gameObject().name();
        if (owner == "MainMenu" || owner == "Main") {
            continue;
        }
        // Owned by the shell, which is never hidden: the fade outlives the view it fades.
        startRoutine(FadeOut(*source));
    }
}

// Takes 0.02 off per frame, about 50 frames from full volume. The reference is tested each time
// because the swap may destroy the source midway. The volume stays at zero afterwards; the menu's
// RestoreSounds raises it again.
engine::Routine MainController::FadeOut(engine::Ref<engine::AudioSource> source) {
    while (source && source->volume() > 0) {
        source->setVolume(source->volume() - 0.02f);
        co_await engine::nextFrame();
    }
}

void MainController::PlaySound(const engine::AudioClip& clip) {
    sound_.PlayOnce(clip);
}

engine::AudioClip MainController::GetRandomAudioClip() {
    return pick(scene().random(), Clips);
}

engine::AudioClip MainController::GetRandomMagicAudioClip() {
    return pick(scene().random(), MagicClips);
}

engine::Vector2 MainController::GetRandomPositionForParticle() {
    const engine::Camera* camera = scene().mainCamera();
    if (camera == nullptr) {
        return {};  // no view to burst in
    }
    const float s = camera->orthographicSize();
    const float a = scene().screen().aspect();
    const float cx = camera->transform().position().x;
    // The y bounds come high first; the range is drawn between them either way.
    const float y = scene().random().range(s - 0.1f, 0.1f - 0.3f * s);
    const float x = scene().random().range(cx - s * a + 0.2f, cx + s * a - 0.2f);
    return {x, y};
}

// --- helpers

void MainController::ClearShellClip() {
    // There is no source until onStart has run, hence the test.
    if (sound_.Source()) {
        sound_.Source()->setClip({});
    }
}

void MainController::HideTheKite() {
    if (GameCore::Kite && GameCore::Kite->gameObject().activeSelf()) {
        GameCore::Kite->gameObject().setActive(false);
    }
}

void MainController::PutCameraAtOrigin() {
    if (engine::Camera* camera = scene().mainCamera()) {
        camera->transform().setPosition(kCameraHome);
    }
}

// Starts the routine on the map's own controller, not on the shell. A map without a MapViewBase is
// simply left still.
void MainController::StartMapFollow(engine::GameObject& map) {
    if (auto* controller = map.getComponent<MapViewBase>()) {
        controller->isMovingCamera = true;
        controller->isMovingCharacter = true;
        controller->startRoutine(controller->MoveCamera());
    }
}

engine::Color MainController::FadeColor() const {
    return BackgroundBlack ? BackgroundBlack->color() : kClear;
}

void MainController::SetFadeColor(engine::Color c) {
    if (BackgroundBlack) {
        BackgroundBlack->setColor(c);
    }
}

bool MainController::IsColliderEnabled() const {
    return BackgroundBlackBoxCollider && BackgroundBlackBoxCollider->isEnabled();
}

void MainController::SetColliderEnabled(bool enabled) {
    if (BackgroundBlackBoxCollider) {
        BackgroundBlackBoxCollider->setEnabled(enabled);
    }
}

}  // namespace camp
