/*
 * Makes the object a service lives on, from its template or empty, and takes it back when
 * InitService finds no service on it.
 */
#include "game/Services/ServiceObject.h"

namespace Marn {

engine::GameObject* MakeServiceObject(const std::string& name, ServiceTemplate need) {
    engine::Scene* scene = engine::Scene::current();
    if (scene == nullptr) {
        return nullptr;
    }
    const engine::Template& t = scene->templates().find(name);
    if (t.empty() && need == ServiceTemplate::Required) {
        engine::log::error(name + ": there is no template of that name; no service made");
        return nullptr;
    }
    engine::GameObject& object = t.empty() ? scene->createObject(name) : scene->instantiate(t);
    object.setName(name);
    scene->keepAcrossLoads(object);
    return &object;
}

// The object is already marked to outlive scene loads, so without this it would stay on with no
// service.
void DropServiceObject(engine::GameObject& object) {
    object.scene().destroy(object);  // finds skip it from now on
}

}  // namespace Marn
