// The cost of one headless frame of the barbecue view while it is busiest: three products on
// the grill with their timers ticking, a shaker tilting over one of them and the child
// dragging a shelf product about. The view is made again whenever the products burn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/vector.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"
#include "game/Controllers/MainController.h"
#include "game/Core/ViewsType.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

constexpr const char* kView = "Main/BBQ(Clone)";

struct BusyGrill {
    BusyGrill() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto& shell = *driver.get("Main").getComponent<camp::MainController>();
        shell.NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::BBQ);
        driver.runUntil([&] { return driver.find(kView) != nullptr; }, 10);
        view = driver.get(kView).getComponent<camp::BBQController>();
        driver.runUntil([&] { return driver.get(std::string(kView) + "/FingerHint").activeSelf(); }, 15);
        // Three products onto places 1, 3 and 5: frying starts.
        for (int n : {1, 3, 5}) {
            const engine::Vector3 place =
                driver.get(std::string(kView) + "/Grill/Place" + std::to_string(n)).transform().position();
            const std::string item =
                std::string(kView) + "/Shelf/Spot" + std::to_string(n) + "/Item" + std::to_string(n);
            driver.drag(item, engine::Vector2{place.x + 0.3f, place.y - 0.1f}, 10);
            driver.frames(1);
        }
        // A tool to the first product, and a shelf product held.
        const auto* first =
            driver.get(std::string(kView) + "/Grill/Place1").getComponentInChildren<camp::bbq::ItemOnGrill>();
        if (first != nullptr) {
            const engine::Vector3 at = first->transform().position();
            driver.drag(std::string(kView) + "/" + first->CurrentTargetItemName, engine::Vector2{at.x, at.y},
                        10);
            driver.frames(1);
        }
        driver.press(*driver.aimPoint(std::string(kView) + "/Shelf/Spot4/Item4"));
        driver.frames(1);
    }
    ~BusyGrill() { camp::ResetGameStatics(); }

    engine::testing::Driver driver;
    camp::BBQController* view = nullptr;
};

void BBQFrame(benchmark::State& state) {
    auto grill = std::make_unique<BusyGrill>();
    int frame = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(frame % 120) / 60.0f - 1.0f;
        grill->driver.move(engine::Vector2{x, 0.4f});
        grill->driver.frames(1);
        if (++frame == 900) {
            state.PauseTiming();
            grill.reset();
            grill = std::make_unique<BusyGrill>();
            frame = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BBQFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
