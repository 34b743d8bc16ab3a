#pragma once
// The services' Init: each service is one object made once per run and kept across scene loads.
//
//     bool MarnExtra::Init() { return InitService<Extra, MarnExtra>(mi_marnExtra, "_MarnExtra"); }
//
// - Does nothing and returns false while `instance` is set, or when no scene is running.
// - Otherwise instantiates the template of that name (an empty object when the scene has
//   none), names the object after it and keeps it across scene loads; `instance` becomes its
//   `Service` component (a `Made` is added when the template brings none). `setUp` runs on it,
//   then "Create <name> ..." is logged (a note for the verbose log: a player has no use for
//   it), and the call returns true.

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace Marn {

// The service's object, made from its template and kept across loads; nullptr without a scene.
engine::GameObject* MakeServiceObject(const std::string& name);

template <class Service, class Made>
bool InitService(engine::Ref<Service>& instance, const std::string& name,
                 const std::function<void(Service&)>& setUp = {}) {
    if (instance) {
        return false;
    }
    engine::GameObject* object = MakeServiceObject(name);
    if (object == nullptr) {
        return false;
    }
    Service* service = object->getComponent<Service>();
    if (service == nullptr) {
        service = &object->addComponent<Made>();
    }
    instance = service;
    if (setUp) {
        setUp(*service);
    }
    engine::log::info("Create " + object->name() + " ...");
    return true;
}

}  // namespace Marn
