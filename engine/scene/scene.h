#pragma once
// The scene: every object, the frame loop and the services the objects use.
//
// One frame, in this order (runFrame):
//   1. reports handed over from other threads (the plugin's, pause and resume), in order of
//      arrival (engine/platform/handover.h)
//   2. start hooks that are due (behaviours live for the first time)
//   3. trigger contacts (enter, stay, exit)
//   4. pointer events (down, drag, up)
//   5. update of every live behaviour, in creation order
//   6. routines whose wait is over, in start order
//   7. late update of every live behaviour
//   8. the GUI pass: onGui of every live GUI behaviour (engine/gui/gui.h)
//   9. deferred destroys, then a pending scene load
// The caller then draws the frame (presentation is not part of the scene). The order is
// pinned by tests/engine/scene/frame_order_test.cpp: a new phase goes into both.
//
// Loops that call game code walk a snapshot: objects or behaviours added during a phase take
// part from the next frame. Destroys are queued and flushed in phase 9, because handlers
// earlier in the frame may still look the object up. Find skips objects pending destruction.
// Reports come first so that what they change is seen by the whole frame; one that loads a
// scene has it loaded at that frame's end, like any other load inside a frame.
//
// Errors: an exception that escapes a hook, an event handler or a routine is caught where the
// engine called it (engine/scene/hooks.h, engine/scene/routine.h), logged as an error with the
// owner's path, and that hook or routine ends there; the frame goes on. A scene build that
// throws keeps what it built; a template build that throws leaves no tree and rethrows to the
// caller of instantiate. runFrame leaves the frame on any exit, even an exception from below
// the game (a sound output, say).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"

namespace engine {

class Physics2D;
class Pointer;
class Audio;
class Settings;
class SpriteCatalog;
class Camera;
class Platform;
class Gui;
struct DrawList;

class Scene {
public:
    using SceneBuild = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of this process (the one made last and not yet gone), for the game's static
    // classes that stand outside any object (settings, services). nullptr when there is none.
    static Scene* current();

    // --- time, randomness, screen
    const Clock& clock() const { return clock_; }
    float deltaTime() const { return clock_.deltaTime(); }
    double time() const { return clock_.time(); }
    std::int64_t frame() const { return clock_.frame(); }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // --- services
    Physics2D& physics() { return *physics_; }
    Pointer& pointer() { return *pointer_; }
    Audio& audio() { return *audio_; }
    Settings& settings() { return *settings_; }
    SpriteCatalog& sprites() { return *sprites_; }
    const SpriteCatalog& sprites() const { return *sprites_; }
    Scheduler& scheduler() { return scheduler_; }
    // The handover queue, the bridge, the plugin and the OS services (engine/platform/platform.h).
    Platform& platform() { return *platform_; }
    TemplateRegistry& templates() { return templates_; }
    // The immediate-mode GUI of the test panels (engine/gui/gui.h), and what its last pass drew.
    Gui& gui() { return *gui_; }
    const DrawList& guiDrawList() const;
    // The first enabled camera on an active object; nullptr when there is none.
    Camera* mainCamera() const;

    // --- scenes by index
    // `serves`: the screen shapes the scene's layout serves; while it is loaded, a display of
    // another shape shows it with bars (engine/scene/screen.h). By default it follows the display.
    void registerScene(int index, SceneBuild build, AspectRange serves = {});
    bool hasScene(int index) const { return sceneBuilds_.contains(index); }
    // Inside a frame the load happens at the frame's end; outside a frame, at once.
    void loadScene(int index);
    int sceneIndex() const { return sceneIndex_; }

    // --- objects
    // A new empty object, live at once, as the last child of `parent` (or a root).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A copy of the template named "<name>(Clone)", under `parent`, placed where the template
    // places its root (relative to the parent).
    GameObject& instantiate(const Template& t, Transform* parent = nullptr);
    // The same, with the root put at a world position and with no rotation.
    GameObject& instantiate(const Template& t, Vector3 worldPosition, Transform* parent);
    // Builds a tree the way a template does (no hooks until `build` returns), without renaming.
    GameObject& build(std::string name, const std::function<void(GameObject&)>& build,
                      Transform* parent = nullptr);

    // Deferred to the end of the frame; descendants go too. Empty or dead handles: nothing.
    void destroy(GameObject& object);
    void destroy(const Ref<GameObject>& object);
    void destroy(const Ref<Transform>& object);
    void destroy(Component& component);
    void keepAcrossLoads(GameObject& object);

    // The first active object of that name (or "Root/Child" path), depth first over the roots
    // in order; nullptr when there is none.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Like find, but reaching hidden objects too (tests and tools).
    GameObject* findIncludingHidden(std::string_view nameOrPath) const;

    // Components of a type on objects active in the hierarchy, in tree order.
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* root : roots_) {
            for (T* t : root->getComponentsInChildren<T>(false)) {
                if (!t->gameObject().isDestroyPending()) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // --- the frame
    void runFrame(double deltaTime);
    bool isInFrame() const { return inFrame_; }

    // The application was paused (minimised) or resumed; from any thread. Every live behaviour
    // hears it (onApplicationPause) in the first phase of the next frame.
    void reportApplicationPause(bool isPaused);

    // Destroys everything, kept objects included, drops the reports not yet handed over, and
    // resets time (tests).
    void clear();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    friend class Camera;  // registers itself

    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);

    // Lifecycle bookkeeping.
    void attached(Component& component);
    void refused(Component& component);
    // Pending destruction follows the tree: recomputed for a subtree that moved or was destroyed.
    void refreshPending(GameObject& root);
    void refreshActivity(GameObject& root);
    void refreshComponent(Component& component);
    void beginBuild();
    void endBuild();
    void becameRoot(GameObject& object);
    void leftRoots(GameObject& object);

    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void tellApplicationPause(bool isPaused);
    void flushDestroys();
    void destroyNow(GameObject& object);
    void loadSceneNow(int index);

    Clock clock_;
    Random random_;
    Screen screen_;
    Scheduler scheduler_{clock_};
    TemplateRegistry templates_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SpriteCatalog> sprites_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Gui> gui_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;      // creation order; removed in the destroy flush
    std::vector<Behaviour*> pendingStarts_;   // went live, never started
    std::vector<Behaviour*> startsDue_;       // the ones being started this frame
    std::vector<Component*> pendingCreated_;  // added while building
    std::vector<Camera*> cameras_;
    // Handles, not pointers: a queued object or component may go with another one first.
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct SceneEntry {
        SceneBuild build;
        AspectRange serves;
    };
    std::map<int, SceneEntry> sceneBuilds_;
    int sceneIndex_ = -1;
    int pendingSceneLoad_ = -1;
    std::uint64_t nextComponentIndex_ = 1;
    int buildDepth_ = 0;
    bool inFrame_ = false;
};

}  // namespace engine
