#pragma once
// The game's way into the ads service: MarnAds makes it from the template "_MarnAds" and hands
// it out. The logo splash makes it in the normal run; the main menu, when the app did not come
// through the splash; the ads test panel in the test scene.
//
// - Init returns true only for the call that made the service, and getInstance is set once it
//   has returned. A later Init returns false and does nothing else.
// - Init keeps the screen awake, makes the "_MarnAds" object (kept across scene loads), sets up
//   the plugin client (Ads::InitLocal) and logs the warning "Create _MarnAds ...".
// - Without the template, or with a template that carries no Ads, Init logs an error, returns
//   false and getInstance stays empty.

#include "engine/scene/ref.h"
#include "game/Services/Ads/Ads.h"

namespace Marn::Ads {

class MarnAds final : public Ads {
public:
    std::string_view typeName() const override { return "MarnAds"; }

    static bool Init();
    // The banner-height callback waits for the plugin's first height report.
    static bool Init(dg_OnBannerHeight _onBannerHeight);
    // The ads service, or nullptr before the first Init.
    static Platforms::IMarnAds* getInstance() { return mi_marnAds.get(); }

    static void ResetForTests() { mi_marnAds = nullptr; }

private:
    static inline engine::Ref<Ads> mi_marnAds;
};

}  // namespace Marn::Ads
