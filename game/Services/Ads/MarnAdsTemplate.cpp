/*
 * Builds the "_MarnAds" object: one ads component with its settings, and two components of ad unit
 * ids, real and test, on the same root. SetUpAds fills the fields that Ads::InitLocal and
 * Ads::Starting read later, so a setting has to be in place before those run. ShortSet and FullSet
 * make the id strings from a prefix, the full one adding an app id.
 */
#include "game/Services/Ads/MarnAdsTemplate.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Ads/Platforms/Android/AdUnitsAndroid.h"
#include "game/Services/Ads/Platforms/Dummy/AdUnitsDummy.h"

namespace Marn::Ads {

namespace {

using Platforms::AdUnitsDataFull;
using Platforms::AdUnitsDataShort;

// The banner's background: the yellow of the game's buttons, #FFEB04 on the wire.
constexpr engine::Color kBannerYellow{1, 0.92156863f, 0.015686275f, 1};
// Interstitials at most this often (the plugin's unit).
constexpr int kInterstitialPeriod = 60;

// A set of made-up ids, "<prefix>-banner-low" and so on; the app id when the set takes one.
AdUnitsDataShort ShortSet(const std::string& prefix) {
    // Only the prefix varies between sets: "facebook" gives "facebook-banner-low".
    AdUnitsDataShort s;
    s.m_bannerLow = prefix + "-banner-low";
    s.m_bannerMedium = prefix + "-banner-medium";
    s.m_bannerHigh = prefix + "-banner-high";
    s.m_interstitialLow = prefix + "-interstitial-low";
    s.m_interstitialMedium = prefix + "-interstitial-medium";
    s.m_interstitialHigh = prefix + "-interstitial-high";
    s.m_rewardLow = prefix + "-reward-low";
    s.m_rewardMedium = prefix + "-reward-medium";
    s.m_rewardHigh = prefix + "-reward-high";
    return s;
}

// Starts from ShortSet so that both kinds spell their ids alike, then copies field by field; a
// field added to the sets must be added here too, or it stays at its default. "admob" gives the
// app id "admob-app".
AdUnitsDataFull FullSet(const std::string& prefix) {
    const AdUnitsDataShort s = ShortSet(prefix);
    AdUnitsDataFull f;
    f.m_AppId = prefix + "-app";
    f.m_bannerLow = s.m_bannerLow;
    f.m_bannerMedium = s.m_bannerMedium;
    f.m_bannerHigh = s.m_bannerHigh;
    f.m_interstitialLow = s.m_interstitialLow;
    f.m_interstitialMedium = s.m_interstitialMedium;
    f.m_interstitialHigh = s.m_interstitialHigh;
    f.m_rewardLow = s.m_rewardLow;
    f.m_rewardMedium = s.m_rewardMedium;
    f.m_rewardHigh = s.m_rewardHigh;
    return f;
}

void SetUpAds(Ads& ads) {
    ads.m_storeType = StoreType::GooglePlay;
    // Long enough for Ads::PackageName to send it in place of the app's identifier.
    ads.m_GooglePlay_PackageName = "com.example.camptrip";
    ads.m_Huawei_AppID = "";
    ads.m_Apple_AppID = "";
    ads.m_marnAdsAccountId = "";  // the real ones are the maker's, never in the sources
    ads.m_marnAdsToken = "";
    // Read twice: InitLocal passes it to InitPlatform, and Starting passes it to SetAdUnitData.
    ads.m_isTesting = true;
    ads.m_contentRating = ContentRating::Children;
    ads.m_isClienIDUsing = false;
    ads.m_isShowRequestPermissionPolicy = true;
    ads.m_yourPolicyLink = "https://example.org/privacy";
    ads.m_isAdmob = true;
    ads.m_isFacebook = true;
    ads.m_isKemboAds = true;
    ads.m_isMarnAdvertising = true;
    ads.m_isCrossPromotion = true;
    ads.m_isExchange = true;
    // Off, though huawei ids are filled in below: the switches and the ids are handed over in
    // separate calls.
    ads.m_isHuAds = false;
    ads.m_isAppLovin = true;
    ads.m_bannerIsUse = true;
    ads.m_bannerStartAwake = true;
    ads.m_bannerIsBackgraund = true;
    // 0.92156863 is 235/255 and 0.015686275 is 4/255, hence the EB and 04 of the wire form.
    ads.m_bannerBackgraungColor = kBannerYellow;
    ads.m_bannerGravity = BannerGravity::Bottom;
    ads.m_interstitialIsUse = true;
    ads.m_interstitialPeriodShow = kInterstitialPeriod;
    ads.m_rewardIsUse = true;
}

}  // namespace

engine::Template MarnAdsTemplate() {
    // The name is the one MarnAds::Init asks for; the two must stay the same.
    return engine::Template{"_MarnAds", [](engine::GameObject& root) {
                                SetUpAds(root.addComponent<MarnAds>());

                                // Ads::Starting hands its own game object to SetAdUnitData, so the
                                // id components belong on this root and not on a child.
                                auto& real = root.addComponent<Platforms::Android::AdUnitsAndroid>();
                                real.m_admobAds = FullSet("admob");
                                real.m_facebookAds = ShortSet("facebook");
                                real.m_kemboAds = FullSet("kembo");
                                real.m_appLovinAds = ShortSet("applovin");
                                real.m_huaweiAds = ShortSet("huawei");

                                // The test ids are split by system; the iOS group has no huawei
                                // set.
                                auto& test = root.addComponent<Platforms::Dummy::AdUnitsDummy>();
                                test.m_androidAdmob = FullSet("test-android-admob");
                                test.m_androidFacebook = ShortSet("test-android-facebook");
                                test.m_androidKemboAds = FullSet("test-android-kembo");
                                test.m_androidAppLovin = ShortSet("test-android-applovin");
                                test.m_androidHuaweiAds = ShortSet("test-android-huawei");
                                test.m_iOSAdmob = FullSet("test-ios-admob");
                                test.m_iOSFacebook = ShortSet("test-ios-facebook");
                                test.m_iOSKemboAds = FullSet("test-ios-kembo");
                                test.m_iOSAppLovin = ShortSet("test-ios-applovin");
                            }};
}

}  // namespace Marn::Ads
