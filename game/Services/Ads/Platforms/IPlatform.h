#pragma once
// The ads platform as the ads service uses it (Platform.h).

#include <string>

#include "engine/core/vector.h"
#include "game/Services/Ads/Common/Delegates.h"
#include "game/Services/Ads/Common/Enums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Marn::Ads::Platforms {

class IPlatform {
public:
    IPlatform() = default;
    IPlatform(const IPlatform&) = delete;
    IPlatform& operator=(const IPlatform&) = delete;
    virtual ~IPlatform() = default;

    // Makes the plugin client, once: true when this call made it.
    virtual bool InitPlatform(dg_OnBannerHeight _onBannerHeight, bool _isClienIDUsing,
                              bool _isShowRequestPermissionPolicy, const std::string& _yourPolicyLink,
                              const std::string& _marnAdsAccountId, const std::string& _marnAdsToken,
                              const std::string& _packageName, int _contentRating, bool _isTesting,
                              int _eStoreType) = 0;
    virtual void ApplicationPause(bool _isPause) = 0;
    // Makes "_MNotifier" with the three notifiers under the parent.
    virtual void SetNotifier(engine::Transform& _objTransformParent) = 0;
    virtual void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) = 0;
    virtual void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isKemboAds, bool _isCrossPromotion,
                                   bool _isExchange, bool _isMarnAdvertising, bool _isHuAds,
                                   bool _isAppLovin) = 0;
    // Picks the ad unit data of the ads object and hands every network's ids to the client.
    virtual void SetAdUnitData(bool _isTesting, engine::GameObject& _objMarnAdsManager) = 0;
    virtual void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground,
                                 engine::Color _color) = 0;
    virtual void Starting(dg_OnStarting _onStarting) = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(BannerGravity _gravity) = 0;
    virtual void BannerSetBackground(bool _isShow) = 0;
    virtual void BannerSetBackgroundColor(engine::Color _color) = 0;
    virtual float BannerGetHeight() = 0;
    virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
    virtual bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) = 0;
    virtual int RewardGetTimeToShowing() = 0;
    virtual void RewardShow(bool _isShowIgnore, dg_OnRewardedNotifier _onRewardedNotifier,
                            const std::string& _key, const std::string& _value) = 0;
    virtual void AppQuit() = 0;
};

}  // namespace Marn::Ads::Platforms
