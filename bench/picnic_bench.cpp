// One frame of the picnic view, headless: the walk in, the laying of the table and the serving,
// each replayed from the view's creation. The cost of a frame is what counts, so each phase
// runs its own benchmark over frames in which that phase is busy.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/Picnic/PicnicController.h"
#include "game/Controllers/Picnic/PicnicItemController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct PicnicView {
    PicnicView() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::Map);
        driver.runUntil([&] { return driver.find("Main/Map(Clone)") != nullptr; });
        shell->NextViewInstantiate(driver.get("Main/Map(Clone)"), camp::ViewsType::Picnic);
        driver.runUntil([&] { return driver.find("Main/Picnic(Clone)") != nullptr; });
        view = driver.get("Main/Picnic(Clone)").getComponent<camp::PicnicController>();
    }
    // Drags a panel item onto its target and lets the glide run.
    // By the pointer: the three dishes share one name.
    void Place(camp::PicnicItemController& item) {
        driver.press(item.transform().position().xy());
        driver.frames(1);
        driver.move(item.targetPosition.xy() + engine::Vector2{0.25f, -0.22f});
        driver.frames(1);
        driver.release();
        driver.frames(40);
    }
    // The father's first cake onto his plate: it glides, the bubble fades, the cake is eaten.
    void ServeTheFather() {
        const engine::Vector3 plate = view->Plate3->transform().position();
        driver.drag("Main/Picnic(Clone)/PlaceForDish1/Cake1", engine::Vector2{plate.x + 0.1f, plate.y}, 5);
    }
    void LayTheTable() {
        driver.runUntil([&] { return view->isCanMovingItems; });
        Place(*view->PanelForItemsPlace0);
        for (int phase = 0; phase < 3; ++phase) {
            driver.runUntil([&] { return !view->isCanMovingItems; });
            driver.runUntil([&] { return view->isCanMovingItems; });
            Place(*view->PanelForItemsPlace0);
            Place(*view->PanelForItemsPlace1);
            Place(*view->PanelForItemsPlace2);
        }
        driver.runUntil([&] { return !view->isCanMovingItems; });
        driver.runUntil([&] { return view->isCanMovingItems; });
        for (engine::Transform* child : view->PanelForItems->transform().children()) {
            if (auto* dish = child->gameObject().getComponent<camp::PicnicItemController>();
                dish != nullptr && dish->isDish) {
                Place(*dish);
            }
        }
        driver.runUntil([&] { return engine::isActive(view->Speek); });
    }
    engine::testing::Driver driver;
    camp::PicnicController* view = nullptr;
};

// The family walking in, the panel sliding in.
void BM_PicnicWalkInFrame(benchmark::State& state) {
    auto picnic = std::make_unique<PicnicView>();
    int frames = 0;
    for (auto _ : state) {
        picnic->driver.frames(1);
        if (++frames == 300) {
            state.PauseTiming();
            picnic = std::make_unique<PicnicView>();
            frames = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_PicnicWalkInFrame)->Unit(benchmark::kMicrosecond);

// The laid table with its twelve served things and three bubbles, a cake gliding and eaten.
void BM_PicnicServingFrame(benchmark::State& state) {
    auto picnic = std::make_unique<PicnicView>();
    picnic->LayTheTable();
    picnic->ServeTheFather();
    if (!engine::isActive(picnic->view->Speek)) {
        state.SkipWithError("the table was not laid");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        picnic->driver.frames(1);
        if (++frames == 180) {
            state.PauseTiming();
            picnic = std::make_unique<PicnicView>();
            picnic->LayTheTable();
            picnic->ServeTheFather();
            frames = 0;
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_PicnicServingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
