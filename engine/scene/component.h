#pragma once
// Components and behaviours, and the order in which the engine calls them.
//
// Order of execution, for every component:
//   onCreated    once, when the component comes into the scene: for the objects of a template
//                or a scene, after the whole tree is built, named and parented, for every
//                component, inactive objects included; for a component added at run time,
//                at once.
//   onShown      each time the component becomes live (enabled, on an object active in the
//                hierarchy), including right after onCreated when it is live then.
//   onStart      behaviours only: once, at the start of the first frame in which the behaviour
//                is live, so after every onCreated of the same instantiation.
//   update       behaviours: every frame while live, in the order the behaviours were created.
//   lateUpdate   behaviours: every frame while live, after all routines have resumed.
//   onApplicationPause  behaviours: while live, when the application is paused (minimised) or
//                resumed, at the start of the frame after (Scene::reportApplicationPause).
//   onHidden     each time a live component stops being live: its object (or an ancestor) is
//                hidden, it is disabled, or its object is destroyed while live.
//   onDestroyed  once, when the component or its object is destroyed (at the end of the frame).
//
// Hiding or destroying an object stops, for good, every routine that its behaviours started.
// Disabling a behaviour does not stop its routines (it only stops update and events).

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isLive() const;
    // Rises with every component that joins the scene: a stable "created earlier" order (the
    // last tie-break of draw order).
    std::uint64_t creationIndex() const { return creationIndex_; }

    // The name this component's type answers to in GameObject::getComponent(name). Empty, so
    // never found by name, unless the type declares one; a subclass that declares none answers
    // to its base's name.
    virtual std::string_view typeName() const { return {}; }

    virtual void onCreated() {}
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void onDestroyed() {}

protected:
    // For the engine's own components: register with, and leave, their subsystem (physics,
    // audio, cameras). Called when the component joins its object and right before it goes.
    virtual void onAttached() {}
    virtual void onDetached() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool attached_ = false;  // taken by its object (refused by one pending destruction)
    bool created_ = false;
    bool wasLive_ = false;  // what the last shown/hidden hook told this component
    bool destroyPending_ = false;
    bool dying_ = false;  // being deleted in this flush
};

// A component with game logic: per-frame hooks, pointer and contact events, routines and
// messages.
class Behaviour : public Component {
public:
    virtual void onStart() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onApplicationPause(bool /*isPaused*/) {}

    // Pointer events, for a collider on this behaviour's object (see engine/input/pointer.h).
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    // Trigger contacts of a collider on this object with `other` (see engine/physics/physics.h).
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}

    // The messages this behaviour answers to (see engine/scene/message.h).
    virtual std::span<const MessageHandler> messages() const { return {}; }

    // Starts a routine owned by this behaviour. It runs at once up to its first wait. On an
    // object that is not active in the hierarchy, or when this behaviour or its object is
    // pending destruction, nothing starts (a warning names the object) and the handle is empty.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

private:
    friend class Scene;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
