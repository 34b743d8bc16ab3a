#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "engine/scene/hooks.h"
#include "engine/storage/settings.h"

namespace engine {

namespace {
Scene* gCurrent = nullptr;
}

Scene* Scene::current() {
    return gCurrent;
}

Scene::Scene()
    : physics_(std::make_unique<Physics2D>()),
      pointer_(std::make_unique<Pointer>(*this)),
      audio_(std::make_unique<Audio>(*this)),
      settings_(std::make_unique<Settings>()),
      sprites_(std::make_unique<SpriteCatalog>()),
      platform_(std::make_unique<Platform>()),
      gui_(std::make_unique<Gui>(*this)) {
    gCurrent = this;
}

Scene::~Scene() {
    // The plugin's threads first: no report may arrive while the objects go.
    platform_->shutdown();
    clear();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

// --- scenes by index

void Scene::registerScene(int index, SceneBuild build, AspectRange serves) {
    sceneBuilds_[index] = {std::move(build), serves};
}

void Scene::loadScene(int index) {
    if (inFrame_) {
        pendingSceneLoad_ = index;
    } else {
        loadSceneNow(index);
    }
}

void Scene::loadSceneNow(int index) {
    const auto it = sceneBuilds_.find(index);
    if (it == sceneBuilds_.end()) {
        log::error("no scene with index " + std::to_string(index));
        return;
    }
    const std::vector<GameObject*> oldRoots = roots_;
    for (GameObject* root : oldRoots) {
        if (!root->keptAcrossLoads_ && !root->dying()) {
            destroyNow(*root);
        }
    }
    flushDestroys();
    sceneIndex_ = index;
    // Before the build: what the scene lays out at creation sees its own screen.
    screen_.setAspectRange(it->second.serves);
    beginBuild();
    try {
        it->second.build(*this);
    } catch (...) {
        // What was built stays: the scene is the game's, half a scene is still its own.
        log::error("scene " + std::to_string(index) +
                   ": the build threw: " + describeException(std::current_exception()));
    }
    endBuild();
}

// --- objects

GameObject& Scene::createObject(std::string name, Transform* parent) {
    const bool parentDying = parent != nullptr && parent->gameObject().dying_;
    if (parentDying) {
        parent = nullptr;  // a child made under an object being deleted goes with it
    }
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent != nullptr) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
        object.destroyPending_ = parent->gameObject().destroyPending_;
    } else {
        roots_.push_back(&object);
    }
    if (parentDying) {
        destroy(object);
    }
    return object;
}

GameObject& Scene::instantiate(const Template& t, Transform* parent) {
    return build(
        t.name(),
        [&t](GameObject& root) {
            t.build(root);
            root.setName(t.name() + "(Clone)");
        },
        parent);
}

GameObject& Scene::instantiate(const Template& t, Vector3 worldPosition, Transform* parent) {
    return build(
        t.name(),
        [&t, worldPosition](GameObject& root) {
            t.build(root);
            root.setName(t.name() + "(Clone)");
            root.transform().setPosition(worldPosition);
            root.transform().setRotation(Quaternion::identity());
        },
        parent);
}

GameObject& Scene::build(std::string name, const std::function<void(GameObject&)>& buildTree,
                         Transform* parent) {
    beginBuild();
    GameObject& root = createObject(std::move(name), parent);
    try {
        buildTree(root);
    } catch (...) {
        // No half tree: it goes at the frame's end without running a hook; the caller hears of it.
        std::erase_if(pendingCreated_, [&root](const Component* c) {
            return c->owner_->transform_.isChildOf(root.transform_);
        });
        destroy(root);
        endBuild();
        throw;
    }
    endBuild();
    return root;
}

void Scene::beginBuild() {
    ++buildDepth_;
}

void Scene::endBuild() {
    if (--buildDepth_ > 0) {
        return;
    }
    // Every creation hook of the build first, then the shown hooks: a behaviour may rely on
    // its siblings having been created when it is shown.
    const std::vector<Component*> created = std::move(pendingCreated_);
    pendingCreated_.clear();
    std::vector<Ref<Component>> alive;
    alive.reserve(created.size());
    for (Component* c : created) {
        alive.emplace_back(c);
    }
    for (const Ref<Component>& ref : alive) {
        if (Component* c = ref.get(); c != nullptr && !c->created_) {
            c->created_ = true;
            callHook(*c, "onCreated", [c] { c->onCreated(); });
        }
    }
    for (const Ref<Component>& ref : alive) {
        if (Component* c = ref.get()) {
            refreshComponent(*c);
        }
    }
}

void Scene::refused(Component& c) {
    // Never attached, never created: it only waits to be deleted.
    c.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&c);
}

void Scene::attached(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        behaviours_.push_back(b);
    }
    if (buildDepth_ > 0) {
        pendingCreated_.push_back(&c);
        return;
    }
    c.created_ = true;
    callHook(c, "onCreated", [&c] { c.onCreated(); });
    refreshComponent(c);
}

void Scene::refreshComponent(Component& c) {
    if (!c.created_ || c.dying_) {
        return;
    }
    const bool live = c.isLive();
    if (live == c.wasLive_) {
        return;
    }
    c.wasLive_ = live;
    if (live) {
        // A behaviour that has never started is due to start once it is live.
        if (auto* b = dynamic_cast<Behaviour*>(&c); b != nullptr && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStarts_.push_back(b);
        }
        callHook(c, "onShown", [&c] { c.onShown(); });
    } else {
        callHook(c, "onHidden", [&c] { c.onHidden(); });
    }
}

void Scene::refreshActivity(GameObject& root) {
    // Recompute the effective state of the subtree first, then run the hooks: a hook that
    // changes activity again re-enters here and finds consistent flags.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const Transform* p = o->transform_.parent_;
        const bool parentActive = p == nullptr || p->gameObject().activeInHierarchy_;
        const bool active = parentActive && o->activeSelf_;
        if (active == o->activeInHierarchy_ && o != &root) {
            continue;  // nothing below changes either
        }
        o->activeInHierarchy_ = active;
        subtree.push_back(o);
        const auto& children = o->transform_.children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    std::vector<Ref<Component>> components;
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            components.emplace_back(c.get());
        }
    }
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (c == nullptr) {
            continue;
        }
        refreshComponent(*c);
        if (!c->owner_->activeInHierarchy_) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                scheduler_.stopOwnedBy(*b);
            }
        }
    }
}

void Scene::becameRoot(GameObject& object) {
    roots_.push_back(&object);
}

void Scene::leftRoots(GameObject& object) {
    std::erase(roots_, &object);
}

void Scene::destroy(GameObject& object) {
    if (object.destroyRequested_ || object.dying_) {
        return;
    }
    object.destroyRequested_ = true;
    refreshPending(object);
    destroyQueue_.emplace_back(&object);
}

void Scene::refreshPending(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const Transform* p = o->transform_.parent_;
        o->destroyPending_ = o->destroyRequested_ || (p != nullptr && p->gameObject().destroyPending_);
        for (Transform* c : o->transform_.children_) {
            stack.push_back(&c->gameObject());
        }
    }
}

void Scene::destroy(const Ref<GameObject>& object) {
    if (GameObject* o = object.get()) {
        destroy(*o);
    }
}

void Scene::destroy(const Ref<Transform>& object) {
    if (Transform* t = object.get()) {
        destroy(t->gameObject());
    }
}

void Scene::destroy(Component& component) {
    // Queued even on an object pending destruction: the object may yet be moved out of the
    // subtree that goes. When it goes first, the queued handle is simply empty.
    if (component.destroyPending_ || component.owner_->dying_) {
        return;
    }
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->transform_.parent_ != nullptr) {
        root = &root->transform_.parent_->gameObject();
    }
    root->keptAcrossLoads_ = true;
}

void Scene::flushDestroys() {
    // Hooks run here may destroy more; loop until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        const std::vector<Ref<Component>> components = std::exchange(componentDestroyQueue_, {});
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (c == nullptr || c->owner_->dying()) {
                continue;
            }
            GameObject& owner = *c->owner_;
            if (c->wasLive_) {
                c->wasLive_ = false;
                callHook(*c, "onHidden", [c] { c->onHidden(); });
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                scheduler_.stopOwnedBy(*b);
            }
            if (c->created_) {
                callHook(*c, "onDestroyed", [c] { c->onDestroyed(); });
            }
            if (c->attached_) {
                c->onDetached();
                if (dynamic_cast<Behaviour*>(c) != nullptr) {
                    --owner.behaviourCount_;
                }
            }
            c->dying_ = true;
            std::erase(behaviours_, c);
            std::erase(pendingStarts_, c);
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }

        const std::vector<Ref<GameObject>> objects = std::exchange(destroyQueue_, {});
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.get(); o != nullptr && !o->dying()) {
                destroyNow(*o);
            }
        }
    }
}

void Scene::destroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        o->dying_ = true;
        subtree.push_back(o);
        const auto& children = o->transform_.children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    // Hidden hooks and routine stops, then destroyed hooks, then the subsystems let go. The
    // hooks walk a snapshot: a hook may still add a component (refused, but kept until the
    // object goes), which would move the objects' own lists.
    std::vector<Component*> components;
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            components.push_back(c.get());
        }
    }
    for (Component* c : components) {
        if (c->wasLive_) {
            c->wasLive_ = false;
            callHook(*c, "onHidden", [c] { c->onHidden(); });
        }
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            scheduler_.stopOwnedBy(*b);
        }
    }
    for (Component* c : components) {
        if (c->created_) {
            callHook(*c, "onDestroyed", [c] { c->onDestroyed(); });
        }
    }
    for (Component* c : components) {
        if (c->attached_) {
            c->onDetached();
        }
        c->dying_ = true;
    }
    std::erase_if(behaviours_, [](Behaviour* b) { return b->dying_; });
    std::erase_if(pendingStarts_, [](Behaviour* b) { return b->dying_; });
    root.transform_.detachFromParent();
    std::erase_if(objects_, [](const auto& o) { return o->dying_; });
}

namespace {

bool matchesPath(const GameObject& o, std::string_view path) {
    // "A/B/C": o is C, its parent B, its grandparent A (a root).
    const GameObject* cur = &o;
    while (true) {
        const auto slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (cur == nullptr || cur->name() != last) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return cur->transform().parent() == nullptr;
        }
        path = path.substr(0, slash);
        const Transform* p = cur->transform().parent();
        cur = p != nullptr ? &p->gameObject() : nullptr;
    }
}

template <class Pred>
GameObject* findFirst(const std::vector<GameObject*>& roots, bool includeHidden, Pred pred) {
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->isDestroyPending() || (!includeHidden && !o->activeInHierarchy())) {
            continue;
        }
        if (pred(*o)) {
            return o;
        }
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    return nullptr;
}

GameObject* findByNameOrPath(const std::vector<GameObject*>& roots, std::string_view nameOrPath,
                             bool includeHidden) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        const std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        return findFirst(roots, includeHidden, [path](const GameObject& o) { return matchesPath(o, path); });
    }
    return findFirst(roots, includeHidden,
                     [nameOrPath](const GameObject& o) { return o.name() == nameOrPath; });
}

}  // namespace

GameObject* Scene::find(std::string_view nameOrPath) const {
    return findByNameOrPath(roots_, nameOrPath, false);
}

GameObject* Scene::findIncludingHidden(std::string_view nameOrPath) const {
    return findByNameOrPath(roots_, nameOrPath, true);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    return findFirst(roots_, false, [tag](const GameObject& o) { return o.compareTag(tag); });
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    findFirst(roots_, false, [&](GameObject& o) {
        if (o.compareTag(tag)) {
            out.push_back(&o);
        }
        return false;
    });
    return out;
}

Camera* Scene::mainCamera() const {
    for (Camera* c : cameras_) {
        if (c->isLive() && !c->gameObject().isDestroyPending()) {
            return c;
        }
    }
    return nullptr;
}

void Scene::addCamera(Camera& camera) {
    cameras_.push_back(&camera);
}

void Scene::removeCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

// --- the frame

void Scene::runStarts() {
    // Only behaviours that went live since the last frame are queued, so this is usually empty.
    // Destroys wait for the frame's end, so the queued pointers stay valid throughout.
    startsDue_.swap(pendingStarts_);
    for (Behaviour* b : startsDue_) {
        b->startQueued_ = false;
    }
    for (Behaviour* b : startsDue_) {
        // One hidden again before its frame came is queued anew when it is shown.
        if (!b->started_ && b->isLive()) {
            b->started_ = true;
            callHook(*b, "onStart", [b] { b->onStart(); });
        }
    }
    startsDue_.clear();
}

void Scene::runUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isLive()) {
            callHook(*b, "update", [b] { b->update(); });
        }
    }
}

void Scene::runLateUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isLive()) {
            callHook(*b, "lateUpdate", [b] { b->lateUpdate(); });
        }
    }
}

void Scene::runFrame(double deltaTime) {
    clock_.beginFrame(deltaTime);
    // Game code cannot throw out of a phase (hooks and routines are guarded), but whatever
    // leaves the frame early must not leave the scene in it: loads would wait for good.
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
        InFrame(const InFrame&) = delete;
        InFrame& operator=(const InFrame&) = delete;
    } inFrame{inFrame_};
    {  // 1. reports handed over from other threads
        platform_->handover().drain();
    }
    {  // 2. start hooks that are due
        runStarts();
    }
    {  // 3. trigger contacts
        physics_->updateContacts();
    }
    {  // 4. pointer events
        pointer_->dispatch();
    }
    {  // 5. updates
        runUpdates();
    }
    {  // 6. routines
        scheduler_.resumeDue();
    }
    {  // 7. late updates
        runLateUpdates();
    }
    {  // 8. the GUI pass
        gui_->runPass();
    }
    {  // 9. deferred destroys, then a pending scene load
        flushDestroys();
        audio_->endFrame();
        if (pendingSceneLoad_ >= 0) {
            const int index = std::exchange(pendingSceneLoad_, -1);
            loadSceneNow(index);
        }
    }
}

const DrawList& Scene::guiDrawList() const {
    return gui_->drawList();
}

void Scene::reportApplicationPause(bool isPaused) {
    platform_->handover().post([this, isPaused] { tellApplicationPause(isPaused); });
}

void Scene::tellApplicationPause(bool isPaused) {
    // A snapshot of handles: a handler may destroy or add behaviours.
    std::vector<Ref<Behaviour>> told(behaviours_.begin(), behaviours_.end());
    for (const Ref<Behaviour>& ref : told) {
        Behaviour* b = ref.get();
        if (b != nullptr && b->isLive() && !b->gameObject().isDestroyPending()) {
            callHook(*b, "onApplicationPause", [b, isPaused] { b->onApplicationPause(isPaused); });
        }
    }
}

void Scene::clear() {
    platform_->handover().clear();
    const std::vector<GameObject*> oldRoots = roots_;
    for (GameObject* root : oldRoots) {
        if (!root->dying()) {
            destroyNow(*root);
        }
    }
    flushDestroys();
    scheduler_.stopAll();
    pointer_->reset();
    clock_.reset();
    sceneIndex_ = -1;
    pendingSceneLoad_ = -1;
    screen_.setAspectRange({});
}

}  // namespace engine
