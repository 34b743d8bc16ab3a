// The frame order of engine/scene/scene.h, pinned: one frame in which every phase has work,
// recorded and compared with the order written down. Swapping any two phases fails it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

std::vector<std::string>* gTrace = nullptr;

void trace(const std::string& what) {
    if (gTrace != nullptr) {
        gTrace->push_back(what);
    }
}

// Records the calls it is told to; each kind of call comes from one probe only.
class Probe final : public Behaviour {
public:
    bool start = false;
    bool contacts = false;
    bool pointer = false;
    bool updates = false;
    bool destroyed = false;
    int loadFromUpdate = -1;

    void onStart() override {
        if (start) {
            trace("start");
        }
    }
    void onTriggerEnter(Collider2D&) override { traceContact("enter"); }
    void onTriggerStay(Collider2D&) override { traceContact("stay"); }
    void onTriggerExit(Collider2D&) override { traceContact("exit"); }
    void onPointerDown() override {
        if (pointer) {
            trace("pointer down");
        }
    }
    void update() override {
        if (updates) {
            trace("update");
            if (loadFromUpdate >= 0) {
                scene().loadScene(loadFromUpdate);  // in a frame: at its end
            }
        }
    }
    void lateUpdate() override {
        if (updates) {
            trace("late update");
        }
    }
    void onDestroyed() override {
        if (destroyed) {
            trace(gameObject().name() + " destroyed");
        }
    }

    Routine ResumeNextFrame() {
        co_await nextFrame();
        trace("routine");
    }

private:
    void traceContact(const std::string& what) {
        if (contacts) {
            trace("contact " + what);
        }
    }
};

// The GUI pass's probe.
class GuiProbe final : public GuiBehaviour {
public:
    bool traced = false;
    void onGui(Gui&) override {
        if (traced) {
            trace("gui");
        }
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { gTrace = &trace_; }
    void TearDown() override { gTrace = nullptr; }

    // A contact body under the kept world; only the probed side of a pair records.
    GameObject& body(const std::string& name, Vector3 at, bool probed) {
        GameObject& o = world.addChild(name);
        o.transform().setPosition(at);
        o.addComponent<CircleCollider2D>(0.5f).setTakesContacts(true);
        if (probed) {
            o.addComponent<Probe>().contacts = true;
        }
        return o;
    }

    std::vector<std::string> trace_;
    testing::Driver driver;
    Scene& scene = driver.scene();
    GameObject& world = scene.createObject("World");
};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInTheWrittenOrder) {
    scene.keepAcrossLoads(world);
    scene.registerScene(5, [](Scene&) { trace("scene load"); });
    GameObject& camera = world.addChild("Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>();

    // Contacts: by collider ids, a pair that parts, one that stays, one that meets.
    body("ExitA", {10, 0, 0}, true);
    GameObject& exitB = body("ExitB", {10.5f, 0, 0}, false);
    body("StayA", {20, 0, 0}, true);
    body("StayB", {20.5f, 0, 0}, false);
    body("EnterA", {30, 0, 0}, true);
    GameObject& enterB = body("EnterB", {40, 0, 0}, false);

    GameObject& ticker = world.addChild("Ticker");
    auto& tickerProbe = ticker.addComponent<Probe>();
    auto& panel = world.addChild("Panel").addComponent<GuiProbe>();
    GameObject& button = world.addChild("Button");
    button.addComponent<BoxCollider2D>(Vector2{1, 1});
    button.addComponent<Probe>().pointer = true;

    // Two roots the frame's end removes: one destroyed, one swept by the scene load. The
    // destroyed one is the later root, so a load before the flush would reverse them.
    scene.createObject("Swept").addComponent<Probe>().destroyed = true;
    GameObject& doomed = scene.createObject("Doomed");
    doomed.addComponent<Probe>().destroyed = true;

    driver.frames(1);  // everything started, two pairs touching
    trace_.clear();

    // Work for every phase of the next frame.
    world.addChild("Starter").addComponent<Probe>().start = true;
    exitB.transform().setPosition({15, 0, 0});
    enterB.transform().setPosition({30.5f, 0, 0});
    driver.press(Vector2{0, 0});
    tickerProbe.updates = true;
    tickerProbe.loadFromUpdate = 5;
    panel.traced = true;
    tickerProbe.startRoutine(tickerProbe.ResumeNextFrame());
    scene.destroy(doomed);
    scene.platform().handover().post([] { trace("report"); });
    driver.frames(1);

    EXPECT_EQ(trace_, (std::vector<std::string>{
                          "report",                                             // 1. handed over
                          "start",                                              // 2. start hooks due
                          "contact exit", "contact stay", "contact enter",      // 3. contacts, by pair
                          "pointer down",                                       // 4. pointer events
                          "update",                                             // 5. updates
                          "routine",                                            // 6. routine resumes
                          "late update",                                        // 7. late updates
                          "gui",                                                // 8. the GUI pass
                          "Doomed destroyed", "Swept destroyed", "scene load",  // 9. destroys, load
                      }));
}

}  // namespace
}  // namespace engine
