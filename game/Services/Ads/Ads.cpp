#include "game/Services/Ads/Ads.h"

#include "game/Services/PluginStandIn.h"
#include "game/Services/ServiceObject.h"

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
    return InitService<Ads, MarnAds>(mi_marnAds, "_MarnAds",
                                     [](Ads&) { PluginStandIn::calls.push_back("Init"); });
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
