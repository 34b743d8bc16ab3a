#pragma once
// The receiver of a client's reports: the ads platform. Called on the frame thread only.

namespace Marn::Ads::Platforms {

class IOnPlatform {
public:
    IOnPlatform() = default;
    IOnPlatform(const IOnPlatform&) = delete;
    IOnPlatform& operator=(const IOnPlatform&) = delete;
    virtual ~IOnPlatform() = default;

    virtual void OnStarting() = 0;
    // The height already a fraction of the screen's height.
    virtual void OnBannerHeight(float _height) = 0;
    virtual void OnInterstitialClosed() = 0;
};

}  // namespace Marn::Ads::Platforms
