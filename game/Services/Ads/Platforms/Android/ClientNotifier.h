#pragma once
// One ad kind's plugin client: a proxy of "com.marnads.marnplugin.core.IOnNotifier", registered
// with the plugin's notifier registry, passing that kind's notifications to its notifier.
//
// - Register makes it: it gets the registry ("getInstance" of
//   "com.marnads.marnplugin.core.NotifierAdUnitType") and calls "AddNotifier" + the kind's name
//   ("AddNotifier_REWARD") with itself as the one argument.
// - The registry holds its clients for as long as the plugin lives, so they are kept here, not
//   by their notifiers. A notification for a notifier that has gone is dropped with a warning.
// - Notifications run on the frame thread, handed over in order of arrival, never inside the
//   plugin's call (engine/platform/bridge.h).
// - Without the registry class, the first client's call logs the bridge's error and the others
//   stay quiet.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/bridge.h"
#include "engine/scene/ref.h"
#include "game/Services/Ads/Common/Enums.h"
#include "game/Services/Ads/Platforms/IOnNotifier.h"

namespace Marn::Ads::Notifiers {
class Notifier;
}

namespace Marn::Ads::Platforms::Android {

class ClientNotifier final : public IOnNotifier {
public:
    using EAdUnitType = Common::Enums::EAdUnitType;

    // Makes the client of the notifier for that kind, registers it with the plugin, and keeps it.
    static ClientNotifier& Register(Notifiers::Notifier& _notifier, EAdUnitType _adUnitType);

    ClientNotifier(Notifiers::Notifier& _notifier, EAdUnitType _adUnitType);

    void OnLoaded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnFailedToLoad(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                        const std::string& _messageError) override;
    void OnShowing(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnClicked(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnClosed(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    void OnRewarded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice, bool _isRewardedComplite,
                    const std::string& _key, const std::string& _value) override;

    // What goes to the plugin: this client as its interface.
    const engine::ObjectRef& proxy() const { return proxy_.object(); }

    // Forgets the kept clients (tests).
    static void ResetForTests();

private:
    // The notifier, or nullptr (with a warning naming the notification) once it has gone.
    Notifiers::Notifier* Receiver(std::string_view notification) const;

    engine::Proxy proxy_;
    engine::ObjectRef mc_notifierSDK;
    engine::Ref<Notifiers::Notifier> mc_notifierClient;

    static inline std::vector<std::unique_ptr<ClientNotifier>> ms_registered;
    static inline bool ms_isRegistryMissing = false;
};

}  // namespace Marn::Ads::Platforms::Android
