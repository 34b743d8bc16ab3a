#pragma once
// A named object of the scene: a tag, an own active flag, a transform and components.
//
// activeSelf is the object's own flag; activeInHierarchy is true when it and all its
// ancestors are active. Objects are owned by the Scene; keep a Ref, not a pointer, to any
// object that may be destroyed before you are done with it.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

inline constexpr std::string_view kUntagged = "Untagged";

class GameObject final : public Tracked {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Destroy has been asked for this object or one of its ancestors: it goes at the end of the
    // frame. Pending follows the tree: a child moved out before then is no longer pending, one
    // moved or made under a pending object is.
    bool isDestroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    // "Root/Child/Object".
    std::string path() const;

    // Adds a component. At run time its onCreated (and onShown when live) run at once; while
    // a template or scene is being built they run when the build is done. An object pending
    // destruction takes no new component: the one returned is disabled, never runs a hook and
    // goes at the end of the frame, and a warning names the object.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
                return t;
            }
        }
        return nullptr;
    }

    // The first component, in component order, whose typeName() is `typeName`; nullptr when
    // none is (an empty name finds none).
    Component* getComponent(std::string_view typeName) const;

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
                out.push_back(t);
            }
        }
        return out;
    }

    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    // Whether any component is a Behaviour (events skip objects without one).
    bool hasBehaviours() const { return behaviourCount_ > 0; }

    // Makes a new object as the last child of this one, at local origin.
    GameObject& addChild(std::string name);

    std::weak_ptr<void> lifeToken() const { return Tracked::lifeToken(); }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* t : getComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().collectInChildren(out, includeInactive);
        }
    }

    void attach(std::unique_ptr<Component> component);
    bool dying() const { return dying_; }

    Scene* scene_;
    std::string name_;
    std::string tag_{kUntagged};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;  // destroy was asked for this very object
    bool destroyPending_ = false;    // ... or for an ancestor
    bool keptAcrossLoads_ = false;
    bool dying_ = false;  // being deleted in this flush
    int behaviourCount_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Handle helpers: through an empty or dead handle they do nothing.
void setActive(const Ref<GameObject>& object, bool active);
void setActive(const Ref<Transform>& object, bool active);
bool isActive(const Ref<GameObject>& object);  // active in the hierarchy; false when gone

}  // namespace engine
