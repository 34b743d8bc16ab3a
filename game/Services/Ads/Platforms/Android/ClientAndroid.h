#pragma once
// The plugin client: makes the plugin's main object "com.marnads.marnplugin.MarnAds", sends it
// every request of the ads platform by method name, and, as the plugin's
// "com.marnads.marnplugin.core.IOnClient" proxy, takes its reports.
//
// - Made with twelve arguments: the host's current activity, this proxy, client id in use,
//   show the policy request, the policy's address, the language code, the account id and the
//   token at the maker's service, the package name, the content rating, testing, the store.
//   The account id and the token go nowhere else: no log line and no trace shows a value.
// - Requests go out on the frame thread; those with an answer wait for it. A request the bridge
//   refuses has been logged by it (the method's name, never its arguments) and answers false, 0
//   or 0.0. Without the plugin's class the construction's error is the only line: later
//   requests answer so without a word.
// - Reports ("OnStarting", "OnBannerHeight" in pixels, "OnInterstitialClosed") run on the frame
//   thread at the next drain, in order of arrival; the height is turned into a fraction of the
//   screen's height there.

#include <string>
#include <vector>

#include "engine/platform/bridge.h"
#include "game/Services/Ads/Platforms/IClient.h"
#include "game/Services/Ads/Platforms/IOnPlatform.h"

namespace Marn::Ads::Platforms::Android {

class ClientAndroid final : public IClient {
public:
    ClientAndroid(IOnPlatform& _onPlatform, bool _isClienIDUsing, bool _isShowRequestPermissionPolicy,
                  const std::string& _yourPolicyLink, int _languageCode, const std::string& _marnAdsAccountId,
                  const std::string& _marnAdsToken, const std::string& _packageName, int _contentRating,
                  bool _isTesting, int _eStoreType);

    void ApplicationPause(bool _isPause) override;
    void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) override;
    void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isKemboAds, bool _isCrossPromotion,
                           bool _isExchange, bool _isMarnAdvertising, bool _isHuAds,
                           bool _isAppLovin) override;
    // The object's AdUnitsAndroid component, looked up by its type's name.
    AdUnitsDataHandle GetAdUnitsData(engine::GameObject& _objMarnAdsManager) override;
    void AddNetworkAdmob(const AdUnitIds& _ids) override;
    void AddNetworkFacebook(const AdUnitIds& _ids) override;
    void AddNetworkKemboAds(const AdUnitIds& _ids) override;
    void AddNetworkAppLovin(const AdUnitIds& _ids) override;
    void AddNetworkHuAds(const AdUnitIds& _ids) override;
    void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground,
                         const std::string& _color) override;
    void Starting() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerSetGravity(BannerGravity _gravity) override;
    void BannerSetBackground(bool _isShow) override;
    void BannerSetBackgroundColor(const std::string& _color) override;
    // The plugin's pixels over the screen's height in pixels (0 for a screen of no height).
    float BannerGetHeight() override;
    void InterstitialSetPeriodShow(int _periodShow) override;
    bool InterstitialShow() override;
    int RewardGetTimeToShowing() override;
    void RewardShow(bool _isShowIgnore, const std::string& _key, const std::string& _value) override;
    void AppQuit() override;

    // The plugin's reports, on the frame thread.
    void OnStarting();
    void OnBannerHeight(float _heightPixels);
    void OnInterstitialClosed();

    // What goes to the plugin: this client as its interface.
    const engine::ObjectRef& proxy() const { return proxy_.object(); }

private:
    // Calls the plugin's main object; its answer, or null when there is none.
    engine::Value Request(std::string_view method, const std::vector<engine::Value>& arguments);
    void AddNetwork(std::string_view method, const AdUnitIds& ids);

    engine::Proxy proxy_;
    engine::ObjectRef mc_marnSdk;
    IOnPlatform* mi_onPlatform;  // the platform, which owns this client
};

}  // namespace Marn::Ads::Platforms::Android
