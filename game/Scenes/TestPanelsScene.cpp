#include "game/Scenes/TestPanelsScene.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/GuiExample.h"
#include "game/Services/Extra/GuiExample.h"

namespace camp {

namespace {

// A dark slate, so the panels' half-clear buttons read well.
constexpr engine::Color kBackground{0.16f, 0.19f, 0.23f, 1};

}  // namespace

void BuildTestPanelsScene(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(1);
    camera.setBackground(kBackground);

    // The ads panel first: the panels after it find the ads service made.
    // The extras panel fills the column the ads panel leaves empty, at the left edge.
    scene.createObject("AdsPanel").addComponent<Marn::Ads::GuiExample>();
    scene.createObject("ExtrasPanel").addComponent<Marn::Extra::GuiExample>();
}

}  // namespace camp
