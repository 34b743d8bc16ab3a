/*
 * Keeps an object's own state and its component list, and hands the consequences to the scene:
 * activity changes, new children and newly attached components. The free functions do the same
 * through handles that may have died.
 */
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    scene_->refreshActivity(*this);
}

std::string GameObject::path() const {
    // Built from the leaf up by inserting in front: "C", then "B/C", then "A/B/C".
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t != nullptr; t = t->parent()) {
        p.insert(0, t->gameObject().name() + "/");
    }
    return p;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    // Types that declare no name answer with an empty one, so an empty request would otherwise
    // match them.
    if (typeName.empty()) {
        return nullptr;
    }
    for (const auto& c : components_) {
        if (!c->destroyPending_ && c->typeName() == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

GameObject& GameObject::addChild(std::string name) {
    return scene_->createObject(std::move(name), &transform_);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    if (destroyPending_) {
        log::warning("component not added: " + path() + " is being destroyed");
        c.enabled_ = false;
        // Still stored, because addComponent returns a reference to it. With attached_ left false,
        // setEnabled cannot turn it on.
        components_.push_back(std::move(component));
        scene_->refused(c);
        return;
    }
    c.attached_ = true;
    c.creationIndex_ = scene_->nextComponentIndex_++;
    if (dynamic_cast<Behaviour*>(&c) != nullptr) {
        ++behaviourCount_;
    }
    // The list takes ownership before the hooks run, so they can already find the component on its
    // object; `c` stays valid because only the pointer moves.
    components_.push_back(std::move(component));
    c.onAttached();
    scene_->attached(c);
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) {
        o->setActive(active);
    }
}

void setActive(const Ref<Transform>& object, bool active) {
    if (Transform* t = object.get()) {
        t->gameObject().setActive(active);
    }
}

bool isActive(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace engine
