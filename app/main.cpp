// camptrip: the game in a window, or headless for scenarios and screenshots.

#include <chrono>
#include <iostream>
#include <variant>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/render/png.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"
#include "frontend/sdl/window.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

// Fallbacks for a headless run without --screen; runWindowed keeps the defaults already held by
// WindowOptions instead.
constexpr int kHeadlessWidth = 1920;
constexpr int kHeadlessHeight = 1080;
// The fake plugin's record, bounded: the program may run for hours.
constexpr std::size_t kPluginRecordKept = 1024;

// Registers the game; false, with the reason on stderr, when it has no such scene.
bool setUp(engine::Scene& scene, int sceneIndex) {
    scene.platform().plugin().keepLatest(kPluginRecordKept);
    camp::RegisterGame(scene);
    // The parser lets through any index up to its own upper limit, so whether the scene exists can
    // be asked only here, once RegisterGame has run. Both ways of running turn false into exit
    // status 2.
    if (!scene.hasScene(sceneIndex)) {
        std::cerr << "camptrip: there is no scene " << sceneIndex << " (the splash is 0, the main menu "
                  << camp::kMainSceneIndex << ")\n";
        return false;
    }
    return true;
}

// Draws the scene as it stands at the moment of the call, so it has to come after the last frame.
// The result is already an exit status: 0 when written, 1 when not.
int writeScreenshot(engine::Scene& scene, const std::filesystem::path& path) {
    engine::Image image;
    engine::Rasterizer().drawDisplay(scene, image);
    if (const std::string error = engine::writePng(image, path); !error.empty()) {
        std::cerr << "camptrip: " << error << '\n';
        return 1;
    }
    return 0;
}

int runHeadless(const camp::app::Options& options, const std::string& script) {
    engine::testing::DriverOptions driverOptions;
    driverOptions.fps = options.fps;
    // The fixed seed makes two runs with the same options start from the same random state, unlike
    // a windowed play.
    driverOptions.seed = options.seed.value_or(1);
    driverOptions.screenWidth = options.screenWidth.value_or(kHeadlessWidth);
    driverOptions.screenHeight = options.screenHeight.value_or(kHeadlessHeight);
    driverOptions.settingsDirectory = options.settings;
    driverOptions.echoLog = true;
    engine::testing::Driver driver(driverOptions);
    if (!setUp(driver.scene(), options.scene)) {
        return 2;
    }
    // Comes before loadScene so that it already holds when the scene starts.
    camp::AnswerPluginOnTheFrameThread(driver.scene());
    driver.loadScene(options.scene);

    bool passed = true;
    if (options.script) {
        engine::testing::ScenarioOptions scenario;
        scenario.maxFrames = options.maxFrames.value_or(engine::testing::kDefaultMaxFrames);
        passed =
            engine::testing::ScenarioRunner(driver, std::cout, scenario).run(script, *options.script).ok();
    }
    // Runs even after a failed script: `--script a.txt --frames 30` plays the script and then 30
    // more frames. Without --frames nothing is added.
    driver.frames(options.frames.value_or(0));
    // The script's verdict is looked at only after this, so a failed scenario still leaves its
    // picture. A picture that cannot be written gives 1 even when the script passed.
    if (options.screenshot && writeScreenshot(driver.scene(), *options.screenshot) != 0) {
        return 1;
    }
    return passed ? 0 : 1;
}

int runWindowed(const camp::app::Options& options) {
    engine::Scene scene;
    if (options.settings) {
        scene.settings().open(*options.settings);
    } else {
        scene.settings().openDefault();
    }
    // Each play differs unless a seed is asked for.
    scene.random().seed(options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    if (!setUp(scene, options.scene)) {
        return 2;
    }

    frontend::WindowOptions window;
    window.width = options.screenWidth.value_or(window.width);
    window.height = options.screenHeight.value_or(window.height);
    window.fullscreen = options.fullscreen;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    // The scene is not loaded here but handed over as a callback, and the window's exit status
    // becomes the program's. The lambda captures by reference, so it must not be kept beyond this
    // call.
    return frontend::runWindow(scene, window, [&] { scene.loadScene(options.scene); });
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name. With argc 0, argc - 1 would turn into a huge size_t, so that case
    // yields an empty span.
    const auto parsed =
        camp::app::parseOptions({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "camptrip: " << *error << " (try --help)\n";
        return 2;
    }
    const auto& options = std::get<camp::app::Options>(parsed);
    engine::log::setVerbose(options.verbose);
    // Answered before the script is read, so --help works even beside a script that does not
    // exist.
    if (options.help) {
        std::cout << camp::app::usageText();
        return 0;
    }
    std::string script;
    if (options.script) {
        // Read before any scene is made, so an unreadable file ends the program without starting
        // the game.
        engine::testing::ScriptFile file = engine::testing::readScriptFile(*options.script);
        if (!file.error.empty()) {
            std::cerr << "camptrip: cannot read the script " << options.script->string() << ": " << file.error
                      << '\n';
            return 2;
        }
        script = std::move(file.text);
    }
    // parseOptions sets headless whenever a script is given, so a script that was read never ends
    // up in the windowed branch.
    return options.headless ? runHeadless(options, script) : runWindowed(options);
}
