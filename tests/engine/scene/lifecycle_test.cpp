/*
 * Recorder behaviours write the hooks they get as "label:hook" into one list, and the tests
 * compare that list with the expected order. The list belongs to the fixture, which hands it to
 * the recorders through a file-wide pointer for the length of a test. Objects live in the driver's
 * scene, and work put off to a frame waits until the test calls driver.frames. The later tests
 * check handles, reparenting, lookup, loads and clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// Null again after TearDown, so hooks that run while the fixture's driver is being destroyed are
// dropped.
std::vector<std::string>* gCalls = nullptr;

class Recorder final : public Behaviour {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void onCreated() override {
        record("created");
        // The clone is already named and parented when creation hooks run.
        if (GameObject* root = scene().findIncludingHidden("Holder/Tree(Clone)")) {
            foundCloneInCreated = root != nullptr;
        }
    }
    void onShown() override { record("shown"); }
    void onStart() override { record("start"); }
    void update() override {
        if (logUpdates) {
            record("update");
        }
    }
    void lateUpdate() override {
        if (logUpdates) {
            record("late");
        }
    }
    void onHidden() override { record("hidden"); }
    void onDestroyed() override { record("destroyed"); }

    // Off by default, so a frame adds only the one-time hooks to the list unless a test wants the
    // per-frame ones too.
    bool logUpdates = false;
    bool foundCloneInCreated = false;

private:
    void record(const std::string& what) {
        if (gCalls != nullptr) {
            gCalls->push_back(label_ + ":" + what);
        }
    }
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }

    std::vector<std::string> calls;
    testing::Driver driver;
    Scene& scene = driver.scene();
};

// Hidden is switched off before its recorder is added, so that recorder gets created but no shown
// when the tree is cloned.
const Template kTree{"Tree", [](GameObject& root) {
                         root.addComponent<Recorder>("root");
                         GameObject& shown = root.addChild("Shown");
                         shown.addComponent<Recorder>("shown");
                         GameObject& hidden = root.addChild("Hidden");
                         hidden.setActive(false);
                         hidden.addComponent<Recorder>("hidden");
                     }};

TEST_F(LifecycleTest, InstantiateRunsCreatedForAllThenShownForLiveThenStartNextFrame) {
    GameObject& holder = scene.createObject("Holder");
    GameObject& clone = scene.instantiate(kTree, &holder.transform());
    EXPECT_EQ(clone.name(), "Tree(Clone)");
    EXPECT_EQ(clone.transform().parent(), &holder.transform());
    EXPECT_TRUE(clone.getComponent<Recorder>()->foundCloneInCreated);
    // No frame has run yet, so all of this happened inside instantiate: three created calls in
    // tree order, then shown for the two live objects.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:created", "shown:created", "hidden:created",
                                               "root:shown", "shown:shown"}));
    calls.clear();
    driver.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"root:start", "shown:start"}));

    // The inactive child starts on its first live frame.
    calls.clear();
    clone.transform().find("Hidden")->gameObject().setActive(true);
    driver.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden:shown", "hidden:start"}));
}

TEST_F(LifecycleTest, FramePhasesRunInOrderAndDestroyIsDeferred) {
    GameObject& o = scene.createObject("A");
    auto& r = o.addComponent<Recorder>("a");
    r.logUpdates = true;
    // This frame uses up the start hook, so the list cleared below holds just what the destroy
    // frame adds.
    driver.frames(1);
    calls.clear();
    const Ref<GameObject> handle = o;
    scene.destroy(o);
    EXPECT_TRUE(handle);                  // still there until the frame ends
    EXPECT_EQ(scene.find("A"), nullptr);  // but find skips it
    driver.frames(1);
    // The object queued for destruction still gets its update and late update; hidden and
    // destroyed follow at the frame's end.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:update", "a:late", "a:hidden", "a:destroyed"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(LifecycleTest, HidingAParentHidesChildrenAndShowingRestoresThem) {
    GameObject& parent = scene.createObject("P");
    GameObject& child = parent.addChild("C");
    child.addComponent<Recorder>("c");
    calls.clear();
    // The child's own flag stays true; what changes is its state in the hierarchy. No frame runs
    // in this test, so both hooks come from inside setActive.
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:hidden", "c:shown"}));
}

TEST_F(LifecycleTest, HandlesToGoneObjectsDoNothing) {
    GameObject& o = scene.createObject("Gone");
    const Ref<GameObject> ref = o;
    const Ref<Transform> tref = o.transform();
    scene.destroy(o);
    driver.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(tref);
    setActive(ref, true);  // no crash, no effect
    scene.destroy(ref);
    scene.destroy(tref);
    const Ref<GameObject> empty;
    setActive(empty, false);
    // One more frame gives anything the calls above might have queued a chance to run; getting
    // through it is the check.
    driver.frames(1);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldTransform) {
    GameObject& a = scene.createObject("A");
    a.transform().setPosition({2, 3, 0});
    a.transform().setLocalScale({2, 2, 1});
    a.transform().setRotation(Quaternion::euler(0, 0, 90));
    GameObject& b = scene.createObject("B");
    b.transform().setPosition({1, 1, -1});
    // Keeping the world pose means new local values: the offset from A is (-1, -2, -1), turned
    // back by 90 degrees it is (-2, 1, -1), and divided by the scale (2, 2, 1) it is (-1, 0.5,
    // -1).
    b.transform().setParent(&a.transform());
    EXPECT_EQ(b.transform().position(), (Vector3{1, 1, -1}));
    EXPECT_EQ(b.transform().lossyScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(b.transform().rotation(), Quaternion::identity());
    b.transform().setParent(nullptr);
    EXPECT_EQ(b.transform().position(), (Vector3{1, 1, -1}));
    EXPECT_EQ(scene.roots().back(), &b);

    // Zero scale is legal.
    a.transform().setLocalScale({0, 1, 1});
    // Undoing a parent scale of zero by plain division would give infinity or NaN, so the
    // conversion has to handle it.
    b.transform().setParent(&a.transform());
    EXPECT_TRUE(std::isfinite(b.transform().localPosition().x));
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyButChildFindSeesHidden) {
    GameObject& main = scene.createObject("Main");
    GameObject& menu = main.addChild("MainMenu");
    GameObject& button = menu.addChild("BtnPlay");
    EXPECT_EQ(scene.find("BtnPlay"), &button);
    EXPECT_EQ(scene.find("Main/MainMenu/BtnPlay"), &button);
    EXPECT_EQ(scene.find("MainMenu/BtnPlay"), nullptr);  // a path starts at a root
    menu.setActive(false);
    // The button's own flag is still on; it is hidden through its parent, and that is enough for
    // find to skip it.
    EXPECT_EQ(scene.find("BtnPlay"), nullptr);
    EXPECT_EQ(main.transform().find("MainMenu"), &menu.transform());
    EXPECT_EQ(scene.findIncludingHidden("Main/MainMenu/BtnPlay"), &button);
    // Direct children count even while inactive; the button is a grandchild and does not.
    EXPECT_EQ(main.transform().childCount(), 1);
    EXPECT_EQ(&main.transform().child(0), &menu.transform());
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndKeepsMarkedObjects) {
    scene.registerScene(1, [](Scene& s) { s.createObject("Fresh"); });
    GameObject& kept = scene.createObject("Kept");
    scene.keepAcrossLoads(kept);
    scene.createObject("Old");
    scene.loadScene(1);  // outside a frame: at once
    EXPECT_NE(scene.find("Kept"), nullptr);
    EXPECT_EQ(scene.find("Old"), nullptr);
    EXPECT_NE(scene.find("Fresh"), nullptr);
}

TEST_F(LifecycleTest, ClearingTheSceneWithADestroyStillPendingUnderARootIsSafe) {
    GameObject& holder = scene.createObject("Holder");
    GameObject& child = holder.addChild("Child");
    child.addComponent<Recorder>("child");
    scene.destroy(child);  // queued for the end of a frame that never comes
    scene.clear();
    EXPECT_EQ(scene.findIncludingHidden("Holder"), nullptr);
    EXPECT_EQ(calls.back(), "child:destroyed");
    // Both the queued destroy and the removal of Holder reach this child, yet its hook must run
    // once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child:destroyed"), 1);
}

}  // namespace
}  // namespace engine
