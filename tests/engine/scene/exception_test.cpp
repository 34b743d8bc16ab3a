/*
 * Makes game code throw from hooks, routines, template builds and the sound output, and checks
 * what the scene does next. Errors from hooks and routines are caught by the engine and logged
 * with the path of the owner, and the frame carries on; errors from a template build or the sound
 * output reach the caller, but must leave the scene usable. The fixture sets up a frame with a
 * witness, a doomed object and a scene load, runs it through the driver, and then reads the
 * witness's counts and the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// Throws from the one hook it is told to, once.
class Faulty final : public Behaviour {
public:
    explicit Faulty(std::string hook) : hook_(std::move(hook)) {}

    void onCreated() override { fault("onCreated"); }
    void onShown() override { fault("onShown"); }
    void onStart() override { fault("onStart"); }
    void update() override { fault("update"); }
    void lateUpdate() override { fault("lateUpdate"); }
    void onHidden() override { fault("onHidden"); }
    void onDestroyed() override { fault("onDestroyed"); }
    void onPointerDown() override { fault("onPointerDown"); }
    void onTriggerEnter(Collider2D&) override { fault("onTriggerEnter"); }

    Routine ThrowAfterAFrame() {
        co_await nextFrame();
        throw std::runtime_error("broken step");
    }
    // The co_return is never reached but must stay: without it this would be a plain function, not
    // a coroutine, and the exception would escape in the call itself, before startRoutine is
    // entered.
    Routine ThrowAtOnce() {
        throw std::runtime_error("broken first step");
        co_return;
    }

private:
    // Clears hook_ before throwing, as nothing after the throw would run. From then on no hook
    // name matches, so the component behaves normally.
    void fault(const std::string& hook) {
        if (hook == hook_) {
            hook_.clear();
            throw std::runtime_error("broken " + hook);
        }
    }
    std::string hook_;
};

// Counts the frame phases that ran after the faulty one.
class Witness final : public Behaviour {
public:
    int updates = 0;
    int lateUpdates = 0;
    void update() override { ++updates; }
    void lateUpdate() override { ++lateUpdates; }
};

class ExceptionTest : public ::testing::Test {
protected:
    ExceptionTest() {
        GameObject& cam = scene.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>();
        // The load of scene 7 inside a tested frame would otherwise take the camera away.
        scene.keepAcrossLoads(cam);
        scene.registerScene(7, [](Scene& s) { s.createObject("Loaded"); });
    }

    // Objects for the next frame: a witness made after the faulty object, a doomed object,
    // and a scene load that the witness's routine asks for inside the frame.
    void prepareTheFrame() {
        GameObject& w = scene.createObject("Witness");
        // Kept, because the scene load replaces the other objects and the counts are read after
        // it.
        scene.keepAcrossLoads(w);
        auto& witness = w.addComponent<Witness>();
        // The routine runs up to its nextFrame now, so the load is asked for in the middle of the
        // coming frame and not here.
        witness.startRoutine(LoadAfterAFrame(scene));
        scene.destroy(scene.createObject("Doomed"));
    }
    static Routine LoadAfterAFrame(Scene& s) {
        co_await nextFrame();
        s.loadScene(7);
    }

    // The frame went on after the fault: the witness updated, the destroy flush and the load
    // happened, and the scene left the frame.
    void expectTheFrameWentOn(const std::string& what) {
        // A frame left half way would keep this flag set, and later loads would then wait for a
        // frame end.
        EXPECT_FALSE(scene.isInFrame()) << what;
        const GameObject* w = driver.find("Witness");
        ASSERT_NE(w, nullptr) << what;
        EXPECT_EQ(w->getComponent<Witness>()->updates, 1) << what;
        EXPECT_EQ(w->getComponent<Witness>()->lateUpdates, 1) << what;
        EXPECT_NE(scene.find("Loaded"), nullptr) << what;
        EXPECT_EQ(driver.find("Doomed"), nullptr) << what;
    }

    // Looks through all the lines kept since the logs were last cleared. Two calls may be answered
    // by two different lines.
    bool loggedError(const std::string& part) const {
        for (const testing::LogLine& line : driver.logs()) {
            if (line.level == log::Level::Error && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Must stand before scene, which is bound to the driver's scene: members are initialized in
    // the order they are declared.
    testing::Driver driver;
    Scene& scene = driver.scene();
};

// Each hook that runs in a frame, made to throw in the frame under test.
class HookExceptionTest : public ExceptionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HookExceptionTest, IsLoggedWithTheOwnersPathAndTheFrameGoesOn) {
    const std::string hook = GetParam();
    GameObject& holder = scene.createObject("Holder");
    GameObject& faulty = holder.addChild("Faulty");
    // Only the trigger case lets the collider take contacts, so that no other case gets a trigger
    // call.
    faulty.addComponent<BoxCollider2D>(Vector2{1, 1}).setTakesContacts(hook == "onTriggerEnter");
    // For onStart the component must not exist yet: a frame run here would call the hook and use
    // up its single throw before the witness is there.
    if (hook != "onStart") {
        faulty.addComponent<Faulty>(hook);
        driver.frames(1);  // started
    }
    if (hook == "onStart") {
        faulty.addComponent<Faulty>(hook);
    } else if (hook == "onHidden" || hook == "onDestroyed") {
        scene.destroy(faulty);
    } else if (hook == "onPointerDown") {
        driver.press(Vector2{0, 0});
    } else if (hook == "onTriggerEnter") {
        // Neither object is moved, so the circle lies over the 1 x 1 box and the next frame finds
        // them touching.
        holder.addChild("Touching").addComponent<CircleCollider2D>(0.5f).setTakesContacts(true);
    }
    prepareTheFrame();
    driver.frames(1);
    EXPECT_TRUE(loggedError("Holder/Faulty"));
    EXPECT_TRUE(loggedError("broken " + hook));
    expectTheFrameWentOn(hook);
}

// onCreated and onShown are not listed because they run while an object is being built, not in a
// frame; they have a test of their own below.
INSTANTIATE_TEST_SUITE_P(EveryFrameHook, HookExceptionTest,
                         ::testing::Values("onStart", "onTriggerEnter", "onPointerDown", "update",
                                           "lateUpdate", "onHidden", "onDestroyed"));

TEST_F(ExceptionTest, AnExceptionEscapingARoutineEndsThatRoutineOnly) {
    GameObject& o = scene.createObject("Worker");
    // Kept across the load, so that the routine ends by its own exception and not because its
    // owner was destroyed.
    scene.keepAcrossLoads(o);
    auto& faulty = o.addComponent<Faulty>("");
    // The first step runs inside startRoutine, so the error is already caught and logged when it
    // returns, and the handle reports a routine that has ended.
    const RoutineHandle atOnce = faulty.startRoutine(faulty.ThrowAtOnce());
    EXPECT_FALSE(atOnce.isRunning());
    EXPECT_TRUE(loggedError("Worker")) << "the start did not throw; the error names the owner";
    EXPECT_TRUE(loggedError("broken first step"));

    // Started on the same component, which can still run routines after one of them failed.
    const RoutineHandle later = faulty.startRoutine(faulty.ThrowAfterAFrame());
    prepareTheFrame();
    driver.frames(1);
    EXPECT_FALSE(later.isRunning());
    EXPECT_TRUE(loggedError("broken step"));
    expectTheFrameWentOn("a routine");
}

TEST_F(ExceptionTest, CreatedAndShownHooksThatThrowLeaveTheBuildBalanced) {
    for (const char* hook : {"onCreated", "onShown"}) {
        const Template t{"Tree",
                         [hook](GameObject& root) { root.addChild("Leaf").addComponent<Faulty>(hook); }};
        // Returns normally although a hook in the tree throws. The error is checked before any
        // frame has run, so the hooks have been called by the time instantiate returns.
        scene.instantiate(t);
        EXPECT_TRUE(loggedError("Tree(Clone)/Leaf")) << hook;
        // Later components are created at once again: the build did not stay open.
        GameObject& after = scene.createObject("After");
        auto& witness = after.addComponent<Witness>();
        driver.frames(1);
        EXPECT_EQ(witness.updates, 1) << hook;
        // Without this the second round would find the first round's error under the same path and
        // pass without one of its own.
        driver.clearLogs();
    }
}

TEST_F(ExceptionTest, ATemplateWhoseBuildThrowsLeavesNoHalfTreeBehind) {
    const Template broken{"Broken", [](GameObject& root) {
                              root.addChild("Half").addComponent<Witness>();
                              throw std::runtime_error("broken template");
                          }};
    // Unlike a hook, the build function is not shielded: the caller asked for the tree and gets no
    // object back, so it must learn why.
    EXPECT_THROW(scene.instantiate(broken), std::runtime_error) << "the caller hears of it";
    EXPECT_EQ(driver.find("Half"), nullptr) << "pending destruction";
    driver.frames(1);
    // Counted after a frame, as the half-built objects are only marked for destruction until then.
    // The camera comes from the fixture.
    EXPECT_EQ(scene.objectCount(), 1u) << "only the camera is left";
    GameObject& after = scene.createObject("After");
    auto& witness = after.addComponent<Witness>();
    driver.frames(1);
    // One update in one frame shows that the failed build did not stay open and hold back
    // components made later.
    EXPECT_EQ(witness.updates, 1);
}

// A fault below the game (here the sound output) leaves the frame by an exception; the scene
// must not stay "in a frame", or every later load would wait for a frame end.
class BrokenOutput final : public AudioOutput {
public:
    void started(const AudioSource&) override {}
    void stopped(const AudioSource&) override {}
    void endFrame(const std::vector<AudioSource*>&) override { throw std::runtime_error("device lost"); }
};

TEST_F(ExceptionTest, RunFrameLeavesTheFrameOnAnyExit) {
    BrokenOutput output;
    scene.audio().setOutput(&output);
    EXPECT_THROW(driver.frames(1), std::runtime_error);
    // The output is a local and dies before the fixture's scene does, so the audio must let go of
    // its pointer first.
    scene.audio().setOutput(nullptr);
    EXPECT_FALSE(scene.isInFrame());
    scene.loadScene(7);
    EXPECT_NE(scene.find("Loaded"), nullptr) << "outside a frame a load happens at once";
}

}  // namespace
}  // namespace engine
