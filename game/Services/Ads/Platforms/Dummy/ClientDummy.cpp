/*
 * Holds the two parts of the dummy client that do work: finding test ids on a game object and
 * turning a banner height into a fraction for the receiver given at construction. That receiver is
 * kept as a plain pointer, so it must outlive the client.
 */
#include "game/Services/Ads/Platforms/Dummy/ClientDummy.h"

#include "engine/scene/game_object.h"
#include "game/Services/Ads/Platforms/Dummy/AdUnitsDummy.h"

namespace Marn::Ads::Platforms::Dummy {

ClientDummy::ClientDummy(IOnPlatform& _onPlatform, bool /*_isClienIDUsing*/,
                         bool /*_isShowRequestPermissionPolicy*/, const std::string& /*_yourPolicyLink*/,
                         int /*_languageCode*/, const std::string& /*_marnAdsAccountId*/,
                         const std::string& /*_marnAdsToken*/, const std::string& /*_packageName*/,
                         int /*_contentRating*/, bool /*_isTesting*/, int /*_eStoreType*/)
    : mi_onPlatform(&_onPlatform) {}

AdUnitsDataHandle ClientDummy::GetAdUnitsData(engine::GameObject& _objMarnAdsManager) {
    // A missing component fails the cast too, and the caller gets an empty handle.
    if (auto* dummy = dynamic_cast<AdUnitsDummy*>(_objMarnAdsManager.getComponent("AdUnitsDummy"))) {
        return AdUnitsDataHandle(dummy->SetData());
    }
    return {};
}

void ClientDummy::OnBannerHeight(float _heightPixels) {
    const float height = ScreenHeightPixels();
    // 192 pixels on a 1920 pixel screen are reported as 0.1; the test keeps a zero height from
    // becoming a divisor.
    mi_onPlatform->OnBannerHeight(height > 0 ? _heightPixels / height : 0.0f);
}

}  // namespace Marn::Ads::Platforms::Dummy
