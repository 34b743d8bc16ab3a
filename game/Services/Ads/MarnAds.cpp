/*
 * Makes the ads service through InitService, which keeps it in mi_marnAds.
 */
#include "game/Services/Ads/MarnAds.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/ServiceObject.h"

namespace Marn::Ads {

bool MarnAds::Init() {
    return Init(nullptr);
}

bool MarnAds::Init(dg_OnBannerHeight _onBannerHeight) {
    return InitService<Ads, MarnAds>(
        mi_marnAds, "_MarnAds",
        [&_onBannerHeight](Ads& ads) {
            ads.scene().platform().os().setKeepAwake(true);
            // Captured by reference and moved out, so this setup has to run before Init returns.
            ads.InitLocal(std::move(_onBannerHeight));
        },
        ServiceTemplate::Required);
}

}  // namespace Marn::Ads
