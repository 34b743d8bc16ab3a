#pragma once
// The ads service: the component of the "_MarnAds" object, made from its template by
// MarnAds::Init (game/Services/Ads/MarnAds.h). It carries the template's ads settings, starts
// the plugin once, and passes every other request to the ads platform
// (game/Services/Ads/Platforms/Platform.h).
//
// The start, on the first Starting only (m_isStart is set before any step): the notifiers under
// this object, the ad scenario, the eight network switches (the maker's own network sixth),
// every network's ad unit ids, the banner's layout, the interstitial period, then the plugin's
// start with the callback. A later Starting changes nothing and its callback never runs.
//
// Pause and resume reach the plugin as "ApplicationPause" true and false.

#include <string>

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "game/Services/Ads/Common/Delegates.h"
#include "game/Services/Ads/Common/Enums.h"
#include "game/Services/Ads/Platforms/IMarnAds.h"
#include "game/Services/Ads/Platforms/IPlatform.h"

namespace Marn::Ads {

class Ads : public engine::Behaviour, public Platforms::IMarnAds {
public:
    // --- set by the template
    StoreType m_storeType = StoreType::GooglePlay;
    std::string m_GooglePlay_PackageName;
    std::string m_Huawei_AppID;
    std::string m_Apple_AppID;
    // Only for the plugin's constructor: never logged.
    std::string m_marnAdsAccountId;
    std::string m_marnAdsToken;
    bool m_isTesting = false;
    ContentRating m_contentRating = ContentRating::Children;
    bool m_isClienIDUsing = false;
    bool m_isShowRequestPermissionPolicy = false;
    std::string m_yourPolicyLink;
    bool m_isAdmob = false;
    bool m_isFacebook = false;
    bool m_isKemboAds = false;
    bool m_isMarnAdvertising = false;
    bool m_isCrossPromotion = false;
    bool m_isExchange = false;
    bool m_isHuAds = false;
    bool m_isAppLovin = false;
    bool m_bannerIsUse = false;
    bool m_bannerStartAwake = false;
    bool m_bannerIsBackgraund = false;
    engine::Color m_bannerBackgraungColor;
    BannerGravity m_bannerGravity = BannerGravity::Bottom;
    bool m_interstitialIsUse = false;
    int m_interstitialPeriodShow = 0;
    bool m_rewardIsUse = false;

    std::string_view typeName() const override { return "Ads"; }

    // Picks the package name by the store and makes the plugin client through the platform;
    // a client made before is kept, and the error "InitPlatform = ERROR" says so.
    void InitLocal(dg_OnBannerHeight _onBannerHeight);

    // --- IMarnAds
    StoreType GetStoreType() override { return m_storeType; }
    std::string GetGoogleAppID() override;
    std::string GetHuaweiAppID() override { return m_Huawei_AppID; }
    std::string GetAppleAppID() override { return m_Apple_AppID; }
    void Starting(dg_OnStarting _onStarting) override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerSetGravity(BannerGravity _gravity) override;
    void BannerSetBackground(bool _isShow) override;
    void BannerSetBackgroundColor(engine::Color _color) override;
    float BannerGetHeight() override;
    void InterstitialSetPeriodShow(int _periodShow) override;
    bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) override;
    int RewardGetTimeToShowing() override;
    void RewardShow(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                    const std::string& _value) override;
    void RewardShowIgnore(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                          const std::string& _value) override;
    void AppQuit() override;

    void onApplicationPause(bool isPaused) override;

    bool isStarted() const { return m_isStart; }

private:
    // The package name the plugin gets: by the store, and for Google Play the field when it is
    // a plausible one (6 characters or more), else the application's identifier.
    std::string PackageName() const;

    bool m_isStart = false;
    // The ads platform, which outlives every scene; set by InitLocal.
    Platforms::IPlatform* mi_platform = nullptr;
};

}  // namespace Marn::Ads
