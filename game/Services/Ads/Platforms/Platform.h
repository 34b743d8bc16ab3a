#pragma once
// The ads platform: between the ads service and a client of the plugin. It keeps the one
// client, the callbacks that wait for the plugin's reports, builds the notifiers' object,
// hands every network's ad unit ids over and writes colours as the plugin takes them.
//
// - One instance, made at its first use and kept for the run (getInstance); it outlives scenes.
// - The client is the plugin client, made by the first InitPlatform and never replaced. The
//   dummy client is never made here; a test puts one in place with SetClientForTests.
// - A waiting callback waits in one field, and a new request replaces it unrun (a null one
//   too). A report runs the one waiting at most once: it is copied, the copy runs, then the field
//   is emptied, so a request made inside the callback is lost with it.
// - Everything runs on the frame thread, the reports too: the client hands them over first.
// - Before InitPlatform there is no client: requests send nothing and answer false, 0 or 0.0.

#include <memory>
#include <string>

#include "game/Services/Ads/Platforms/AdUnitsData.h"
#include "game/Services/Ads/Platforms/IClient.h"
#include "game/Services/Ads/Platforms/IOnPlatform.h"
#include "game/Services/Ads/Platforms/IPlatform.h"

namespace Marn::Ads::Platforms {

class Platform final : public IPlatform, public IOnPlatform {
public:
    Platform() = default;

    static Platform& getInstance();

    bool InitPlatform(dg_OnBannerHeight _onBannerHeight, bool _isClienIDUsing,
                      bool _isShowRequestPermissionPolicy, const std::string& _yourPolicyLink,
                      const std::string& _marnAdsAccountId, const std::string& _marnAdsToken,
                      const std::string& _packageName, int _contentRating, bool _isTesting,
                      int _eStoreType) override;
    void ApplicationPause(bool _isPause) override;
    void SetNotifier(engine::Transform& _objTransformParent) override;
    void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) override;
    void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isKemboAds, bool _isCrossPromotion,
                           bool _isExchange, bool _isMarnAdvertising, bool _isHuAds,
                           bool _isAppLovin) override;
    // Without the component it looks for (AdUnitsDummy when testing, else the client's), an
    // error says so and no ids are sent; the start goes on.
    void SetAdUnitData(bool _isTesting, engine::GameObject& _objMarnAdsManager) override;
    void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, engine::Color _color) override;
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
    // Puts the request on the reward notifier, when the ads start has made it, then asks.
    void RewardShow(bool _isShowIgnore, dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                    const std::string& _value) override;
    void AppQuit() override;

    // The client's reports: each runs its waiting callback, if any.
    void OnStarting() override;
    void OnBannerHeight(float _height) override;
    void OnInterstitialClosed() override;

    // "#RRGGBB" of the colour, alpha dropped.
    static std::string GetColorConversion(engine::Color _color);
    // Two upper-case hexadecimal digits of x * 255 (in single precision, the fraction dropped);
    // x outside 0..1 is taken as the nearer end, NaN as 0.
    static std::string toHEX(float _x);

    // The data SetAdUnitData picked last; read nowhere else.
    static inline AdUnitsDataHandle m_adUnitsData;

    // A client in place of the plugin client, before InitPlatform (tests: the dummy client).
    void SetClientForTests(std::unique_ptr<IClient> client) { mi_client = std::move(client); }
    IClient* client() const { return mi_client.get(); }
    // The platform made anew at its next use, with its data forgotten (tests).
    static void ResetForTests();

private:
    std::unique_ptr<IClient> mi_client;
    dg_OnStarting mDel_onStarting;
    dg_OnBannerHeight mDel_onBannerHeight;
    dg_OnInterstitialClosed mDel_onInterstitialClosed;

    static inline std::unique_ptr<Platform> mi_platform;
};

}  // namespace Marn::Ads::Platforms
