#include "game/Controllers/MainController.h"

#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/Controllers/PlayerPrefsController.h"
#include "game/Core/GameCore.h"
#include "game/Core/MapViewBase.h"
#include "game/Services/Ads/Ads.h"

namespace camp {

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Vector3 kCameraHome{0, 0, -10};

template <class T>
const T& pick(engine::Random& random, const std::vector<T>& list) {
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}
}  // namespace

void MainController::onCreated() {
    // The shell's borders go to the screen's edges when the scene loads.
    if (const engine::Camera* camera = scene().mainCamera()) {
        const float xL = camera->screenToWorld({0, 0, 0}).x;
        if (LeftBorder) {
            LeftBorder->setPosition({xL, 0, 0});
        }
        if (RightBorder) {
            RightBorder->setPosition({std::fabs(xL), 0, 0});
        }
    }
}

void MainController::onStart() {
    audioSource_ = gameObject().getComponent<engine::AudioSource>();
}

const engine::Template& MainController::TemplateOf(ViewsType type) const {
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
    stopRoutine(runningSwitch_);
    runningSwitch_ = startRoutine(FullSwitch(oldView, oldView.name(), newViewType));
    StopAllSounds();
}

void MainController::Back(engine::GameObject& oldView) {
    NextViewInstantiate(oldView, ViewsType::MainMenu);
}

void MainController::GoBackToMap(engine::GameObject& oldView) {
    if (isChangingLevel) {
        return;
    }
    stopRoutine(runningSwitch_);
    runningSwitch_ = startRoutine(QuickReturn(oldView));
    StopAllSounds();
}

void MainController::ClickBtnContinue() {
    if (!PlayerPrefsController::GetEnambleView()) {
        return;
    }
    StopAllSounds();
    if (runningSwitch_.isRunning()) {
        isChangingLevel = false;
        stopRoutine(runningSwitch_);
    }
    runningSwitch_ = startRoutine(ContinueSwitch());
}

// --- the switches

engine::Routine MainController::FullSwitch(engine::Ref<engine::GameObject> oldView, std::string oldViewName,
                                           ViewsType newViewType) {
    co_await engine::seconds(0.5);

    const bool fromAGame = oldViewName != "MainMenu" && oldViewName != "Map(Clone)";
    const bool toAGame = newViewType != ViewsType::MainMenu && newViewType != ViewsType::RepairMotor &&
                         newViewType != ViewsType::RepairWheel;
    if (fromAGame && toAGame) {
        PlaySound(pick(scene().random(), ClipsForFinishView));
        for (const engine::Ref<engine::ParticleSystem>& burst : Particles) {
            if (burst) {
                const engine::Vector2 at = GetRandomPositionForParticle();
                burst->transform().setPosition({at.x, at.y, burst->transform().position().z});
                burst->play();
            }
            co_await engine::seconds(scene().random().range(0.0f, 0.05f));
        }
        co_await engine::seconds(1.6);
    }

    SetColliderEnabled(true);
    isChangingLevel = true;
    float inc = 0.01f;
    while (FadeColor() != kBlack) {
        SetFadeColor(engine::lerp(FadeColor(), kBlack, inc + 0.03f));
        inc += 0.001f;
        co_await engine::nextFrame();
    }

    // The swap, in one frame.
    engine::Transform* main = &transform();
    if (newViewType == ViewsType::MainMenu && GameCore::Kite) {
        scene().destroy(GameCore::Kite);
    }
    if (audioSource_) {
        audioSource_->setClip({});
    }
    if (GameCore::Kite && GameCore::Kite->gameObject().activeSelf()) {
        GameCore::Kite->gameObject().setActive(false);
    }
    engine::Ref<engine::GameObject> newView;
    switch (newViewType) {
        case ViewsType::MainMenu:
            engine::setActive(BtnContinue, false);
            newView = MainMenu;
            break;
        case ViewsType::GatheringThings:
            newView = scene().instantiate(GatheringThings, main);
            if (PlayerPrefsController::GetEnambleView()) {
                engine::setActive(BtnContinue, true);
            }
            break;
        case ViewsType::Map:
            engine::setActive(BtnContinue, false);
            if (CurrentMap) {
                PutCameraAtOrigin();
                newView = CurrentMap;
            } else {
                engine::GameObject& map = scene().instantiate(Map, main);
                map.transform().setPosition({8.93f, 0, 0});
                PlayerPrefsController::SetEnambleView(true);
                CurrentMap = map;
                newView = map;
            }
            break;
        default:
            newView = scene().instantiate(TemplateOf(newViewType), main);
            break;
    }
    if (oldViewName != "Map(Clone)" && oldViewName != "MainMenu") {
        scene().destroy(oldView);
    } else {
        engine::setActive(oldView, false);
    }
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
    isChangingLevel = false;
    Marn::Ads::MarnSupport::InterstitialShow(nullptr);

    inc = 0.001f;
    while (FadeColor() != kClear) {
        if (FadeColor().a < 0.2f && IsColliderEnabled()) {
            SetColliderEnabled(false);
        }
        SetFadeColor(engine::lerp(FadeColor(), kClear, inc + 0.01f));
        inc += 0.001f;
        co_await engine::nextFrame();
    }
    SetColliderEnabled(false);
}

engine::Routine MainController::QuickReturn(engine::Ref<engine::GameObject> oldView) {
    isChangingLevel = true;
    while (FadeColor() != kBlack) {
        SetFadeColor(engine::lerp(FadeColor(), kBlack, 0.14f));
        co_await engine::nextFrame();
    }

    isChangingLevel = false;
    if (GameCore::Kite && GameCore::Kite->gameObject().activeSelf()) {
        GameCore::Kite->gameObject().setActive(false);
    }
    PutCameraAtOrigin();
    if (audioSource_) {
        audioSource_->setClip({});
    }
    scene().destroy(oldView);
    engine::setActive(CurrentMap, true);
    if (CurrentMap) {
        StartMapFollow(*CurrentMap);
    }

    while (FadeColor() != kClear) {
        SetFadeColor(engine::lerp(FadeColor(), kClear, 0.14f));
        co_await engine::nextFrame();
    }
}

engine::Routine MainController::ContinueSwitch() {
    SetColliderEnabled(true);
    isChangingLevel = true;
    float inc = 0.001f;
    while (FadeColor() != kBlack) {
        SetFadeColor(engine::lerp(FadeColor(), kBlack, inc + 0.05f));
        inc += 0.0015f;
        co_await engine::nextFrame();
    }

    engine::setActive(BtnContinue, false);
    if (audioSource_) {
        audioSource_->setClip({});
    }
    // Every view under "Main" goes, and a finished kite with them; the menu and the bursts stay.
    const std::vector<engine::Transform*> children = transform().children();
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

    while (FadeColor() != kClear) {
        if (FadeColor().a < 0.2f && IsColliderEnabled()) {
            SetColliderEnabled(false);
        }
        SetFadeColor(engine::lerp(FadeColor(), kClear, 0.03f));
        co_await engine::nextFrame();
    }
    SetColliderEnabled(false);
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

engine::Routine MainController::FadeOut(engine::Ref<engine::AudioSource> source) {
    while (source && source->volume() > 0) {
        source->setVolume(source->volume() - 0.02f);
        co_await engine::nextFrame();
    }
}

void MainController::PlaySound(const engine::AudioClip& clip) {
    if (audioSource_) {
        audioSource_->setClip(clip);
        audioSource_->play();
    }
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

void MainController::PutCameraAtOrigin() {
    if (engine::Camera* camera = scene().mainCamera()) {
        camera->transform().setPosition(kCameraHome);
    }
}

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
