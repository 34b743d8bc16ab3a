#include "game/Scenes/SplashScene.h"

#include "engine/render/camera.h"
#include "engine/render/ui_image.h"
#include "engine/scene/scene.h"
#include "game/Services/Preloader/MarnPreloader.h"

namespace camp {

namespace {

using Marn::Preloader::MarnPreloaderCanvas;

// The logo's box in fractions of the screen, keeping the look's 1.6 : 1 on a 9 : 16 portrait
// and a 16 : 9 landscape screen: across three quarters of a portrait screen, and across half
// the height of a landscape one.
constexpr engine::Vector2 kPortraitLogoMin{0.13f, 0.37f};
constexpr engine::Vector2 kPortraitLogoMax{0.87f, 0.63f};
constexpr engine::Vector2 kLandscapeLogoMin{0.293f, 0.27f};
constexpr engine::Vector2 kLandscapeLogoMax{0.707f, 0.73f};
// The logo over the background.
constexpr int kFonOrder = 0;
constexpr int kLogoOrder = 1;

MarnPreloaderCanvas BuildCanvas(engine::Scene& scene, const char* name, engine::Vector2 logoMin,
                                engine::Vector2 logoMax) {
    engine::GameObject& canvas = scene.createObject(name);
    auto& fon = canvas.addChild("Fon").addComponent<engine::UiImage>("SplashFon");
    fon.setSortingOrder(kFonOrder);
    auto& logo = canvas.addChild("Logo").addComponent<engine::UiImage>("SplashLogo", logoMin, logoMax);
    logo.setSortingOrder(kLogoOrder);

    MarnPreloaderCanvas out;
    out.mh_obj = canvas;
    out.mh_logo = logo;
    out.mh_fon = fon;
    return out;
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(1);
    camera.setBackground(engine::Color::black());

    const MarnPreloaderCanvas port = BuildCanvas(scene, "CanvasPort", kPortraitLogoMin, kPortraitLogoMax);
    const MarnPreloaderCanvas land = BuildCanvas(scene, "CanvasLand", kLandscapeLogoMin, kLandscapeLogoMax);

    auto& preloader = scene.createObject("MarnPreloader").addComponent<Marn::Preloader::MarnPreloader>();
    preloader.mc_canvasPort = port;
    preloader.mc_canvasLand = land;
}

}  // namespace camp
