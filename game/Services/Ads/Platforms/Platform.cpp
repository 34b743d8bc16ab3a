/*
 * Stands between the ads service's requests and whichever client is in place: requests go down to
 * the client, and its reports come back up through the On... methods to the stored callbacks.
 * InitPlatform has to come before the other requests, since those made without a client are
 * dropped, not queued. Reward requests take a second path, because their callback, key and value
 * are left on the reward notifier that SetNotifier creates, not in a field here. Ad unit ids are
 * picked from components on the ads object and sent network by network.
 */
#include "game/Services/Ads/Platforms/Platform.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/Services/Ads/Notifiers/Notifier.h"
#include "game/Services/Ads/Platforms/Android/ClientAndroid.h"
#include "game/Services/Ads/Platforms/Dummy/AdUnitsDummy.h"
#include "game/Services/Waiting.h"

namespace Marn::Ads::Platforms {

namespace {

// Indexed by a digit's value, 0 to 15, so the order of the characters matters.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

// Read anew from the current scene at each call. A caller that divides by it must allow for 0, as
// the dummy client's OnBannerHeight does.
float ScreenHeightPixels() {
    const engine::Scene* scene = engine::Scene::current();
    return scene != nullptr ? static_cast<float>(scene->screen().height()) : 0.0f;
}

Platform& Platform::getInstance() {
    if (!mi_platform) {
        mi_platform = std::make_unique<Platform>();
    }
    return *mi_platform;
}

// Destroys the instance together with its client and waiting callbacks, so references taken
// earlier from getInstance must not be used afterwards. The ad unit data is static and would
// outlive the instance, hence its own reset.
void Platform::ResetForTests() {
    mi_platform.reset();
    m_adUnitsData = {};
}

bool Platform::InitPlatform(dg_OnBannerHeight _onBannerHeight, bool _isClienIDUsing,
                            bool _isShowRequestPermissionPolicy, const std::string& _yourPolicyLink,
                            const std::string& _marnAdsAccountId, const std::string& _marnAdsToken,
                            const std::string& _packageName, int _contentRating, bool _isTesting,
                            int _eStoreType) {
    // Stored before the check for an existing client, so a repeated call still replaces the banner
    // height callback although it returns false and its other arguments are ignored.
    mDel_onBannerHeight = std::move(_onBannerHeight);
    const engine::OsServices* os = SceneOs();
    const int language = os != nullptr ? os->systemLanguage() : engine::kUnlistedLanguage;
    // A client put in by SetClientForTests counts as well, which keeps the plugin client from
    // being made in its place.
    if (mi_client) {
        return false;
    }
    mi_client = std::make_unique<Android::ClientAndroid>(
        *this, _isClienIDUsing, _isShowRequestPermissionPolicy, _yourPolicyLink, language, _marnAdsAccountId,
        _marnAdsToken, _packageName, _contentRating, _isTesting, _eStoreType);
    return true;
}

void Platform::ApplicationPause(bool _isPause) {
    if (mi_client) {
        mi_client->ApplicationPause(_isPause);
    }
}

void Platform::SetNotifier(engine::Transform& _objTransformParent) {
    engine::GameObject& holder =
        _objTransformParent.gameObject().scene().createObject("_MNotifier", &_objTransformParent);
    // The three notifiers sit on one object under the given parent. RewardShow later reaches the
    // reward one through its getInstance, not through this object.
    holder.addComponent<Notifiers::NotifierBanner>();
    holder.addComponent<Notifiers::NotifierInterstitial>();
    holder.addComponent<Notifiers::NotifierReward>();
}

void Platform::ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) {
    if (mi_client) {
        mi_client->ScenarioInit(_bannerIsUse, _interstitialIsUse, _rewardIsUse);
    }
}

void Platform::SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isKemboAds, bool _isCrossPromotion,
                                 bool _isExchange, bool _isMarnAdvertising, bool _isHuAds, bool _isAppLovin) {
    if (mi_client) {
        mi_client->SetNetworksParams(_isAdmob, _isFacebook, _isKemboAds, _isCrossPromotion, _isExchange,
                                     _isMarnAdvertising, _isHuAds, _isAppLovin);
    }
}

void Platform::SetAdUnitData(bool _isTesting, engine::GameObject& _objMarnAdsManager) {
    if (!mi_client) {
        return;
    }
    AdUnitsDataHandle data;
    if (_isTesting) {
        // Test ids are read straight from the component, without asking the client, so test mode
        // gives the same ids whichever client is in place.
        if (auto* dummy =
                dynamic_cast<Dummy::AdUnitsDummy*>(_objMarnAdsManager.getComponent("AdUnitsDummy"))) {
            data = AdUnitsDataHandle(dummy->SetData());
        }
    } else {
        data = mi_client->GetAdUnitsData(_objMarnAdsManager);
    }
    // Stored before the null check, so a failed pick leaves an empty handle here and not the data
    // of an earlier call. The local handle stays in scope while the raw pointer below is used.
    m_adUnitsData = data;
    const AdUnitsData* units = data.get();
    if (units == nullptr) {
        engine::log::error("SetAdUnitData: " + _objMarnAdsManager.name() + " carries no " +
                           (_isTesting ? "AdUnitsDummy" : "ad unit data for this client") +
                           "; no ad unit ids sent");
        return;
    }
    mi_client->AddNetworkAdmob(AdUnitIds::Of(units->m_admobAds));
    mi_client->AddNetworkFacebook(AdUnitIds::Of(units->m_facebookAds));
    mi_client->AddNetworkKemboAds(AdUnitIds::Of(units->m_kemboAds));
    mi_client->AddNetworkAppLovin(AdUnitIds::Of(units->m_appLovinAds));
    const engine::OsServices* os = SceneOs();
    // Huawei's ids need both an Android device and data that has such a set. On other devices, or
    // when SceneOs gives null, the four networks above are all that is sent.
    if (os != nullptr && os->deviceKind() == engine::DeviceKind::Android) {
        if (const IAdUnitsData* huAds = units->GetHuAds()) {
            mi_client->AddNetworkHuAds(AdUnitIds::Of(*huAds));
        }
    }
}

void Platform::CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, engine::Color _color) {
    if (mi_client) {
        mi_client->CreateBannerXml(_startAwake, _gravity, _isBackground, GetColorConversion(_color));
    }
}

void Platform::Starting(dg_OnStarting _onStarting) {
    // Kept before the client hears of it: a client may report its start inside Starting.
    mDel_onStarting = std::move(_onStarting);
    if (mi_client) {
        mi_client->Starting();
    }
}

void Platform::BannerShow() {
    if (mi_client) {
        mi_client->BannerShow();
    }
}

void Platform::BannerHide() {
    if (mi_client) {
        mi_client->BannerHide();
    }
}

void Platform::BannerSetGravity(BannerGravity _gravity) {
    if (mi_client) {
        mi_client->BannerSetGravity(_gravity);
    }
}

void Platform::BannerSetBackground(bool _isShow) {
    if (mi_client) {
        mi_client->BannerSetBackground(_isShow);
    }
}

void Platform::BannerSetBackgroundColor(engine::Color _color) {
    if (mi_client) {
        mi_client->BannerSetBackgroundColor(GetColorConversion(_color));
    }
}

float Platform::BannerGetHeight() {
    return mi_client ? mi_client->BannerGetHeight() : 0.0f;
}

void Platform::InterstitialSetPeriodShow(int _periodShow) {
    if (mi_client) {
        mi_client->InterstitialSetPeriodShow(_periodShow);
    }
}

bool Platform::InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) {
    // Stored before the client is asked, so a close reported from inside the call would already
    // find it. A false answer does not clear it: the callback goes on waiting until a report runs
    // it or the next request replaces it.
    mDel_onInterstitialClosed = std::move(_onInterstitialClosed);
    return mi_client ? mi_client->InterstitialShow() : false;
}

int Platform::RewardGetTimeToShowing() {
    return mi_client ? mi_client->RewardGetTimeToShowing() : 0;
}

void Platform::RewardShow(bool _isShowIgnore, dg_OnRewardedNotifier _onRewardedNotifier,
                          const std::string& _key, const std::string& _value) {
    // The request is put on the notifier before the client is asked, so the details are in place
    // by the time a result can arrive. A second request overwrites the first one's callback, key
    // and value. With no notifier the callback is dropped, yet the client is still asked.
    if (Notifiers::NotifierReward* notifier = Notifiers::NotifierReward::getInstance()) {
        notifier->mDel_onRewardedNotifier = std::move(_onRewardedNotifier);
        notifier->m_key = _key;
        notifier->m_value = _value;
    }
    if (mi_client) {
        mi_client->RewardShow(_isShowIgnore, _key, _value);
    }
}

void Platform::AppQuit() {
    if (mi_client) {
        mi_client->AppQuit();
    }
}

void Platform::OnStarting() {
    RunWaiting(mDel_onStarting);
}

void Platform::OnBannerHeight(float _height) {
    RunWaiting(mDel_onBannerHeight, _height);
}

void Platform::OnInterstitialClosed() {
    RunWaiting(mDel_onInterstitialClosed);
}

// Red 1, green 0.5 and blue 0 give "#FF7F00".
std::string Platform::GetColorConversion(engine::Color _color) {
    // Appended in place: gcc 12's optimiser misreads the chain of temporaries as overlapping.
    std::string text = "#";
    // Seven characters: the hash sign and three pairs of digits.
    text.reserve(7);
    text += toHEX(_color.r);
    text += toHEX(_color.g);
    text += toHEX(_color.b);
    return text;
}

std::string Platform::toHEX(float _x) {
    // Clamped first: a component beyond 1 would read past the sixteen digits.
    const float x = _x > 0 ? (_x < 1 ? _x : 1.0f) : 0.0f;  // NaN fails both tests: 0
    // The clamp keeps n within 0 to 255, so both n / 16 and n % 16 stay within 0 to 15. For 0.5
    // the product 127.5 is cut to 127, which splits into 7 and 15 and gives "7F".
    const auto n = static_cast<int>(x * 255.0f);
    // The braces build a string from a list of two characters; the same pair in parentheses would
    // be taken as a count and a fill character.
    return {kHexDigits[static_cast<std::size_t>(n / 16)], kHexDigits[static_cast<std::size_t>(n % 16)]};
}

}  // namespace Marn::Ads::Platforms
