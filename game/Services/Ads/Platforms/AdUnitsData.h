#pragma once
// The ad unit ids of every network, as the ads template gives them: real ones on the ads object
// (AdUnitsAndroid), test ones made from its AdUnitsDummy. The ids are template values; no code
// sets them, and one left out is sent as "".

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Marn::Ads::Platforms {

// One network's id set.
class IAdUnitsData {
public:
    virtual ~IAdUnitsData() = default;

    virtual std::string GetAppId() const = 0;
    virtual std::string GetBannerLow() const = 0;
    virtual std::string GetBannerMedium() const = 0;
    virtual std::string GetBannerHigh() const = 0;
    virtual std::string GetInterstitialLow() const = 0;
    virtual std::string GetInterstitialMedium() const = 0;
    virtual std::string GetInterstitialHigh() const = 0;
    virtual std::string GetRewardLow() const = 0;
    virtual std::string GetRewardMedium() const = 0;
    virtual std::string GetRewardHigh() const = 0;

protected:
    IAdUnitsData() = default;
    IAdUnitsData(const IAdUnitsData&) = default;
    IAdUnitsData& operator=(const IAdUnitsData&) = default;
};

// A set with the network's app id.
class AdUnitsDataFull : public IAdUnitsData {
public:
    std::string m_AppId;
    std::string m_bannerLow;
    std::string m_bannerMedium;
    std::string m_bannerHigh;
    std::string m_interstitialLow;
    std::string m_interstitialMedium;
    std::string m_interstitialHigh;
    std::string m_rewardLow;
    std::string m_rewardMedium;
    std::string m_rewardHigh;

    std::string GetAppId() const override { return m_AppId; }
    std::string GetBannerLow() const override { return m_bannerLow; }
    std::string GetBannerMedium() const override { return m_bannerMedium; }
    std::string GetBannerHigh() const override { return m_bannerHigh; }
    std::string GetInterstitialLow() const override { return m_interstitialLow; }
    std::string GetInterstitialMedium() const override { return m_interstitialMedium; }
    std::string GetInterstitialHigh() const override { return m_interstitialHigh; }
    std::string GetRewardLow() const override { return m_rewardLow; }
    std::string GetRewardMedium() const override { return m_rewardMedium; }
    std::string GetRewardHigh() const override { return m_rewardHigh; }
};

// A set for a network that takes no app id: GetAppId is always "".
class AdUnitsDataShort : public IAdUnitsData {
public:
    std::string m_bannerLow;
    std::string m_bannerMedium;
    std::string m_bannerHigh;
    std::string m_interstitialLow;
    std::string m_interstitialMedium;
    std::string m_interstitialHigh;
    std::string m_rewardLow;
    std::string m_rewardMedium;
    std::string m_rewardHigh;

    std::string GetAppId() const override { return ""; }
    std::string GetBannerLow() const override { return m_bannerLow; }
    std::string GetBannerMedium() const override { return m_bannerMedium; }
    std::string GetBannerHigh() const override { return m_bannerHigh; }
    std::string GetInterstitialLow() const override { return m_interstitialLow; }
    std::string GetInterstitialMedium() const override { return m_interstitialMedium; }
    std::string GetInterstitialHigh() const override { return m_interstitialHigh; }
    std::string GetRewardLow() const override { return m_rewardLow; }
    std::string GetRewardMedium() const override { return m_rewardMedium; }
    std::string GetRewardHigh() const override { return m_rewardHigh; }
};

// A network's ten ids in the order the plugin takes them.
struct AdUnitIds {
    std::string _appId;
    std::string _bannerLow;
    std::string _bannerMedium;
    std::string _bannerHigh;
    std::string _interstitialLow;
    std::string _interstitialMedium;
    std::string _interstitialHigh;
    std::string _rewardLow;
    std::string _rewardMedium;
    std::string _rewardHigh;

    static AdUnitIds Of(const IAdUnitsData& set);
};

// One id set per network. A component, so that a template can carry one; the test data is one
// made for the run, on no object.
class AdUnitsData : public engine::Component {
public:
    AdUnitsDataFull m_admobAds;
    AdUnitsDataShort m_facebookAds;
    AdUnitsDataFull m_kemboAds;
    AdUnitsDataShort m_appLovinAds;

    std::string_view typeName() const override { return "AdUnitsData"; }

    // Keeps the first four sets; the Huawei set (null on an iPhone) has no place here.
    virtual void SetDummyData(const AdUnitsDataFull& _admobAds, const AdUnitsDataShort& _facebookAds,
                              const AdUnitsDataFull& _kemboAds, const AdUnitsDataShort& _appLovinAds,
                              const AdUnitsDataShort* _huAds);
    // The Huawei set: none here.
    virtual const IAdUnitsData* GetHuAds() const { return nullptr; }

    const AdUnitsDataFull& GetAdmob() const { return m_admobAds; }
    const AdUnitsDataShort& GetFacebook() const { return m_facebookAds; }
    const AdUnitsDataFull& GetKemboGameId() const { return m_kemboAds; }
    const AdUnitsDataShort& GetAppLovin() const { return m_appLovinAds; }
};

// The ad unit data in use: a component of the ads object, watched (it goes with the object),
// or test data made for the run, kept alive here.
class AdUnitsDataHandle {
public:
    AdUnitsDataHandle() = default;
    explicit AdUnitsDataHandle(AdUnitsData* component) : data_(component) {}
    explicit AdUnitsDataHandle(std::shared_ptr<AdUnitsData> made)
        : made_(std::move(made)), data_(made_.get()) {}

    AdUnitsData* get() const { return data_.get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<AdUnitsData> made_;
    engine::Ref<AdUnitsData> data_;
};

}  // namespace Marn::Ads::Platforms
