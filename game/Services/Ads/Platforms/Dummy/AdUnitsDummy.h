#pragma once
// The test ids, on the ads template: one set per network for Android and for the iPhone. Not
// ad unit data itself: SetData makes that, for the device the game runs on.

#include <memory>

#include "game/Services/Ads/Platforms/AdUnitsData.h"

namespace Marn::Ads::Platforms::Dummy {

class AdUnitsDummy : public engine::Component {
public:
    AdUnitsDataFull m_androidAdmob;
    AdUnitsDataShort m_androidFacebook;
    AdUnitsDataFull m_androidKemboAds;
    AdUnitsDataShort m_androidAppLovin;
    AdUnitsDataShort m_androidHuaweiAds;

    AdUnitsDataFull m_iOSAdmob;
    AdUnitsDataShort m_iOSFacebook;
    AdUnitsDataFull m_iOSKemboAds;
    AdUnitsDataShort m_iOSAppLovin;

    std::string_view typeName() const override { return "AdUnitsDummy"; }

    // New test data, on no object: on an iPhone the iPhone sets and no Huawei set, anywhere
    // else the Android sets with Huawei's.
    virtual std::shared_ptr<AdUnitsData> SetData();
};

}  // namespace Marn::Ads::Platforms::Dummy
