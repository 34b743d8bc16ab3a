#pragma once
// One ad kind's notifications, as the plugin sends them: the network and the unit's price tier
// first, passed on unchanged even when they name no value of their enumeration.

#include <string>

#include "game/Services/Ads/Common/Enums.h"

namespace Marn::Ads::Platforms {

class IOnNotifier {
public:
    using EAdNetworkType = Common::Enums::EAdNetworkType;
    using EAdUnitPrice = Common::Enums::EAdUnitPrice;

    IOnNotifier() = default;
    IOnNotifier(const IOnNotifier&) = delete;
    IOnNotifier& operator=(const IOnNotifier&) = delete;
    virtual ~IOnNotifier() = default;

    virtual void OnLoaded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) = 0;
    virtual void OnFailedToLoad(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                                const std::string& _messageError) = 0;
    virtual void OnShowing(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) = 0;
    virtual void OnClicked(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) = 0;
    virtual void OnClosed(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) = 0;
    virtual void OnRewarded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                            bool _isRewardedComplite, const std::string& _key, const std::string& _value) = 0;
};

}  // namespace Marn::Ads::Platforms
