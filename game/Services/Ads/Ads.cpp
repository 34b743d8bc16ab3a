#include "game/Services/Ads/Ads.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Services/PluginStandIn.h"

namespace Marn::Ads {

void Ads::Starting(dg_OnStarting _onStarting) {
    if (m_isStart) {
        return;
    }
    m_isStart = true;
    PluginStandIn::calls.push_back("Starting");
    mDel_onStarting = std::move(_onStarting);
    m_framesToStart = PluginStandIn::startDelayFrames;
}

void Ads::BannerSetBackground(bool isShow) {
    PluginStandIn::calls.push_back(std::string("BannerSetBackground(") + (isShow ? "true" : "false") + ")");
}

void Ads::update() {
    // The plugin's start report arrives in the frame loop.
    if (m_framesToStart > 0 && --m_framesToStart == 0) {
        m_framesToStart = -1;
        if (auto callback = std::exchange(mDel_onStarting, nullptr)) {
            callback();
        }
    }
}

bool MarnAds::Init() {
    if (mi_marnAds) {
        return false;
    }
    engine::Scene* scene = engine::Scene::current();
    if (scene == nullptr) {
        return false;
    }
    const engine::Template& t = scene->templates().find("_MarnAds");
    engine::GameObject& object = t.empty() ? scene->createObject("_MarnAds") : scene->instantiate(t);
    object.setName("_MarnAds");
    scene->keepAcrossLoads(object);
    Ads* ads = object.getComponent<Ads>();
    if (ads == nullptr) {
        ads = &object.addComponent<MarnAds>();
    }
    mi_marnAds = ads;
    PluginStandIn::calls.push_back("Init");
    engine::log::warning("Create " + object.name() + " ...");
    return true;
}

IMarnAds* MarnAds::getInstance() {
    return mi_marnAds.get();
}

bool MarnSupport::BannerShow() {
    PluginStandIn::calls.push_back("BannerShow");
    return true;
}

bool MarnSupport::InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) {
    PluginStandIn::calls.push_back("InterstitialShow");
    if (auto* ads = dynamic_cast<Ads*>(MarnAds::getInstance())) {
        ads->mDel_onInterstitialClosed = std::move(_onInterstitialClosed);
    }
    return false;  // the stand-in shows none
}

}  // namespace Marn::Ads
