// The engine's own costs: one frame of a busy scene, a pointer hit test, a contact pass.
#include <benchmark/benchmark.h>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

// Changes its transform on every update. Since parents drift too, an object at the fourth level
// moves about 0.004 a frame in the world, 0.001 from each level.
class Drifter final : public engine::Behaviour {
public:
    void update() override {
        engine::Vector3 p = transform().localPosition();
        p.x += 0.001f;
        transform().setLocalPosition(p);
    }
};

class Pulser final : public engine::Behaviour {
public:
    engine::Routine Pulse() {
        // Never ends by itself. The co_await hands control back until the next frame; without it
        // the loop would hold up the first frame for good. The scale grows slowly, to about 2.7
        // times after 10,000 frames.
        for (;;) {
            transform().setLocalScale(transform().localScale() * 1.0001f);
            co_await engine::nextFrame();
        }
    }
};

// Stands at z -10, in front of the buttons, which lie at z 0 to 6.
void addCamera(engine::Scene& scene) {
    engine::GameObject& camera = scene.createObject("Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
}

// 1,000 objects in trees four deep, each with an updating behaviour; 200 of them run a routine.
void BM_FrameOfABusyScene(benchmark::State& state) {
    engine::testing::Driver driver;
    engine::Scene& scene = driver.scene();
    addCamera(scene);
    for (int root = 0; root < 250; ++root) {
        engine::Transform* parent = nullptr;
        for (int depth = 0; depth < 4; ++depth) {
            engine::GameObject& o = scene.createObject("Object", parent);
            o.addComponent<Drifter>();
            // The running number goes from 0 to 999, so every fifth makes 200. As 4 and 5 share no
            // factor, the routines spread evenly over the four depths, 50 on each.
            if ((root * 4 + depth) % 5 == 0) {
                auto& p = o.addComponent<Pulser>();
                p.startRoutine(p.Pulse());
            }
            parent = &o.transform();
        }
    }
    // Takes the first frame's one-off work out of the measurement.
    driver.frames(1);
    for (auto _ : state) {
        scene.runFrame(1.0 / 60);
    }
}
BENCHMARK(BM_FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

// Lays out 25 columns by 20 rows, x from -8 to 8.8 and y from -5 to 4.5, with seven depths in
// turn. The argument chooses between a still scene and one where something moves before each test.
void BM_PointerHitTestOver500Colliders(benchmark::State& state) {
    engine::testing::Driver driver;
    engine::Scene& scene = driver.scene();
    addCamera(scene);
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& o = scene.createObject("Button");
        const int row = i / 25;
        o.transform().setPosition({static_cast<float>(i % 25) * 0.7f - 8, static_cast<float>(row) * 0.5f - 5,
                                   static_cast<float>(i % 7)});
        o.addComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 0.4f});
    }
    const bool moving = state.range(0) != 0;
    engine::Transform& mover = scene.roots().back()->transform();
    for (auto _ : state) {
        if (moving) {  // any move anywhere makes every collider recompute its world shape
            mover.setLocalPosition(mover.localPosition());
        }
        // Keeps the compiler from dropping a query whose result is not used.
        benchmark::DoNotOptimize(scene.physics().pointerTargetAt({0.1f, 0.2f}));
    }
}
BENCHMARK(BM_PointerHitTestOver500Colliders)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"moving"})
    ->Unit(benchmark::kMicrosecond);

// The grid is 20 wide, so columns alternate between circles and boxes. Rows are 0.8 apart and the
// boxes measure 0.9, so boxes above one another overlap and the pass has contacts to handle.
void BM_ContactPassOver200Colliders(benchmark::State& state) {
    engine::testing::Driver driver;
    engine::Scene& scene = driver.scene();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& o = scene.createObject("Body");
        const int row = i / 20;
        o.transform().setPosition({static_cast<float>(i % 20) * 0.8f, static_cast<float>(row) * 0.8f, 0});
        // The two branches create different types, and the casts give the conditional a common
        // one.
        auto& c = i % 2 == 0
                      ? static_cast<engine::Collider2D&>(o.addComponent<engine::CircleCollider2D>(0.5f))
                      : static_cast<engine::Collider2D&>(
                            o.addComponent<engine::BoxCollider2D>(engine::Vector2{0.9f, 0.9f}));
        c.setTakesContacts(true);
    }
    // Finds the initial contacts before the clock starts, so the timed passes begin with them
    // already known.
    scene.physics().updateContacts();
    const bool moving = state.range(0) != 0;
    engine::Transform& mover = scene.roots().back()->transform();
    for (auto _ : state) {
        if (moving) {
            mover.setLocalPosition(mover.localPosition());
        }
        scene.physics().updateContacts();
    }
    // Reported beside the time, since a change in the layout that alters the number of contacts
    // also alters the work measured.
    state.counters["contacts"] = static_cast<double>(scene.physics().contactCount());
}
BENCHMARK(BM_ContactPassOver200Colliders)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"moving"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
