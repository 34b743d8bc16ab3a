// Drawing each built view at three screen sizes, in the release build: a frame once the fade
// has cleared, a frame under the fade, and the new view's first frame after a switch from the
// menu (the menu's frames drawn through the fade to black first, as the window would).
// The steady and fading frames are paired in the same run with a reference that composites the
// very draws of that frame (the same bitmaps over the same rectangles, no culling) with
// pixman on one thread: `pixman_ms` is its time a frame, `x_pixman` ours over it. The
// rasterizer draws in bands on its threads, so read the wall clock (Time), not the CPU column
// (the calling thread's share); BM_ViewFrameOneThread draws on the caller alone.
// The switch's frames come at 60 Hz, as a window shows them, while the new view's looks bake
// ahead: Time, `first_min_ms` and `first_median_ms` are the new view's first frame over the
// iterations, `worst_ms` the slowest frame from the tap until the fade has cleared, and
// `worst_x_median` that frame over the new view's median frame once the switch is over.
// With --benchmark_repetitions=N each figure also gets its min and median over the runs.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/driver.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"
#include "support/DrawnViews.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};

// The whole game on a driver at one screen size.
struct Game {
    explicit Game(ScreenSize size) : driver(options(size)) {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
    }
    ~Game() { camp::ResetGameStatics(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static engine::testing::DriverOptions options(ScreenSize size) {
        engine::testing::DriverOptions o;
        o.screenWidth = size.width;
        o.screenHeight = size.height;
        return o;
    }
    engine::testing::Driver driver;
};

// One frame's draws composited with pixman: the bitmaps copied once, then every frame the
// background and each draw over its pixel box (scaled bilinearly where the box is not the
// bitmap's size).
class PixmanFrame {
public:
    PixmanFrame(const std::vector<engine::CanvasDraw>& draws, engine::Image& target, engine::Rgba8 background)
        : target_(target), background_(background) {
        destination_ =
            pixman_image_create_bits(PIXMAN_a8b8g8r8, target.width(), target.height(),
                                     reinterpret_cast<std::uint32_t*>(target.row(0)), target.width() * 4);
        for (const engine::CanvasDraw& d : draws) {
            addDraw(d);
        }
    }
    ~PixmanFrame() {
        for (const Draw& d : draws_) {
            pixman_image_unref(d.source);
        }
        pixman_image_unref(destination_);
    }
    PixmanFrame(const PixmanFrame&) = delete;
    PixmanFrame& operator=(const PixmanFrame&) = delete;

    void draw() {
        const pixman_color_t clear = colour16(background_);
        const pixman_rectangle16_t all{0, 0, static_cast<std::uint16_t>(target_.width()),
                                       static_cast<std::uint16_t>(target_.height())};
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, destination_, &clear, 1, &all);
        for (const Draw& d : draws_) {
            pixman_image_composite32(PIXMAN_OP_OVER, d.source, nullptr, destination_, d.sourceX, d.sourceY, 0,
                                     0, d.x, d.y, d.width, d.height);
        }
    }

private:
    struct Draw {
        pixman_image_t* source;
        int sourceX, sourceY;
        int x, y, width, height;
    };

    static pixman_color_t colour16(engine::Rgba8 c) {
        return {static_cast<std::uint16_t>(c.r * 257), static_cast<std::uint16_t>(c.g * 257),
                static_cast<std::uint16_t>(c.b * 257), static_cast<std::uint16_t>(c.a * 257)};
    }

    void addDraw(const engine::CanvasDraw& d) {
        const float w = d.bitmap != nullptr ? static_cast<float>(d.bitmap->width()) : 1.0f;
        const float h = d.bitmap != nullptr ? static_cast<float>(d.bitmap->height()) : 1.0f;
        const engine::Vector2 corners[4] = {d.at.origin, d.at.origin + d.at.axisU * w,
                                            d.at.origin + d.at.axisV * h,
                                            d.at.origin + d.at.axisU * w + d.at.axisV * h};
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const engine::Vector2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        const int left = static_cast<int>(std::lround(minX));
        const int top = static_cast<int>(std::lround(minY));
        const int boxWidth = static_cast<int>(std::lround(maxX)) - left;
        const int boxHeight = static_cast<int>(std::lround(maxY)) - top;
        const int x0 = std::max(0, left);
        const int y0 = std::max(0, top);
        const int x1 = std::min(target_.width(), left + boxWidth);
        const int y1 = std::min(target_.height(), top + boxHeight);
        if (x0 >= x1 || y0 >= y1) {
            return;
        }
        if (d.bitmap == nullptr) {
            const pixman_color_t c = colour16(d.colour);
            draws_.push_back({pixman_image_create_solid_fill(&c), 0, 0, x0, y0, x1 - x0, y1 - y0});
            return;
        }
        const engine::Bitmap& b = *d.bitmap;
        pixels_.emplace_back(b.padded(),
                             b.padded() + static_cast<std::ptrdiff_t>(b.stride()) * (b.height() + 2));
        pixman_image_t* source =
            pixman_image_create_bits(PIXMAN_a8b8g8r8, b.width() + 2, b.height() + 2,
                                     reinterpret_cast<std::uint32_t*>(pixels_.back().data()), b.stride() * 4);
        int sourceX = 1 + (x0 - left);
        int sourceY = 1 + (y0 - top);
        if (boxWidth != b.width() || boxHeight != b.height()) {
            // Destination pixels to source pixels, from the box's corner.
            const double sx = static_cast<double>(b.width()) / std::max(1, boxWidth);
            const double sy = static_cast<double>(b.height()) / std::max(1, boxHeight);
            pixman_transform_t t;
            pixman_transform_init_scale(&t, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
            pixman_image_set_transform(source, &t);
            pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            sourceX = static_cast<int>((1 + (x0 - left)) / sx);
            sourceY = static_cast<int>((1 + (y0 - top)) / sy);
        }
        draws_.push_back({source, sourceX, sourceY, x0, y0, x1 - x0, y1 - y0});
    }

    engine::Image& target_;
    engine::Rgba8 background_;
    pixman_image_t* destination_ = nullptr;
    std::vector<Draw> draws_;
    std::vector<std::vector<engine::Rgba8>> pixels_;
};

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Draws the driver's current frame each iteration, and the pixman reference beside it.
void DrawAgainstPixman(benchmark::State& state, Game& game, ScreenSize size, bool oneThread = false) {
    engine::Image image(size.width, size.height);
    engine::Image reference(size.width, size.height);
    engine::Rasterizer rasterizer;
    if (oneThread) {
        rasterizer.setThreads(0, 1);
    }
    std::vector<engine::CanvasDraw> draws;
    rasterizer.draw(game.driver.scene(), image);  // bakes what the frame shows, once
    rasterizer.setDrawLog(&draws);
    rasterizer.draw(game.driver.scene(), image);
    rasterizer.setDrawLog(nullptr);
    PixmanFrame pixman(draws, reference, image.at(0, 0));
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        const double start = seconds();
        rasterizer.draw(game.driver.scene(), image);
        benchmark::DoNotOptimize(image.data());
        ours += seconds() - start;
        state.PauseTiming();
        const double again = seconds();
        pixman.draw();
        benchmark::DoNotOptimize(reference.data());
        theirs += seconds() - again;
        state.ResumeTiming();
    }
    state.counters["pixman_ms"] = benchmark::Counter(theirs * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x_pixman"] = theirs > 0 ? ours / theirs : 0;
    state.counters["draws"] = static_cast<double>(draws.size());
}

void SteadyFrame(benchmark::State& state, camp::ViewsType view, ScreenSize size) {
    Game game(size);
    camp::testing::OpenView(game.driver, view, 10);
    DrawAgainstPixman(state, game, size);
}

void SteadyFrameOneThread(benchmark::State& state, camp::ViewsType view, ScreenSize size) {
    Game game(size);
    camp::testing::OpenView(game.driver, view, 10);
    DrawAgainstPixman(state, game, size, true);
}

void FadingFrame(benchmark::State& state, camp::ViewsType view, ScreenSize size) {
    Game game(size);
    camp::testing::OpenView(game.driver, view, 0.5);
    DrawAgainstPixman(state, game, size);
}

// Each iteration a fresh game: a second of the menu, then every frame of the switch at 60 Hz
// from the tap until the fade has cleared off the new view, then a second of the new view.
// Time is the new view's first frame; `worst_x_median` the slowest frame of the switch over the
// median frame of the second after it.
void FirstFrameAfterSwitch(benchmark::State& state, camp::ViewsType view, ScreenSize size) {
    const std::string path = camp::testing::ViewPath(view);
    double worst = 0;
    double worstOverMedian = 0;
    std::vector<double> firsts;
    std::vector<double> after;
    for (auto _ : state) {
        auto game = std::make_unique<Game>(size);
        engine::Image image(size.width, size.height);
        engine::Rasterizer rasterizer;
        const engine::SpriteRenderer& fade =
            *game->driver.get("Main Camera/BackgroundBlack").getComponent<engine::SpriteRenderer>();
        // Draws a frame, returns its time, and waits out the rest of a 60 Hz frame.
        const auto frame = [&] {
            const double start = seconds();
            rasterizer.draw(game->driver.scene(), image);
            benchmark::DoNotOptimize(image.data());
            const double took = seconds() - start;
            game->driver.frames(1);
            std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                          std::chrono::duration<double>(std::max(0.0, 1.0 / 60 - took)));
            return took;
        };
        // The menu as a player sees it before the tap: a second of it, its buttons pulsing.
        for (int i = 0; i < 60; ++i) {
            frame();
        }
        camp::testing::StartSwitchTo(game->driver, view);
        double slowest = 0;
        while (game->driver.find(path) == nullptr) {
            slowest = std::max(slowest, frame());
        }
        const double first = frame();
        slowest = std::max(slowest, first);
        firsts.push_back(first);
        state.SetIterationTime(first);
        // The fade's alpha only nears 0; it is gone once it rounds to 0 in 8 bits.
        while (fade.color().a >= 0.5f / 255) {
            slowest = std::max(slowest, frame());
        }
        after.clear();
        for (int i = 0; i < 60; ++i) {
            after.push_back(frame());
        }
        std::sort(after.begin(), after.end());
        worst = std::max(worst, slowest);
        worstOverMedian = std::max(worstOverMedian, slowest / after[after.size() / 2]);
    }
    std::sort(firsts.begin(), firsts.end());
    state.counters["first_min_ms"] = firsts.front() * 1e3;
    state.counters["first_median_ms"] = firsts[firsts.size() / 2] * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["worst_x_median"] = worstOverMedian;
}

double Min(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

const bool kRegistered = [] {
    for (camp::ViewsType view : camp::kAllViews) {
        if (view == camp::ViewsType::MainMenu) {
            continue;  // no switch to it from itself; its frames are in the other two
        }
        for (const ScreenSize size : kSizes) {
            const std::string name = std::string(camp::ToString(view)) + "/" + std::to_string(size.width) +
                                     "x" + std::to_string(size.height);
            benchmark::RegisterBenchmark(("BM_ViewSwitchFirstFrame/" + name).c_str(), FirstFrameAfterSwitch,
                                         view, size)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->UseManualTime()
                ->ComputeStatistics("min", Min);
        }
    }
    for (camp::ViewsType view : camp::kAllViews) {
        for (const ScreenSize size : kSizes) {
            const std::string name = std::string(camp::ToString(view)) + "/" + std::to_string(size.width) +
                                     "x" + std::to_string(size.height);
            benchmark::RegisterBenchmark(("BM_ViewFrame/" + name).c_str(), SteadyFrame, view, size)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->ComputeStatistics("min", Min);
            benchmark::RegisterBenchmark(("BM_ViewFadingFrame/" + name).c_str(), FadingFrame, view, size)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->ComputeStatistics("min", Min);
            benchmark::RegisterBenchmark(("BM_ViewFrameOneThread/" + name).c_str(), SteadyFrameOneThread,
                                         view, size)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->ComputeStatistics("min", Min);
        }
    }
    return true;
}();

}  // namespace
