/*
 * Covers what happens to objects, components and routines between a destroy request and the flush
 * that carries it out in the next frame. Markers write their hooks to a shared call list, Ticker
 * runs routines that touch its own memory, and Stubborn makes further requests from inside
 * teardown hooks. The tests queue destruction, disturb the scene before or during the flush, then
 * check which objects survive, which hooks ran and what was logged. Work asked of something on its
 * way out is refused with a warning, and pending state follows the object's parents until the
 * flush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// Points at the current fixture's call list, and is null outside a test so that late hooks have
// nowhere stale to write.
std::vector<std::string>* gCalls = nullptr;

void record(const std::string& what) {
    if (gCalls != nullptr) {
        gCalls->push_back(what);
    }
}

class Marker final : public Behaviour {
public:
    // The label prefixes each recorded hook, which tells several markers on one object apart.
    explicit Marker(std::string label = "marker") : label_(std::move(label)) {}
    void onCreated() override { record(label_ + ":created"); }
    void onStart() override { record(label_ + ":start"); }
    void onDestroyed() override { record(label_ + ":destroyed"); }

private:
    std::string label_;
};

// Touches its own members every frame, so a routine that outlives it reads freed memory.
class Ticker final : public Behaviour {
public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    // Stopping the awaited routine resumes this one, so its startRoutine call can happen in the
    // middle of the owner's teardown.
    Routine AfterThatTickAnother(RoutineHandle awaited) {
        co_await awaited;
        startRoutine(Tick());
    }
};

// Asks for more work while it is being torn down.
class Stubborn final : public Behaviour {
public:
    // The fields below choose what the teardown hooks attempt. With their defaults the hooks do
    // nothing, so each test turns on just the requests it needs.
    bool tickOnDestroyed = false;
    int componentsOnHidden = 0;
    int componentsOnDestroyed = 0;
    GameObject* moveOutOnDestroyed = nullptr;
    GameObject* moveInOnDestroyed = nullptr;
    GameObject* destroyOnDestroyed = nullptr;

    void onHidden() override { addMarkers(componentsOnHidden, "late on hidden"); }
    void onDestroyed() override {
        addMarkers(componentsOnDestroyed, "late on destroyed");
        if (tickOnDestroyed) {
            // Needs a Ticker on the same object that can still be found during onDestroyed; the
            // pointer is dereferenced without a check.
            auto& ticker = *gameObject().getComponent<Ticker>();
            ticker.startRoutine(ticker.Tick());
        }
        if (moveOutOnDestroyed != nullptr) {
            moveOutOnDestroyed->transform().setParent(nullptr);
        }
        if (moveInOnDestroyed != nullptr) {
            moveInOnDestroyed->transform().setParent(&transform());
        }
        if (destroyOnDestroyed != nullptr) {
            scene().destroy(*destroyOnDestroyed);
        }
    }

private:
    void addMarkers(int n, const std::string& label) {
        for (int i = 0; i < n; ++i) {
            gameObject().addComponent<Marker>(label);
        }
    }
};

class TeardownTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }

    // Matches a substring anywhere in the lines captured so far, so a loop that reuses the driver
    // has to clear the log between cases.
    bool logged(const std::string& part) const {
        for (const testing::LogLine& line : driver.logs()) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> calls;
    testing::Driver driver;
    Scene& scene = driver.scene();
};

TEST_F(TeardownTest, AnObjectPendingDestructionTakesNoComponentsAndStartsNoRoutines) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = parent.addChild("Child");
    auto& ticker = child.addComponent<Ticker>();
    // Only marks the subtree as pending. The objects exist until the next frame, which is why
    // child and ticker can still be used below.
    scene.destroy(parent);

    // A refused addComponent still returns a usable reference, so chained calls such as setEnabled
    // work although nothing is attached to the object.
    child.addComponent<Marker>().setEnabled(true);
    EXPECT_TRUE(logged("Parent/Child")) << "the warning names the object";
    EXPECT_EQ(child.getComponent<Marker>(), nullptr);
    const RoutineHandle handle = ticker.startRoutine(ticker.Tick());
    EXPECT_FALSE(handle.isRunning());
    // An accepted start would have run the first step at once and left ticks at 1.
    EXPECT_EQ(ticker.ticks, 0);

    // A child made under it now is pending as well.
    EXPECT_TRUE(parent.addChild("Late").isDestroyPending());

    driver.frames(1);
    EXPECT_TRUE(calls.empty()) << "the refused component never ran a hook";
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(TeardownTest, RoutinesAskedForDuringTeardownDoNotOutliveTheirOwner) {
    struct Case {
        const char* name;
        bool fromOnDestroyed;
    };
    // Both cases try to start a Ticker routine while its owner is going: one directly from a hook,
    // the other through a waiter that the teardown itself wakes.
    for (const Case c : {Case{"started in onDestroyed", true}, Case{"started by a woken waiter", false}}) {
        GameObject& o = scene.createObject("Doomed");
        auto& ticker = o.addComponent<Ticker>();
        if (c.fromOnDestroyed) {
            o.addComponent<Stubborn>().tickOnDestroyed = true;
        } else {
            // The waiter resumes when the teardown stops the routine it waits for.
            const RoutineHandle first = ticker.startRoutine(ticker.Tick());
            // Runs up to its co_await on the first routine, and makes its own start request only
            // once that routine is stopped.
            ticker.startRoutine(ticker.AfterThatTickAnother(first));
        }
        scene.destroy(o);
        driver.frames(1);
        EXPECT_EQ(scene.scheduler().runningCount(), 0u) << c.name;
        driver.frames(2);  // under ASan, a survivor reads freed memory here
        EXPECT_TRUE(logged("Doomed is being destroyed")) << c.name;
        // Without this the second case could pass on the warning left by the first.
        driver.clearLogs();
    }
}

TEST_F(TeardownTest, HooksThatAddComponentsDuringTeardownAreRefused) {
    GameObject& o = scene.createObject("Busy");
    auto& stubborn = o.addComponent<Stubborn>();
    stubborn.componentsOnHidden = 20;  // enough to move the component list in memory
    stubborn.componentsOnDestroyed = 20;
    calls.clear();
    scene.destroy(o);
    driver.frames(1);
    // Forty additions are attempted, twenty from each hook. An empty list shows that none of those
    // markers reached even onCreated.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logged("Busy is being destroyed"));
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(TeardownTest, ADestroyAskedInTheFlushForAnObjectGoingAnywayIsSafe) {
    GameObject& first = scene.createObject("First");
    GameObject& second = scene.createObject("Second");
    GameObject& child = second.addChild("Child");
    // First's hook asks for the child while Second, queued later, is still waiting for its turn to
    // take the child along.
    first.addComponent<Stubborn>().destroyOnDestroyed = &child;  // goes with Second before its turn
    scene.destroy(first);
    scene.destroy(second);
    driver.frames(1);  // under ASan, a queued pointer to the child would be read after it went
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(TeardownTest, PendingFollowsTheAncestryAtTheFlush) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& movedOut = parent.addChild("MovedOut");
    movedOut.addComponent<Marker>("out");
    GameObject& stays = parent.addChild("Stays");
    GameObject& movedIn = scene.createObject("MovedIn");
    movedIn.addComponent<Marker>("in");
    GameObject& asked = parent.addChild("Asked");
    auto& unwanted = movedOut.addComponent<Marker>("unwanted");
    // Refs turn false when their object is destroyed, so they can be tested after the flush, when
    // plain references to the dead objects must not be used.
    const Ref<GameObject> outRef = movedOut;
    const Ref<GameObject> staysRef = stays;
    const Ref<GameObject> inRef = movedIn;
    const Ref<GameObject> askedRef = asked;
    // Lets the created and start hooks run first, so that after the clear the list holds nothing
    // but teardown calls.
    driver.frames(1);
    calls.clear();

    scene.destroy(parent);
    scene.destroy(asked);
    scene.destroy(unwanted);  // asked for on its own: it goes even if its object stays
    // These moves happen after the destroy requests but before the flush. Leaving the doomed
    // parent lifts the pending state, joining it brings the state on, and an object requested by
    // itself stays pending wherever it goes.
    movedOut.transform().setParent(nullptr);
    movedIn.transform().setParent(&parent.transform());
    asked.transform().setParent(nullptr);
    EXPECT_FALSE(movedOut.isDestroyPending());
    EXPECT_TRUE(movedIn.isDestroyPending());
    EXPECT_TRUE(asked.isDestroyPending()) << "destroyed for itself, not for its parent";
    driver.frames(1);
    EXPECT_TRUE(outRef);
    EXPECT_FALSE(staysRef);
    EXPECT_FALSE(inRef);
    EXPECT_FALSE(askedRef);
    // "out:destroyed" is absent because MovedOut survives; of its two markers only the one
    // requested separately goes. "in" goes with the parent it joined.
    EXPECT_EQ(calls, (std::vector<std::string>{"unwanted:destroyed", "in:destroyed"}));
    EXPECT_EQ(movedOut.getComponents<Marker>().size(), 1u) << "its other marker stays";

    // The survivor is an ordinary object again: found, and destroyed when asked.
    EXPECT_EQ(scene.find("MovedOut"), &movedOut);
    scene.destroy(movedOut);
    driver.frames(1);
    EXPECT_FALSE(outRef);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(TeardownTest, ReparentingDuringTheFlushIsRefused) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = parent.addChild("Child");
    GameObject& bystander = scene.createObject("Bystander");
    auto& stubborn = parent.addComponent<Stubborn>();
    // Both moves are tried from the parent's onDestroyed, when the flush is already under way: one
    // takes a doomed child out, the other puts a healthy object in.
    stubborn.moveOutOnDestroyed = &child;
    stubborn.moveInOnDestroyed = &bystander;
    const Ref<GameObject> childRef = child;
    scene.destroy(parent);
    driver.frames(1);
    EXPECT_FALSE(childRef) << "a child already going cannot be taken out";
    // Bystander is the sole root left: the child did not escape to the top level, and the refused
    // move did not drop Bystander from the list.
    EXPECT_EQ(scene.roots(), std::vector<GameObject*>{&bystander});
    EXPECT_EQ(bystander.transform().parent(), nullptr) << "nothing can join an object that is going";
    EXPECT_TRUE(logged("setParent"));
    // A further frame shows that the refused moves left nothing queued against Bystander.
    driver.frames(1);
    EXPECT_EQ(scene.find("Bystander"), &bystander);
}

}  // namespace
}  // namespace engine
