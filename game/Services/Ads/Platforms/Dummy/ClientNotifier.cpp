/*
 * Relays one ad kind's events to a notifier that lives elsewhere and may disappear first. Each
 * method looks the notifier up again through the shared reference, forwards its arguments in the
 * same order, and does nothing when the lookup gives null. Nothing is queued, so an event that
 * finds no notifier is dropped.
 */
#include "game/Services/Ads/Platforms/Dummy/ClientNotifier.h"

#include "game/Services/Ads/Notifiers/Notifier.h"

namespace Marn::Ads::Platforms::Dummy {

ClientNotifier::ClientNotifier(Notifiers::Notifier& _notifier, Common::Enums::EAdUnitType /*_adUnitType*/)
    : mc_notifierClient(_notifier) {}

void ClientNotifier::OnLoaded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    // The pointer is fetched for this one call and not kept between events, because the notifier
    // can go away in between.
    if (Notifiers::Notifier* n = mc_notifierClient.get()) {
        n->OnLoaded(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnFailedToLoad(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                                    const std::string& _messageError) {
    if (Notifiers::Notifier* n = mc_notifierClient.get()) {
        n->OnFailedToLoad(_adNetworkType, _adUnitPrice, _messageError);
    }
}

void ClientNotifier::OnShowing(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = mc_notifierClient.get()) {
        n->OnShowing(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnClicked(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = mc_notifierClient.get()) {
        n->OnClicked(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnClosed(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = mc_notifierClient.get()) {
        n->OnClosed(_adNetworkType, _adUnitPrice);
    }
}

// The key and value come from the caller's arguments; this class stores neither, so nothing here
// ties a reward to an earlier request.
void ClientNotifier::OnRewarded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                                bool _isRewardedComplite, const std::string& _key,
                                const std::string& _value) {
    if (Notifiers::Notifier* n = mc_notifierClient.get()) {
        n->OnRewarded(_adNetworkType, _adUnitPrice, _isRewardedComplite, _key, _value);
    }
}

}  // namespace Marn::Ads::Platforms::Dummy
