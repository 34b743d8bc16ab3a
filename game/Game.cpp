/*
 * Fills a scene with all the game needs before it can run, and puts the game's static state back
 * between runs. Registration goes from sprite looks to templates, then the fake plugins, then the
 * scene builders, which are handed over as functions. The main scene's builder looks its views up
 * by name in the template registry, so the templates must be there before it runs. The reset works
 * the other way round: it quiets the plugin and its queue first and clears the statics last.
 */
#include "game/Game.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_catalog.h"
#include "engine/scene/scene.h"
#include "game/Controllers/BBQ/BBQTemplate.h"
#include "game/Controllers/Boat/BoatTemplate.h"
#include "game/Controllers/Bonfire/BonfireTemplate.h"
#include "game/Controllers/Butterflies/ButterfliesTemplate.h"
#include "game/Controllers/Fishing/FishingTemplate.h"
#include "game/Controllers/GatheringThings/GatheringThingsTemplate.h"
#include "game/Controllers/HideAndSeek/HideAndSeekTemplate.h"
#include "game/Controllers/Kite/KiteTemplate.h"
#include "game/Controllers/Map/MapTemplate.h"
#include "game/Controllers/Picnic/PicnicTemplate.h"
#include "game/Controllers/RepairMotor/RepairMotorTemplate.h"
#include "game/Controllers/RepairWheel/RepairWheelTemplate.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampTemplate.h"
#include "game/Controllers/Tent/TentTemplate.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarTemplate.h"
#include "game/Core/GameCore.h"
#include "game/Scenes/MainScene.h"
#include "game/Scenes/Placeholders.h"
#include "game/Scenes/SplashScene.h"
#include "game/Scenes/TestPanelsScene.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Ads/MarnAdsTemplate.h"
#include "game/Services/Ads/Notifiers/Notifier.h"
#include "game/Services/Ads/Platforms/Android/ClientNotifier.h"
#include "game/Services/Ads/Platforms/Android/FakeAdsPlugin.h"
#include "game/Services/Ads/Platforms/Platform.h"
#include "game/Services/Extra/MarnExtra.h"
#include "game/Services/Extra/MarnExtraTemplate.h"
#include "game/Services/Extra/Platforms/Android/FakeExtrasPlugin.h"
#include "game/Services/Extra/Platforms/Platform.h"
#include "game/Services/Preloader/MarnPreloader.h"

namespace camp {

// Problems in the looks are logged as warnings and loading goes on, so one bad entry does not keep
// the game from starting.
void RegisterGame(engine::Scene& scene) {
    for (const LooksFile& file : SpriteLooksFiles()) {
        for (const std::string& problem : scene.sprites().load(file.text, file.name)) {
            engine::log::warning("sprite looks: " + problem);
        }
    }
    // Asked only after every file is loaded, since an entry may still be waiting for something
    // that a later file brings.
    for (const std::string& problem : scene.sprites().waitingLikes()) {
        engine::log::warning("sprite looks: " + problem);
    }

    // Placeholders go in first and the finished views' templates after them; keep that order when
    // adding a view. MainMenu is skipped because BuildMainScene builds the menu straight into its
    // own object, without a template.
    engine::TemplateRegistry& templates = scene.templates();
    for (ViewsType type : kAllViews) {
        if (type != ViewsType::MainMenu) {
            templates.add(PlaceholderTemplate(type));
        }
    }
    templates.add(GatheringThingsTemplate());
    templates.add(WePutInTheCarTemplate());
    templates.add(RoadToTheCampTemplate());
    templates.add(RepairMotorTemplate());
    templates.add(RepairWheelTemplate());
    templates.add(MapTemplate());
    templates.add(TentTemplate());
    templates.add(PicnicTemplate());
    templates.add(KiteTemplate());
    templates.add(BBQTemplate());
    templates.add(BoatTemplate());
    templates.add(BonfireTemplate());
    templates.add(ButterfliesTemplate());
    templates.add(FishingTemplate());
    templates.add(HideAndSeekTemplate());

    templates.add(Marn::Ads::MarnAdsTemplate());
    templates.add(Marn::Extra::MarnExtraTemplate());
    // The maker's plugin is not here: the fake plays it, on the desktop as in tests.
    Marn::Ads::Platforms::Android::DefineFakeAdsPlugin(scene.platform());
    Marn::Extra::Platforms::Android::DefineFakeExtrasPlugin(scene.platform().plugin());

    // The splash follows the display's real shape (it has a portrait and a landscape canvas).
    // The views are laid out for landscape screens at least 16:9 wide (butterflies and fish
    // reach x 1.762) and at most 21:9; a display of another shape shows them with bars.
    scene.registerScene(kSplashSceneIndex, BuildSplashScene);
    // The bounds are about 1.778 and 2.333; a 4:3 display, at 1.333, falls below them. The main
    // camera's half height is 1, so half the width equals the aspect: at 16:9 the edge lies at x
    // 1.778, just beyond the 1.762 the views need. The float literals matter, as 16 / 9 in
    // integers would give 1.
    scene.registerScene(kMainSceneIndex, BuildMainScene, engine::AspectRange{16.0f / 9.0f, 21.0f / 9.0f});
    scene.registerScene(kTestPanelsSceneIndex, BuildTestPanelsScene);
}

// Both services answer through the one plugin, so both are switched; leaving one on its own
// threads would make the frame count vary again. RegisterGame is what sets up the two fakes.
void AnswerPluginOnTheFrameThread(engine::Scene& scene) {
    Marn::Ads::Platforms::Android::AnswerStartingWith(scene.platform().plugin(),
                                                      engine::ReactionTiming::AtOnce);
    Marn::Extra::Platforms::Android::AnswerExtrasWith(scene.platform().plugin(),
                                                      engine::ReactionTiming::AtOnce);
}

void ResetGameStatics() {
    // The plugin's threads first, then what they may have handed over: nothing of the last
    // run may reach the next one.
    if (engine::Scene* scene = engine::Scene::current()) {
        // Resetting the plugin before clearing the queue matters: a worker still running could
        // otherwise put an answer into a queue already emptied. Without a current scene both steps
        // are skipped, and the statics below are still reset.
        scene->platform().plugin().reset();
        scene->platform().handover().clear();
    }
    // A class that gains static state needs its own reset called here, or its values leak from one
    // test into the next.
    GameCore::ResetForTests();
    Marn::Preloader::MarnPreloader::ResetForTests();
    Marn::Ads::MarnAds::ResetForTests();
    Marn::Ads::Platforms::Platform::ResetForTests();
    Marn::Ads::Notifiers::ResetNotifiersForTests();
    Marn::Ads::Platforms::Android::ClientNotifier::ResetForTests();
    Marn::Extra::MarnExtra::ResetForTests();
    Marn::Extra::Platforms::Platform::ResetForTests();
}

}  // namespace camp
