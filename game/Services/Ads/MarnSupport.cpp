/*
 * Forwards ad requests to the current ads service, looked up anew on each call, so callers need
 * neither hold it nor test for it.
 */
#include "game/Services/Ads/MarnSupport.h"

#include "game/Services/Ads/MarnAds.h"

namespace Marn::Ads {

bool MarnSupport::BannerShow() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->BannerShow();
    }
    // Says nothing about the banner itself; GuiExample::OnInit passes it on as the background
    // switch.
    return true;
}

bool MarnSupport::InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) {
    Platforms::IMarnAds* ads = MarnAds::getInstance();
    // The callback is moved only once a service is found; without one it never runs.
    return ads != nullptr && ads->InterstitialShow(std::move(_onInterstitialClosed));
}

void MarnSupport::RewardShow(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                             const std::string& _value) {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->RewardShow(std::move(_onRewardedNotifier), _key, _value);
    }
}

void MarnSupport::RewardShowIgnore(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                                   const std::string& _value) {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->RewardShowIgnore(std::move(_onRewardedNotifier), _key, _value);
    }
}

}  // namespace Marn::Ads
