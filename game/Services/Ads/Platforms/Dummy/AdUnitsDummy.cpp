/*
 * Chooses between the two families of test ids by the kind of device under the current scene and
 * packs the chosen one into a fresh AdUnitsData.
 */
#include "game/Services/Ads/Platforms/Dummy/AdUnitsDummy.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/Platforms/Android/AdUnitsAndroid.h"

namespace Marn::Ads::Platforms::Dummy {

std::shared_ptr<AdUnitsData> AdUnitsDummy::SetData() {
    engine::Scene* scene = engine::Scene::current();
    const bool isIPhone =
        scene != nullptr && scene->platform().os().deviceKind() == engine::DeviceKind::IPhone;
    // With no current scene the flag stays false, so the Android sets are the fallback. The iPhone
    // branch passes null where the Android one passes its Huawei set.
    if (isIPhone) {
        auto data = std::make_shared<AdUnitsData>();
        data->SetDummyData(m_iOSAdmob, m_iOSFacebook, m_iOSKemboAds, m_iOSAppLovin, nullptr);
        return data;
    }
    auto data = std::make_shared<Android::AdUnitsAndroid>();
    data->SetDummyData(m_androidAdmob, m_androidFacebook, m_androidKemboAds, m_androidAppLovin,
                       &m_androidHuaweiAds);
    return data;
}

}  // namespace Marn::Ads::Platforms::Dummy
