/*
 * Turns the calls of the ads platform into calls by method name on one plugin object, and the
 * plugin's reports into calls on IOnPlatform. The constructor makes the proxy first, since the
 * plugin object takes it as an argument. From then on requests go through Request, which finds the
 * bridge through the current scene and returns a null value when there is nothing to call. Reports
 * come in through the proxy's handlers. Banner heights, asked for or reported, pass through
 * Fraction, so the platform sees one scale.
 */
#include "game/Services/Ads/Platforms/Android/ClientAndroid.h"

#include "engine/platform/platform.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/Common/Utils.h"
#include "game/Services/Ads/Platforms/Android/AdUnitsAndroid.h"

namespace Marn::Ads::Platforms::Android {

namespace {

using engine::Value;
using engine::WireType;

// Looked up for each use and not stored, so no pointer outlives its scene; null while no scene is
// current, which callers must test for.
engine::Bridge* BridgeOfThisRun() {
    engine::Scene* scene = engine::Scene::current();
    return scene != nullptr ? &scene->platform().bridge() : nullptr;
}

// A banner of 150 pixels on a screen 2400 high gives 0.0625. The test keeps a height of 0 out of
// the division.
float Fraction(float pixels) {
    const float height = ScreenHeightPixels();
    return height > 0 ? pixels / height : 0.0f;
}

}  // namespace

ClientAndroid::ClientAndroid(IOnPlatform& _onPlatform, bool _isClienIDUsing,
                             bool _isShowRequestPermissionPolicy, const std::string& _yourPolicyLink,
                             int _languageCode, const std::string& _marnAdsAccountId,
                             const std::string& _marnAdsToken, const std::string& _packageName,
                             int _contentRating, bool _isTesting, int _eStoreType)
    : mi_onPlatform(&_onPlatform) {
    engine::Bridge* bridge = BridgeOfThisRun();
    // With no scene there is no bridge to build on: proxy_ and mc_marnSdk stay as default-made,
    // and only mi_onPlatform is set.
    if (bridge == nullptr) {
        return;
    }
    // The handlers hold this client by address, so it must stay in place while the proxy can be
    // called. The types beside each name state what arrives: OnBannerHeight declares one float,
    // which is why a[0] can be read as one.
    proxy_ = bridge->makeProxy(
        std::string(Common::Utils::IOnClient),
        {{"OnStarting", {}, [this](std::span<const Value>) { OnStarting(); }},
         {"OnBannerHeight",
          {WireType::Float()},
          [this](std::span<const Value> a) { OnBannerHeight(a[0].asFloat()); }},
         {"OnInterstitialClosed", {}, [this](std::span<const Value>) { OnInterstitialClosed(); }}});

    const engine::BridgeResult activity =
        bridge->GetStatic(engine::kHostPlayerClass, engine::kCurrentActivityField);
    // The arguments match the plugin's constructor by position and type. The proxy must stay
    // second, at index 1: the fake plugin finds its report target by that index.
    const engine::BridgeResult made =
        bridge->New(Common::Utils::MarnAds,
                    {activity.value(), proxy_.object(), _isClienIDUsing, _isShowRequestPermissionPolicy,
                     _yourPolicyLink, _languageCode, _marnAdsAccountId, _marnAdsToken, _packageName,
                     _contentRating, _isTesting, _eStoreType});
    mc_marnSdk = made.value().asObject();
}

// The callers read the returned value with asBool, asInt or asFloat, so a null one reaches them as
// false, 0 or 0.0.
Value ClientAndroid::Request(std::string_view method, const std::vector<Value>& arguments) {
    engine::Bridge* bridge = BridgeOfThisRun();
    if (!mc_marnSdk || bridge == nullptr) {
        return {};  // no plugin object: its construction has said why
    }
    const engine::BridgeResult answer = bridge->Call(mc_marnSdk, method, arguments);
    return answer.value();
}

void ClientAndroid::ApplicationPause(bool _isPause) {
    Request("ApplicationPause", {_isPause});
}

void ClientAndroid::ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) {
    Request("ScenarioInit", {_bannerIsUse, _interstitialIsUse, _rewardIsUse});
}

// Eight flags of one type go over by position only, so their order here is the contract with the
// plugin.
void ClientAndroid::SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isKemboAds,
                                      bool _isCrossPromotion, bool _isExchange, bool _isMarnAdvertising,
                                      bool _isHuAds, bool _isAppLovin) {
    Request("SetNetworksParams", {_isAdmob, _isFacebook, _isKemboAds, _isCrossPromotion, _isExchange,
                                  _isMarnAdvertising, _isHuAds, _isAppLovin});
}

// The text must equal AdUnitsAndroid::typeName(). With no such component the cast of null stays
// null, and the handle tests false.
AdUnitsDataHandle ClientAndroid::GetAdUnitsData(engine::GameObject& _objMarnAdsManager) {
    return AdUnitsDataHandle(dynamic_cast<AdUnitsData*>(_objMarnAdsManager.getComponent("AdUnitsAndroid")));
}

// All five networks share this argument order. A network without an app id still fills the first
// place, so the other nine ids keep their positions.
void ClientAndroid::AddNetwork(std::string_view method, const AdUnitIds& ids) {
    Request(method, {ids._appId, ids._bannerLow, ids._bannerMedium, ids._bannerHigh, ids._interstitialLow,
                     ids._interstitialMedium, ids._interstitialHigh, ids._rewardLow, ids._rewardMedium,
                     ids._rewardHigh});
}

void ClientAndroid::AddNetworkAdmob(const AdUnitIds& _ids) {
    AddNetwork("AddNetworkAdmob", _ids);
}
void ClientAndroid::AddNetworkFacebook(const AdUnitIds& _ids) {
    AddNetwork("AddNetworkFacebook", _ids);
}
void ClientAndroid::AddNetworkKemboAds(const AdUnitIds& _ids) {
    AddNetwork("AddNetworkKemboAds", _ids);
}
void ClientAndroid::AddNetworkAppLovin(const AdUnitIds& _ids) {
    AddNetwork("AddNetworkAppLovin", _ids);
}
void ClientAndroid::AddNetworkHuAds(const AdUnitIds& _ids) {
    AddNetwork("AddNetworkHuAds", _ids);
}

void ClientAndroid::CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground,
                                    const std::string& _color) {
    Request("CreateBannerXml", {_startAwake, _gravity, _isBackground, _color});
}

void ClientAndroid::Starting() {
    Request("Starting", {});
}

void ClientAndroid::BannerShow() {
    Request("BannerShow", {});
}

void ClientAndroid::BannerHide() {
    Request("BannerHide", {});
}

// The plugin's parameter is an int, so the enum's numbers are part of the contract: renumbering
// BannerGravity would change what the plugin receives.
void ClientAndroid::BannerSetGravity(BannerGravity _gravity) {
    Request("BannerSetGravity", {static_cast<std::int32_t>(_gravity)});
}

void ClientAndroid::BannerSetBackground(bool _isShow) {
    Request("BannerSetBackground", {_isShow});
}

void ClientAndroid::BannerSetBackgroundColor(const std::string& _color) {
    Request("BannerSetBackgroundColor", {_color});
}

float ClientAndroid::BannerGetHeight() {
    return Fraction(Request("BannerGetHeight", {}).asFloat());
}

void ClientAndroid::InterstitialSetPeriodShow(int _periodShow) {
    Request("InterstitialSetPeriodShow", {_periodShow});
}

// False also stands for a request that could not be made, so it does not prove that the plugin
// itself declined.
bool ClientAndroid::InterstitialShow() {
    return Request("InterstitialShow", {}).asBool();
}

// Here too, 0 can mean that no answer came.
int ClientAndroid::RewardGetTimeToShowing() {
    return Request("RewardGetTimeToShowing", {}).asInt();
}

void ClientAndroid::RewardShow(bool _isShowIgnore, const std::string& _key, const std::string& _value) {
    Request("RewardShow", {_isShowIgnore, _key, _value});
}

void ClientAndroid::AppQuit() {
    Request("AppQuit", {});
}

// mi_onPlatform was taken from a reference, so it is not tested here; the platform must outlive
// this client.
void ClientAndroid::OnStarting() {
    mi_onPlatform->OnStarting();
}

void ClientAndroid::OnBannerHeight(float _heightPixels) {
    mi_onPlatform->OnBannerHeight(Fraction(_heightPixels));
}

void ClientAndroid::OnInterstitialClosed() {
    mi_onPlatform->OnInterstitialClosed();
}

}  // namespace Marn::Ads::Platforms::Android
