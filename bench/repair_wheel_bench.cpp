// The cost of one headless frame of the wheel change: while the child turns the arrows on a
// bolt (the swing, the arrows, the twist sound and the contacts all at work), and over the
// whole view played through, per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "RepairWheel/WheelChangeSteps.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct WheelChange {
    WheelChange() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto& shell = *driver.get("Main").getComponent<camp::MainController>();
        shell.NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::RepairWheel);
        driver.runUntil([&] { return steps.IsOpen(); });
    }
    engine::testing::Driver driver;
    camp::testing::WheelChangeSteps steps{driver};
};

// Ready to turn: the wrench on the first bolt, the finger pressed on the arrows.
std::unique_ptr<WheelChange> OnTheFirstBolt() {
    auto view = std::make_unique<WheelChange>();
    view->steps.TakeTheWrench();
    view->steps.DragWrenchTo(view->steps.boltPosition(0).xy());
    view->steps.Until([&] { return view->steps.view().isArrowRotatitngMoving; }, 3);
    view->driver.press(*view->driver.aimPoint("Arrows"));
    view->driver.frames(1);
    return view;
}

void BM_WheelChangeTurningFrame(benchmark::State& state) {
    auto view = OnTheFirstBolt();
    float step = 0;
    for (auto _ : state) {
        step += 0.001f;
        view->driver.move({step, 0});
        view->driver.frames(1);
        // A bolt takes 171 turning frames; the next starts from a fresh view.
        if (!view->steps.view().isArrowRotatitngMoving) {
            state.PauseTiming();
            view = OnTheFirstBolt();
            step = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_WheelChangeTurningFrame)->Unit(benchmark::kMicrosecond);

void BM_WheelChangeWholeView(benchmark::State& state) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<WheelChange>();
        const std::int64_t start = view->driver.scene().frame();
        state.ResumeTiming();
        view->steps.PlayThrough();
        frames += view->driver.scene().frame() - start;
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    // Frames per second of work: one over it is the cost of an average frame.
    state.SetItemsProcessed(frames);
    camp::ResetGameStatics();
}
BENCHMARK(BM_WheelChangeWholeView)->Unit(benchmark::kMillisecond);

}  // namespace
