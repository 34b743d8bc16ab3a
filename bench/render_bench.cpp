// Drawing frames at 1280 x 720, the window's default size. Target: under 4 ms a frame on one
// core in the release build.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/driver.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

// Only the drawing is timed: the scene is not stepped inside the loop, so each iteration draws the
// same settled menu.
void RenderMainScene1280x720(benchmark::State& state) {
    engine::testing::DriverOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    engine::testing::Driver driver(options);
    camp::ResetGameStatics();
    camp::RegisterGame(driver.scene());
    driver.loadScene(camp::kMainSceneIndex);
    driver.seconds(2);  // the menu has come in

    engine::Image image(1280, 720);
    engine::Rasterizer rasterizer;
    rasterizer.draw(driver.scene(), image);  // bakes what the frame shows, once
    for (auto _ : state) {
        rasterizer.draw(driver.scene(), image);
        // Makes the pixels count as used, so the compiler cannot drop work whose result nobody
        // reads.
        benchmark::DoNotOptimize(image.data());
    }
    camp::ResetGameStatics();
}
BENCHMARK(RenderMainScene1280x720)->Unit(benchmark::kMillisecond);

// A busier frame than any view: a full-screen backdrop, sixty labelled shapes (some turning,
// some pulsing), texts, a string and two bursts.
void RenderBusyScene1280x720(benchmark::State& state) {
    engine::testing::DriverOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    engine::testing::Driver driver(options);
    engine::Scene& scene = driver.scene();
    // The names here are the ones the sprite renderers below ask for. The backdrop's 3.6 by 2 is a
    // ratio of 1.8, slightly wider than the image's 1280 / 720 = 1.78.
    scene.sprites().load(R"(
sprite Backdrop 3.6 2
  rect 0 0 1 0.4 fill=#95d5b2
  rect 0 0.4 1 1 fill=#a8dadc
  ellipse 0.7 0.7 0.85 0.95 fill=#ffe066
sprite Thing 0.28 0.24
  roundrect 0 0 1 1 radius=0.06 fill=#ffafcc line=#c9184a width=0.01
  label "Thing" color=#ffffff size=0.3
)");
    engine::GameObject& eye = scene.createObject("Camera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<engine::Camera>();
    scene.createObject("Backdrop").addComponent<engine::SpriteRenderer>("Backdrop", -10);
    std::vector<engine::Transform*> things;
    for (int i = 0; i < 60; ++i) {
        engine::GameObject& o = scene.createObject("Thing" + std::to_string(i));
        const int row = i / 10;
        // Ten columns by six rows, with steps larger than a thing's 0.28 by 0.24, so unturned
        // things at normal size leave gaps of 0.08. Thing 37 is in column 7 of row 3, at x = -1.6
        // + 2.52 = 0.92 and y = -0.8 + 0.96 = 0.16.
        o.transform().setPosition(
            {-1.6f + static_cast<float>(i % 10) * 0.36f, -0.8f + static_cast<float>(row) * 0.32f, 0});
        o.addComponent<engine::SpriteRenderer>("Thing", i % 3);
        things.push_back(&o.transform());
    }
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& o = scene.createObject("Text" + std::to_string(i));
        o.transform().setPosition({-1.2f + 0.8f * static_cast<float>(i), 0.86f, 0});
        o.addComponent<engine::TextMesh>("Score " + std::to_string(i * 7), 0.1f);
    }
    auto& line = scene.createObject("String").addComponent<engine::LineRenderer>(12);
    for (int i = 0; i < 12; ++i) {
        line.setPosition(i,
                         {-1.6f + 0.28f * static_cast<float>(i), std::sin(static_cast<float>(i)) * 0.4f, 0});
    }
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& o = scene.createObject("Burst" + std::to_string(i));
        o.transform().setPosition({-0.6f + 1.2f * static_cast<float>(i), 0.2f, -1});
        o.addComponent<engine::ParticleSystem>(100.0f).play();
    }
    // The components get their first frames before the timing starts. The driver is not stepped
    // again, so the loop below moves only the transforms it sets itself.
    driver.frames(10);

    engine::Image image(1280, 720);
    engine::Rasterizer rasterizer;
    int frame = 0;
    for (auto _ : state) {
        // Every fifth thing turns and every seventh pulses, as hints and buttons do.
        ++frame;
        // Both loops start at 0, so things 0 and 35 turn and pulse at once. Twelve things turn and
        // nine pulse.
        for (std::size_t i = 0; i < things.size(); i += 5) {
            things[i]->setRotation(engine::Quaternion::euler(0, 0, static_cast<float>(frame)));
        }
        for (std::size_t i = 0; i < things.size(); i += 7) {
            // Swings between 0.8 and 1.2, one full pulse taking about 31 frames (2 pi / 0.2). It
            // is worked out from the frame number, so no error builds up over a long run.
            const float s = 1.0f + 0.2f * std::sin(static_cast<float>(frame) * 0.2f);
            things[i]->setLocalScale({s, s, 1});
        }
        rasterizer.draw(scene, image);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(RenderBusyScene1280x720)->Unit(benchmark::kMillisecond);

// One full-screen bitmap drawn sampled over a 1920 x 1080 image on one thread: scaled along the
// image's axes (a zoom) by 0.85 or 1.004, or turned. Its pixels mix opaque, translucent and
// clear runs, as looks do.
void SampledBitmap1920x1080(benchmark::State& state) {
    const float turn = state.range(0) != 0 ? 0.05f : 0.0f;
    // Benchmark arguments are whole numbers, so the scale comes in thousandths: 850 means 0.85.
    const float scale = static_cast<float>(state.range(1)) / 1000.0f;
    engine::Bitmap bitmap(1920, 1080);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Blocks of 97 by 61 pixels: along a row or a column every third one is opaque, the
            // others run through alphas 0 to 255. At (100, 0) the block sum is 1, so alpha is 700
            // % 256 = 188.
            const int a = (x / 97 + y / 61) % 3 == 0 ? 255 : (x * 7 + y * 3) % 256;
            // Colour is multiplied by alpha, so no channel exceeds it: at (100, 0) with k = 3, 44
            // * 188 / 255 gives 32.
            const auto c = [&](int k) { return static_cast<std::uint8_t>((x * k + y) % 256 * a / 255); };
            bitmap.at(x, y) = {c(3), c(5), c(11), static_cast<std::uint8_t>(a)};
        }
    }
    // Comes after the last pixel is written, so that it sees the finished bitmap.
    bitmap.analyse();
    engine::Image image(1920, 1080);
    engine::Canvas canvas(image);
    // The corner, then the steps for one bitmap pixel across and down, at right angles and equally
    // long. Unturned at 1.004, the bitmap reaches 1920 * 1.004 - 4 = 1923.68 across and 1080.32
    // down, covering the image; at 0.85 it ends near 1628 by 914.
    const engine::Placement at{{-4, -4},
                               {scale * std::cos(turn), scale * std::sin(turn)},
                               {-scale * std::sin(turn), scale * std::cos(turn)}};
    for (auto _ : state) {
        // Without a fresh background, translucent pixels would blend over the previous iteration's
        // result. The fill is part of the measured time.
        image.fill({40, 80, 120, 255});
        canvas.drawBitmap(bitmap, at, {1, 1, 1, 1});
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(SampledBitmap1920x1080)
    ->Args({0, 850})
    ->Args({0, 1004})
    ->Args({1, 1004})
    ->ArgNames({"turned", "scale"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
