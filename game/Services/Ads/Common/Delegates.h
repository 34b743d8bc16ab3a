#pragma once
// The ads bridge's callback types. Each runs on the frame thread: the plugin's reports are
// handed over to it before they reach one (engine/platform/handover.h).

#include <functional>
#include <string>

namespace Marn::Ads {

// The plugin has started.
using dg_OnStarting = std::function<void()>;
// The banner's height, as a fraction of the screen's height.
using dg_OnBannerHeight = std::function<void(float /*_bannerHeight*/)>;
// The interstitial has been closed.
using dg_OnInterstitialClosed = std::function<void()>;
// The end of a rewarded ad: true when the reward is complete, false when the ad was closed
// without it; with the request's key and value.
using dg_OnRewardedNotifier =
    std::function<void(bool /*_isFinish*/, const std::string& /*_key*/, const std::string& /*_value*/)>;

}  // namespace Marn::Ads
