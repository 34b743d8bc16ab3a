/*
 * Passes the game's ad requests to the ads platform behind a null check, so a call made before the
 * platform is set does nothing, or answers 0 or false. InitLocal must come first: it chooses the
 * package name, takes the platform instance and gives it the account settings. Starting then hands
 * over the remaining settings once, in a fixed order. Callbacks are moved along to the platform,
 * not kept here.
 */
#include "game/Services/Ads/Ads.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/Platforms/Platform.h"

namespace Marn::Ads {

namespace {

// Shorter than this, the Play store field cannot be a package name: the app's own is sent.
constexpr std::size_t kShortestPackageName = 6;

// Empty when no scene is current, so PackageName and GetGoogleAppID can both answer an empty
// string.
std::string ApplicationIdentifier() {
    engine::Scene* scene = engine::Scene::current();
    return scene != nullptr ? scene->platform().os().appIdentifier() : std::string();
}

}  // namespace

std::string Ads::PackageName() const {
    switch (m_storeType) {
        case StoreType::Huawei:
            return m_Huawei_AppID;
        case StoreType::Apple:
            return m_Apple_AppID;
        case StoreType::GooglePlay:
            break;
    }
    // A store number outside the three cases also lands here. "a.b.c" has 5 characters, so the
    // app's own identifier is sent; "com.example.camptrip" has 20 and goes as it is.
    return m_GooglePlay_PackageName.size() >= kShortestPackageName ? m_GooglePlay_PackageName
                                                                   : ApplicationIdentifier();
}

std::string Ads::GetGoogleAppID() {
    // Only an empty field is replaced here, with no length test: "a.b.c" is returned as it stands,
    // while PackageName would give the app's identifier.
    return m_GooglePlay_PackageName.empty() ? ApplicationIdentifier() : m_GooglePlay_PackageName;
}

void Ads::InitLocal(dg_OnBannerHeight _onBannerHeight) {
    const std::string packageName = PackageName();
    // Set before InitPlatform answers, so the requests below reach the platform even when it
    // returns false.
    mi_platform = &Platforms::Platform::getInstance();
    if (!mi_platform->InitPlatform(std::move(_onBannerHeight), m_isClienIDUsing,
                                   m_isShowRequestPermissionPolicy, m_yourPolicyLink, m_marnAdsAccountId,
                                   m_marnAdsToken, packageName, static_cast<int>(m_contentRating),
                                   m_isTesting, static_cast<int>(m_storeType))) {
        engine::log::error("InitPlatform = ERROR");
    }
}

void Ads::Starting(dg_OnStarting _onStarting) {
    // Without a platform m_isStart stays false, so a call before InitLocal does not use up the one
    // start.
    if (m_isStart || mi_platform == nullptr) {
        return;
    }
    m_isStart = true;
    mi_platform->SetNotifier(transform());
    mi_platform->ScenarioInit(m_bannerIsUse, m_interstitialIsUse, m_rewardIsUse);
    // Eight bools in a row: a swapped pair would still compile. The order differs from that of the
    // fields in Ads.h, where m_isMarnAdvertising comes before m_isCrossPromotion.
    mi_platform->SetNetworksParams(m_isAdmob, m_isFacebook, m_isKemboAds, m_isCrossPromotion, m_isExchange,
                                   m_isMarnAdvertising, m_isHuAds, m_isAppLovin);
    mi_platform->SetAdUnitData(m_isTesting, gameObject());
    mi_platform->CreateBannerXml(m_bannerStartAwake, static_cast<int>(m_bannerGravity), m_bannerIsBackgraund,
                                 m_bannerBackgraungColor);
    InterstitialSetPeriodShow(m_interstitialPeriodShow);
    mi_platform->Starting(std::move(_onStarting));
}

void Ads::BannerShow() {
    if (mi_platform != nullptr) {
        mi_platform->BannerShow();
    }
}

void Ads::BannerHide() {
    if (mi_platform != nullptr) {
        mi_platform->BannerHide();
    }
}

void Ads::BannerSetGravity(BannerGravity _gravity) {
    if (mi_platform != nullptr) {
        mi_platform->BannerSetGravity(_gravity);
    }
}

void Ads::BannerSetBackground(bool _isShow) {
    if (mi_platform != nullptr) {
        mi_platform->BannerSetBackground(_isShow);
    }
}

void Ads::BannerSetBackgroundColor(engine::Color _color) {
    if (mi_platform != nullptr) {
        mi_platform->BannerSetBackgroundColor(_color);
    }
}

float Ads::BannerGetHeight() {
    return mi_platform != nullptr ? mi_platform->BannerGetHeight() : 0.0f;
}

void Ads::InterstitialSetPeriodShow(int _periodShow) {
    if (mi_platform != nullptr) {
        mi_platform->InterstitialSetPeriodShow(_periodShow);
    }
}

bool Ads::InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) {
    // False means either that there is no platform or that the platform answered false; without a
    // platform the callback is dropped unrun.
    return mi_platform != nullptr && mi_platform->InterstitialShow(std::move(_onInterstitialClosed));
}

int Ads::RewardGetTimeToShowing() {
    return mi_platform != nullptr ? mi_platform->RewardGetTimeToShowing() : 0;
}

void Ads::RewardShow(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                     const std::string& _value) {
    if (mi_platform != nullptr) {
        // The first argument is all that separates this from RewardShowIgnore, which passes true.
        mi_platform->RewardShow(false, std::move(_onRewardedNotifier), _key, _value);
    }
}

void Ads::RewardShowIgnore(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                           const std::string& _value) {
    if (mi_platform != nullptr) {
        mi_platform->RewardShow(true, std::move(_onRewardedNotifier), _key, _value);
    }
}

void Ads::AppQuit() {
    if (mi_platform != nullptr) {
        mi_platform->AppQuit();
    }
}

void Ads::onApplicationPause(bool isPaused) {
    if (mi_platform != nullptr) {
        mi_platform->ApplicationPause(isPaused);
    }
}

}  // namespace Marn::Ads
