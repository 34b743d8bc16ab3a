#pragma once
// What the ads platform needs of a client: the plugin client (Android/ClientAndroid.h) or the
// dummy one (Dummy/ClientDummy.h). A network's ten ids come in one order everywhere: app id;
// banner low, medium, high; interstitial low, medium, high; reward low, medium, high.

#include <string>

#include "game/Services/Ads/Common/Enums.h"
#include "game/Services/Ads/Platforms/AdUnitsData.h"

namespace engine {
class GameObject;
}

namespace Marn::Ads::Platforms {

class IClient {
public:
    IClient() = default;
    IClient(const IClient&) = delete;
    IClient& operator=(const IClient&) = delete;
    virtual ~IClient() = default;

    virtual void ApplicationPause(bool _isPause) = 0;
    virtual void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) = 0;
    virtual void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isKemboAds, bool _isCrossPromotion,
                                   bool _isExchange, bool _isMarnAdvertising, bool _isHuAds,
                                   bool _isAppLovin) = 0;
    // The ad unit data the ads object carries for this client; empty when it carries none.
    virtual AdUnitsDataHandle GetAdUnitsData(engine::GameObject& _objMarnAdsManager) = 0;
    virtual void AddNetworkAdmob(const AdUnitIds& _ids) = 0;
    virtual void AddNetworkFacebook(const AdUnitIds& _ids) = 0;
    virtual void AddNetworkKemboAds(const AdUnitIds& _ids) = 0;
    virtual void AddNetworkAppLovin(const AdUnitIds& _ids) = 0;
    virtual void AddNetworkHuAds(const AdUnitIds& _ids) = 0;
    virtual void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground,
                                 const std::string& _color) = 0;
    virtual void Starting() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(BannerGravity _gravity) = 0;
    virtual void BannerSetBackground(bool _isShow) = 0;
    virtual void BannerSetBackgroundColor(const std::string& _color) = 0;
    // A fraction of the screen's height.
    virtual float BannerGetHeight() = 0;
    virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
    virtual bool InterstitialShow() = 0;
    virtual int RewardGetTimeToShowing() = 0;
    virtual void RewardShow(bool _isShowIgnore, const std::string& _key, const std::string& _value) = 0;
    virtual void AppQuit() = 0;
};

// The screen's height in pixels, by which a client turns the plugin's pixels into a fraction of
// it; 0 without a scene.
float ScreenHeightPixels();

}  // namespace Marn::Ads::Platforms
