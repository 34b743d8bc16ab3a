#pragma once
// A client that needs no plugin: it sends nothing anywhere and answers at once with fixed
// values. The platform never makes one; it stands ready for a run without the plugin (tests
// put it in place with Platform::SetClientForTests).

#include <string>

#include "game/Services/Ads/Platforms/IClient.h"
#include "game/Services/Ads/Platforms/IOnPlatform.h"

namespace Marn::Ads::Platforms::Dummy {

class ClientDummy final : public IClient {
public:
    // The banner's height it answers, already a fraction of the screen's height.
    static constexpr float kBannerHeight = 0.089f;

    // The plugin client's arguments; only the receiver is kept.
    ClientDummy(IOnPlatform& _onPlatform, bool _isClienIDUsing, bool _isShowRequestPermissionPolicy,
                const std::string& _yourPolicyLink, int _languageCode, const std::string& _marnAdsAccountId,
                const std::string& _marnAdsToken, const std::string& _packageName, int _contentRating,
                bool _isTesting, int _eStoreType);

    void ApplicationPause(bool /*_isPause*/) override {}
    void ScenarioInit(bool /*_bannerIsUse*/, bool /*_interstitialIsUse*/, bool /*_rewardIsUse*/) override {}
    void SetNetworksParams(bool, bool, bool, bool, bool, bool, bool, bool) override {}
    // What the object's AdUnitsDummy makes (SetData), looked up by its type's name.
    AdUnitsDataHandle GetAdUnitsData(engine::GameObject& _objMarnAdsManager) override;
    void AddNetworkAdmob(const AdUnitIds& /*_ids*/) override {}
    void AddNetworkFacebook(const AdUnitIds& /*_ids*/) override {}
    void AddNetworkKemboAds(const AdUnitIds& /*_ids*/) override {}
    void AddNetworkAppLovin(const AdUnitIds& /*_ids*/) override {}
    void AddNetworkHuAds(const AdUnitIds& /*_ids*/) override {}
    void CreateBannerXml(bool, int, bool, const std::string& /*_color*/) override {}
    // Reports the start at once, inside the call.
    void Starting() override { OnStarting(); }
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerSetGravity(BannerGravity /*_gravity*/) override {}
    void BannerSetBackground(bool /*_isShow*/) override {}
    void BannerSetBackgroundColor(const std::string& /*_color*/) override {}
    float BannerGetHeight() override { return kBannerHeight; }
    void InterstitialSetPeriodShow(int /*_periodShow*/) override {}
    bool InterstitialShow() override { return false; }
    int RewardGetTimeToShowing() override { return 0; }
    void RewardShow(bool, const std::string& /*_key*/, const std::string& /*_value*/) override {}
    void AppQuit() override {}

    // Its reports, as the plugin client's.
    void OnStarting() { mi_onPlatform->OnStarting(); }
    // The height in pixels, passed as a fraction of the screen's height.
    void OnBannerHeight(float _heightPixels);
    void OnInterstitialClosed() { mi_onPlatform->OnInterstitialClosed(); }

private:
    IOnPlatform* mi_onPlatform;
};

}  // namespace Marn::Ads::Platforms::Dummy
