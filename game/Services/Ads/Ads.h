#pragma once
// The ads side of the services bridge as the game calls it.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Marn::Ads {

using dg_OnStarting = std::function<void()>;
using dg_OnInterstitialClosed = std::function<void()>;

class IMarnAds {
public:
    virtual ~IMarnAds() = default;
    // Acts once per service: sets it up and asks the plugin to start; _onStarting is called
    // once, in the frame loop, when the plugin reports its start. Later calls do nothing.
    virtual void Starting(dg_OnStarting _onStarting) = 0;
    // Whether the banner is drawn on a background.
    virtual void BannerSetBackground(bool isShow) = 0;
};

// The ads service: the component of the "_MarnAds" object.
class Ads : public engine::Behaviour, public IMarnAds {
public:
    void Starting(dg_OnStarting _onStarting) override;
    void BannerSetBackground(bool isShow) override;
    void update() override;

    // The pending interstitial callback, replaced by each request.
    dg_OnInterstitialClosed mDel_onInterstitialClosed;

private:
    bool m_isStart = false;
    dg_OnStarting mDel_onStarting;
    int m_framesToStart = -1;
};

class MarnAds final : public Ads {
public:
    // Makes the ads service from the template "_MarnAds" unless it exists: true when it was made.
    static bool Init();
    // The ads service, or nullptr before the first Init.
    static IMarnAds* getInstance();

private:
    static inline engine::Ref<Ads> mi_marnAds;
};

class MarnSupport {
public:
    MarnSupport() = delete;
    // Asks the plugin to show the banner; true.
    static bool BannerShow();
    // Stores the callback in place of any pending one and asks for an interstitial; the
    // plugin's answer is whether one is shown.
    static bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed);
};

}  // namespace Marn::Ads
