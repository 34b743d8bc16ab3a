#pragma once
// The game's view of the ads service (Ads, game/Services/Ads/Ads.h).

#include <string>

#include "engine/core/vector.h"
#include "game/Services/Ads/Common/Delegates.h"
#include "game/Services/Ads/Common/Enums.h"

namespace Marn::Ads::Platforms {

class IMarnAds {
public:
    IMarnAds() = default;
    IMarnAds(const IMarnAds&) = delete;
    IMarnAds& operator=(const IMarnAds&) = delete;
    virtual ~IMarnAds() = default;

    virtual StoreType GetStoreType() = 0;
    // The Play store package name; the application's identifier when the template leaves it empty.
    virtual std::string GetGoogleAppID() = 0;
    virtual std::string GetHuaweiAppID() = 0;
    virtual std::string GetAppleAppID() = 0;
    // Sets the plugin up and asks it to start, once per run; _onStarting runs once, when the
    // plugin reports its start. Later calls change nothing and their callbacks never run.
    virtual void Starting(dg_OnStarting _onStarting) = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(BannerGravity _gravity) = 0;
    virtual void BannerSetBackground(bool _isShow) = 0;
    virtual void BannerSetBackgroundColor(engine::Color _color) = 0;
    // The banner's height as a fraction of the screen's height.
    virtual float BannerGetHeight() = 0;
    virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
    // Asks for an interstitial and answers the plugin's answer at once; the callback, in place
    // of any one waiting, runs once when the plugin reports the interstitial closed.
    virtual bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) = 0;
    virtual int RewardGetTimeToShowing() = 0;
    // Asks for a rewarded ad; the callback gets its end with the key and value.
    virtual void RewardShow(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                            const std::string& _value) = 0;
    // The same, with the plugin's ignore flag set.
    virtual void RewardShowIgnore(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                                  const std::string& _value) = 0;
    // Tells the plugin that the app quits.
    virtual void AppQuit() = 0;
};

}  // namespace Marn::Ads::Platforms
