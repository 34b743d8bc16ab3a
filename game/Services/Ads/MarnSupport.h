#pragma once
// The game's one-line ad requests, on the ads service (MarnAds::getInstance). Before the
// service exists they send nothing: BannerShow still answers true, InterstitialShow false.

#include <string>

#include "game/Services/Ads/Common/Delegates.h"

namespace Marn::Ads {

class MarnSupport {
public:
    MarnSupport() = delete;

    // Shows the banner; true.
    static bool BannerShow();
    // Asks for an interstitial in place of any callback waiting, and answers the plugin's
    // answer at once, without waiting for an ad to show or close.
    static bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed);
    static void RewardShow(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                           const std::string& _value);
    static void RewardShowIgnore(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                                 const std::string& _value);
};

}  // namespace Marn::Ads
