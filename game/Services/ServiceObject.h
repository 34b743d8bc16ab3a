#pragma once
// The services' Init: each service is one object made once per run and kept across scene loads.
//
//     bool MarnExtra::Init() {
//         return InitService<MarnExtra, MarnExtra>(mi_marnExtra, "_MarnExtra", setUp,
//                                                  ServiceTemplate::Required);
//     }
//
// - Does nothing and returns false while `instance` is set, or when no scene is running.
// - Otherwise instantiates the template of that name, names the object after it and keeps it
//   across scene loads; `instance` becomes its `Service` component. `setUp` runs on it, then
//   "Create <name> ..." is logged (a note for the verbose log: a player has no use for it), and
//   the call returns true.
// - A missing template or component: with ServiceTemplate::MayBeMissing an empty object is made
//   and a `Made` added to it; with ServiceTemplate::Required an error says what is missing, no
//   object is left, `instance` stays empty and the call returns false.

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace Marn {

enum class ServiceTemplate { MayBeMissing, Required };

// The service's object, made from its template and kept across loads; nullptr without a scene,
// or without the template when it is required.
engine::GameObject* MakeServiceObject(const std::string& name,
                                      ServiceTemplate need = ServiceTemplate::MayBeMissing);
// Takes back an object whose template carried no service (it goes at the frame's end).
void DropServiceObject(engine::GameObject& object);

template <class Service, class Made>
bool InitService(engine::Ref<Service>& instance, const std::string& name,
                 const std::function<void(Service&)>& setUp = {},
                 ServiceTemplate need = ServiceTemplate::MayBeMissing) {
    if (instance) {
        return false;
    }
    engine::GameObject* object = MakeServiceObject(name, need);
    if (object == nullptr) {
        return false;
    }
    Service* service = object->getComponent<Service>();
    if (service == nullptr) {
        if (need == ServiceTemplate::Required) {
            engine::log::error(name + ": its template carries no service component; no service made");
            DropServiceObject(*object);
            return false;
        }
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
