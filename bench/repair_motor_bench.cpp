// One headless frame of the engine repair view in its two busiest phases: the open engine with
// four broken parts smoking and sparking, their arrows bobbing and a part held over the coming
// hand; and a spare held over the engine while its outline pulses and the panel moves.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RepairMotor/HandController.h"
#include "game/Controllers/RepairMotor/NewDetailController.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"
#include "game/Game.h"
#include "game/Scenes/MainScene.h"

namespace {

struct RepairView {
    RepairView() {
        camp::ResetGameStatics();
        camp::RegisterGame(driver.scene());
        driver.loadScene(camp::kMainSceneIndex);
        auto* shell = driver.get("Main").getComponent<camp::MainController>();
        shell->NextViewInstantiate(driver.get("Main/MainMenu"), camp::ViewsType::RepairMotor);
        driver.runUntil([&] { return driver.find("Main/RepairMotor(Clone)") != nullptr; });
        view = driver.get("Main/RepairMotor(Clone)").getComponent<camp::RepairMotorController>();
        driver.runUntil([&] { return !shell->BackgroundBlackBoxCollider->isEnabled(); });
        driver.tap("Hood");
        driver.seconds(2.5);  // open, and the arrows out
    }
    std::vector<camp::motor::RepairMotorItemController*> broken() {
        std::vector<camp::motor::RepairMotorItemController*> out;
        for (const auto& slot : view->RepairMotorItemControllers) {
            if (slot->IsBroken) {
                out.push_back(slot.get());
            }
        }
        return out;
    }
    engine::testing::Driver driver;
    camp::RepairMotorController* view = nullptr;
};

void BM_RepairMotorPartsFrame(benchmark::State& state) {
    auto repair = std::make_unique<RepairView>();
    int frame = 0;
    const auto hold = [&] {
        repair->driver.press(repair->broken().front()->DetailBroken->transform().position().xy());
        repair->driver.frames(1);
    };
    hold();
    for (auto _ : state) {
        // The part wanders about the hand; every two seconds it is let go far away and taken up
        // again once it is home.
        repair->driver.move({-0.6f + 0.002f * static_cast<float>(frame % 120), 0.3f});
        repair->driver.frames(1);
        if (++frame % 120 == 0) {
            state.PauseTiming();
            repair->driver.move({1.2f, -0.6f});
            repair->driver.frames(1);
            repair->driver.release();
            repair->driver.seconds(1);
            hold();
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_RepairMotorPartsFrame)->Unit(benchmark::kMicrosecond);

void BM_RepairMotorSpareFrame(benchmark::State& state) {
    auto repair = std::make_unique<RepairView>();
    engine::testing::Driver& driver = repair->driver;
    for (camp::motor::RepairMotorItemController* slot : repair->broken()) {
        driver.drag(slot->DetailBroken->path(), repair->view->Hand->handFinishPosition.xy(), 36);
        driver.frames(1);
    }
    driver.seconds(1);
    const auto& spare = repair->view->NewItems.front();
    int frame = 0;
    const auto hold = [&] {
        driver.press(spare->transform().position().xy());
        driver.frames(1);
    };
    hold();
    for (auto _ : state) {
        driver.move({0.3f + 0.002f * static_cast<float>(frame % 60), 0.6f});  // over no outline
        driver.frames(1);
        if (++frame % 60 == 0) {
            // A miss: back to the panel, which comes down again, and taken anew.
            state.PauseTiming();
            driver.release();
            driver.seconds(1);
            hold();
            state.ResumeTiming();
        }
    }
    camp::ResetGameStatics();
}
BENCHMARK(BM_RepairMotorSpareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
