// Frames of the boat race, headless: the lake scrolling through the course with every coin,
// rocket and magnet laid out and the kite flying on its string, and the magnet's pulls with the
// coins near the boat all pulled at once.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/testing/driver.h"
#include "game/Controllers/Boat/BoatController.h"
#include "game/Controllers/Boat/CoinController.h"
#include "game/Controllers/Boat/SomeBoatController.h"
#include "game/Controllers/Kite/KiteTemplate.h"
#include "game/Controllers/MainController.h"
#include "game/Core/GameCore.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct BoatRace {
    BoatRace() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        engine::GameObject& main = driver.get("Main");
        engine::GameObject& kite = driver.scene().build(
            "DiamondKite", [](engine::GameObject& root) { camp::BuildRealKite(root, "DiamondKite"); },
            &main.transform());
        camp::GameCore::Kite = kite.transform();
        main.getComponent<camp::MainController>()->NextViewInstantiate(driver.get("Main/MainMenu"),
                                                                       camp::ViewsType::Boat);
        driver.runUntil([&] { return driver.find("Main/Boat(Clone)") != nullptr; });
        view = driver.get("Main/Boat(Clone)").getComponent<camp::BoatController>();
        // Past the hint, the lake cruising on with the whole course still ahead.
        driver.runUntil([&] { return view->IsHint; }, 10);
        view->ChangeBoatPosition("Up");
        driver.frames(1);
    }
    engine::testing::Driver driver;
    camp::BoatController* view = nullptr;
};

void BM_BoatRaceFrame(benchmark::State& state) {
    auto race = std::make_unique<BoatRace>();
    int frames = 0;
    bool up = false;
    for (auto _ : state) {
        race->driver.frames(1);
        // A restless child: a lane change a second, which also sets a stopped lake going.
        if (++frames % 60 == 0) {
            race->view->ChangeBoatPosition(up ? "Up" : "Down");
            const int lane = race->view->Boat->CurrentIndexPosition;
            up = lane == 2 ? true : lane == 0 ? false : up;
        }
        if (frames == 2400) {
            state.PauseTiming();
            race = std::make_unique<BoatRace>();
            frames = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_BoatRaceFrame)->Unit(benchmark::kMicrosecond);

// Every coin of the course gathered round the boat under the magnet, all pulled each frame. The
// boat does not collect them (renamed), so they can be gathered again and again.
void BM_BoatMagnetFrame(benchmark::State& state) {
    BoatRace race;
    const engine::Vector3 boat = race.view->Boat->transform().position();
    auto gather = [&] {
        race.view->BonusMagnetCoin();
        int i = 0;
        for (const auto& coin : race.view->Coins) {
            if (!coin) {
                continue;
            }
            coin->gameObject().setName("GatheredCoin");
            coin->isCanTriggered = true;
            const float x = 0.9f * static_cast<float>(i % 7 - 3) / 3.0f;
            coin->transform().setPosition({boat.x + x, boat.y - 0.5f, -1.3f});
            ++i;
        }
    };
    gather();
    int frames = 0;
    for (auto _ : state) {
        race.driver.frames(1);
        if (++frames == 20) {
            state.PauseTiming();
            gather();
            frames = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_BoatMagnetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
