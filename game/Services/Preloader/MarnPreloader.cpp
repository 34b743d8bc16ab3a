#include "game/Services/Preloader/MarnPreloader.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Scenes/MainScene.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Extra/MarnExtra.h"

namespace Marn::Preloader {

namespace {

// Alpha per second of frame time: the logo comes in over about 1.25 s and goes in about
// 1.12 s, then the background goes in about 0.83 s.
constexpr float kLogoInPerSecond = 0.8f;
constexpr float kLogoOutPerSecond = 0.89f;
constexpr float kFonOutPerSecond = 1.2f;

// White at that alpha: the image in its own colours. The alpha is kept as computed, overshoot
// and all; drawing clamps it.
void SetAlpha(const engine::Ref<engine::UiImage>& image, float a) {
    if (engine::UiImage* i = image.get()) {
        i->setColor({1, 1, 1, a});
    }
}

}  // namespace

void MarnPreloader::onStart() {
    mc_this = *this;
    Init();
    const bool isUpright = scene().screen().orientation() == engine::ScreenOrientation::Portrait;
    if (isUpright) {
        mc_canvasPort.SetActive(true);
        mc_canvasLand.SetActive(false);
    } else {
        mc_canvasLand.SetActive(true);
        mc_canvasPort.SetActive(false);
    }
    startRoutine(IEShowLogo(isUpright ? mc_canvasPort : mc_canvasLand));
}

void MarnPreloader::Init() {
    if (Ads::MarnAds::Init()) {
        if (Ads::Platforms::IMarnAds* ads = Ads::MarnAds::getInstance()) {
            ads->Starting(&MarnPreloader::OnMarnAdsStart);
        }
    }
}

void MarnPreloader::OnMarnAdsStart() {
    Extra::MarnExtra::Init();
    // The report runs on the frame thread (it is handed over), so this is its locale.
    if (engine::Scene* scene = engine::Scene::current()) {
        scene->platform().os().setThreadLocale("en-GB");
    }
}

engine::Routine MarnPreloader::IEShowLogo(MarnPreloaderCanvas _canvasPort) {
    float a = 0;
    SetAlpha(_canvasPort.mh_logo, 0);

    while (a < 1) {
        a += kLogoInPerSecond * scene().deltaTime();
        SetAlpha(_canvasPort.mh_logo, a);
        co_await engine::nextFrame();
    }
    SetAlpha(_canvasPort.mh_logo, a);

    while (a > 0) {
        a -= kLogoOutPerSecond * scene().deltaTime();
        SetAlpha(_canvasPort.mh_logo, a);
        co_await engine::nextFrame();
    }

    a = 1;
    do {
        a -= kFonOutPerSecond * scene().deltaTime();
        SetAlpha(_canvasPort.mh_fon, a);
        co_await engine::nextFrame();
    } while (a > 0);

    // The frame after the last step: loaded at its end.
    scene().loadScene(camp::kMainSceneIndex);
}

}  // namespace Marn::Preloader
