/*
 * Flattens one network's id set into the ten plain strings of AdUnitIds, and copies a group of
 * sets into the component.
 */
#include "game/Services/Ads/Platforms/AdUnitsData.h"

namespace Marn::Ads::Platforms {

// The list fills the fields by position: as all ten are strings, two swapped getters would still
// compile.
AdUnitIds AdUnitIds::Of(const IAdUnitsData& set) {
    return {
        set.GetAppId(),           set.GetBannerLow(),          set.GetBannerMedium(),     set.GetBannerHigh(),
        set.GetInterstitialLow(), set.GetInterstitialMedium(), set.GetInterstitialHigh(), set.GetRewardLow(),
        set.GetRewardMedium(),    set.GetRewardHigh()};
}

void AdUnitsData::SetDummyData(const AdUnitsDataFull& _admobAds, const AdUnitsDataShort& _facebookAds,
                               const AdUnitsDataFull& _kemboAds, const AdUnitsDataShort& _appLovinAds,
                               const AdUnitsDataShort* /*_huAds*/) {
    m_admobAds = _admobAds;
    m_facebookAds = _facebookAds;
    m_kemboAds = _kemboAds;
    m_appLovinAds = _appLovinAds;
}

}  // namespace Marn::Ads::Platforms
