#include "game/Services/ServiceObject.h"

namespace Marn {

engine::GameObject* MakeServiceObject(const std::string& name) {
    engine::Scene* scene = engine::Scene::current();
    if (scene == nullptr) {
        return nullptr;
    }
    const engine::Template& t = scene->templates().find(name);
    engine::GameObject& object = t.empty() ? scene->createObject(name) : scene->instantiate(t);
    object.setName(name);
    scene->keepAcrossLoads(object);
    return &object;
}

}  // namespace Marn
