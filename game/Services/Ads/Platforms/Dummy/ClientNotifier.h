#pragma once
// The dummy client's notifier link: it registers nowhere and passes each notification
// unchanged to its notifier. Made by tests only.

#include <string>

#include "engine/scene/ref.h"
#include "game/Services/Ads/Common/Enums.h"
#include "game/Services/Ads/Platforms/IOnNotifier.h"

namespace Marn::Ads::Notifiers {
class Notifier;
}

namespace Marn::Ads::Platforms::Dummy {

class ClientNotifier final : public IOnNotifier {
public:
    // The kind is taken and not used.
    ClientNotifier(Notifiers::Notifier& _notifier, Common::Enums::EAdUnitType _adUnitType);

    void OnLoaded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnFailedToLoad(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                        const std::string& _messageError) override;
    void OnShowing(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnClicked(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnClosed(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnRewarded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice, bool _isRewardedComplite,
                    const std::string& _key, const std::string& _value) override;

private:
    engine::Ref<Notifiers::Notifier> mc_notifierClient;  // a gone notifier hears nothing
};

}  // namespace Marn::Ads::Platforms::Dummy
