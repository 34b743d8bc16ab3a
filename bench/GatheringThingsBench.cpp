// The cost of one headless frame of the backpack view while the child drags an item about and
// the cloud, the hint and the bag run.

#include <benchmark/benchmark.h>

#include "engine/core/vector.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Core/ViewsType.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

void GatheringThingsFrame(benchmark::State& state) {
    camp::ResetGameStatics();
    {
        engine::testing::Driver driver;
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto& shell = *driver.get("Main").getComponent<camp::MainController>();
        shell.NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::GatheringThings);
        driver.runUntil([&] { return driver.find("GatheringThings(Clone)") != nullptr; }, 10);
        // The father has arrived and the bag is out.
        driver.seconds(7);

        driver.press(*driver.aimPoint("Mishka"));
        driver.frames(1);
        int frame = 0;
        for (auto _ : state) {
            const float x = static_cast<float>(frame % 120) / 20.0f - 3.0f;
            driver.move(engine::Vector2{x, -1.0f});
            driver.frames(1);
            ++frame;
        }
        driver.release();
        driver.frames(1);
    }
    camp::ResetGameStatics();
}
BENCHMARK(GatheringThingsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
