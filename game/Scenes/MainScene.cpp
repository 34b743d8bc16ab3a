#include "game/Scenes/MainScene.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/BtnContinueController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/MainMenu/MainMenuTemplate.h"

namespace camp {

namespace {

// The game's one world scale: a screen two units high, in every view. Everything that depends
// on the size of the view reads it back from the camera.
constexpr float kCameraOrthographicSize = 1;

// The fade sprite covers the camera's view on screens up to this wide (width over height).
constexpr float kWidestScreen = 4;

// Lengths of the shell's clips, in seconds.
std::vector<engine::AudioClip> clips(std::initializer_list<const char*> names, float length) {
    std::vector<engine::AudioClip> out;
    for (const char* n : names) {
        out.emplace_back(n, length);
    }
    return out;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(kCameraOrthographicSize);

    // The fade sprite rides with the camera so that it covers the screen on the map too; its
    // collider blocks taps while enabled and never takes part in contacts.
    engine::GameObject& fade = scene.createObject("BackgroundBlack", &cameraObject.transform());
    fade.transform().setLocalPosition({0, 0, 0.5f});
    const float viewHeight = 2 * camera.orthographicSize();
    fade.transform().setLocalScale({viewHeight * kWidestScreen, viewHeight * 1.5f, 1});
    auto& fadeSprite = fade.addComponent<engine::SpriteRenderer>("FadeBlack", 10000);
    fadeSprite.setColor({0, 0, 0, 0});
    auto& fadeCollider = fade.addComponent<engine::BoxCollider2D>();
    fadeCollider.setEnabled(false);

    engine::GameObject& leftBorder = scene.createObject("LeftBorder");
    engine::GameObject& rightBorder = scene.createObject("RightBorder");

    engine::GameObject& continueButton = scene.createObject("BtnContinue", &rightBorder.transform());
    continueButton.transform().setLocalPosition({-0.23f, 0.83f, -9});
    continueButton.addComponent<engine::SpriteRenderer>("BtnContinue", 900);
    continueButton.addComponent<engine::BoxCollider2D>();
    continueButton.addComponent<BtnContinueController>();
    continueButton.setActive(false);

    engine::GameObject& main = scene.createObject("Main");
    main.addComponent<engine::AudioSource>();

    engine::GameObject& menu = main.addChild("MainMenu");
    BuildMainMenu(menu);

    engine::GameObject& particles = main.addChild("Particles");
    const engine::Color colours[] = {
        {1, 0.84f, 0.2f, 1}, {0.45f, 0.85f, 1, 1}, {1, 0.5f, 0.7f, 1}, {0.6f, 1, 0.5f, 1}};
    auto& shell = main.addComponent<MainController>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& burst = particles.addChild("Burst" + std::to_string(i + 1));
        burst.transform().setLocalPosition({0, 0, -8});
        auto& system = burst.addComponent<engine::ParticleSystem>(1.2f, colours[i]);
        system.setSpread(0.3f);
        system.setCount(32);
        shell.Particles.emplace_back(system);
    }

    shell.BackgroundBlack = fadeSprite;
    shell.BackgroundBlackBoxCollider = fadeCollider;
    shell.MainMenu = menu;
    shell.BtnContinue = continueButton;
    shell.LeftBorder = leftBorder.transform();
    shell.RightBorder = rightBorder.transform();
    shell.Clips = clips({"BackgroundMusic_1", "BackgroundMusic_2", "BackgroundMusic_3"}, 24.0f);
    shell.MagicClips = clips({"MagicSound_1", "MagicSound_2"}, 0.9f);
    shell.ClipsForFinishView = clips({"FinishSound_1", "FinishSound_2"}, 1.8f);

    const engine::TemplateRegistry& t = scene.templates();
    shell.GatheringThings = t.find("GatheringThings");
    shell.WePutInTheCar = t.find("WePutInTheCar");
    shell.RoadToTheCamp = t.find("RoadToTheCamp");
    shell.RepairMotor = t.find("RepairMotor");
    shell.RepairWheel = t.find("RepairWheel");
    shell.Tent = t.find("Tent");
    shell.Picnic = t.find("Picnic");
    shell.Kite = t.find("Kite");
    shell.BBQ = t.find("BBQ");
    shell.Boat = t.find("Boat");
    shell.Butterflies = t.find("Butterflies");
    shell.Fishing = t.find("Fishing");
    shell.Map = t.find("Map");
    shell.HideAndSeek = t.find("HideAndSeek");
    shell.Bonfire = t.find("Bonfire");
}

}  // namespace camp
