#include "game/Services/Extra/Extra.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Services/PluginStandIn.h"

namespace Marn::Extra {

int Extra::GetRateValue() {
    PluginStandIn::calls.push_back("GetRateValue");
    return PluginStandIn::rateValue;
}

void Extra::ShowRate(dg_onRateDialog _onRateDialog) {
    PluginStandIn::calls.push_back("ShowRate");
    mDel_onRateDialog = std::move(_onRateDialog);
    m_isRateAsked = true;
}

void Extra::ShowSite() {
    PluginStandIn::calls.push_back("ShowSite");
}

void Extra::AppTryQuit() {
    PluginStandIn::calls.push_back("AppTryQuit");
}

void Extra::update() {
    // The dialog's answer arrives in the frame loop, once.
    if (m_isRateAsked && PluginStandIn::rateAnswer) {
        m_isRateAsked = false;
        const int value = *PluginStandIn::rateAnswer;
        if (auto callback = std::exchange(mDel_onRateDialog, nullptr)) {
            callback(value);
        }
    }
}

bool MarnExtra::Init() {
    if (mi_marnExtra) {
        return false;
    }
    engine::Scene* scene = engine::Scene::current();
    if (scene == nullptr) {
        return false;
    }
    const engine::Template& t = scene->templates().find("_MarnExtra");
    engine::GameObject& object = t.empty() ? scene->createObject("_MarnExtra") : scene->instantiate(t);
    object.setName("_MarnExtra");
    scene->keepAcrossLoads(object);
    Extra* extra = object.getComponent<Extra>();
    if (extra == nullptr) {
        extra = &object.addComponent<MarnExtra>();
    }
    mi_marnExtra = extra;
    engine::log::warning("Create " + object.name() + " ...");
    return true;
}

IMarnExtra* MarnExtra::getInstance() {
    return mi_marnExtra.get();
}

}  // namespace Marn::Extra
