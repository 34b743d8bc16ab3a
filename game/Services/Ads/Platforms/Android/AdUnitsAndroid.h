#pragma once
// The ad unit data of an Android build: the four networks and Huawei's. The ads template carries
// one as the source of the real ids.

#include "game/Services/Ads/Platforms/AdUnitsData.h"

namespace Marn::Ads::Platforms::Android {

class AdUnitsAndroid final : public AdUnitsData {
public:
    AdUnitsDataShort m_huaweiAds;

    std::string_view typeName() const override { return "AdUnitsAndroid"; }

    // Keeps all five sets; a missing Huawei set leaves an empty one.
    void SetDummyData(const AdUnitsDataFull& _admobAds, const AdUnitsDataShort& _facebookAds,
                      const AdUnitsDataFull& _kemboAds, const AdUnitsDataShort& _appLovinAds,
                      const AdUnitsDataShort* _huAds) override {
        AdUnitsData::SetDummyData(_admobAds, _facebookAds, _kemboAds, _appLovinAds, _huAds);
        m_huaweiAds = _huAds != nullptr ? *_huAds : AdUnitsDataShort{};
    }
    const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
};

}  // namespace Marn::Ads::Platforms::Android
