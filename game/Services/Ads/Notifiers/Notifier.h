#pragma once
// The ad notifiers: one component per ad kind on the "_MNotifier" object, each receiving the
// plugin's notifications for its kind (through a ClientNotifier). Only the rewarded kind acts
// on them.
//
// Registration, when a notifier of a kind is made: its me_adUnitType is set first; the first
// one of its class becomes the class's mc_this and registers with the plugin; a later one of
// the same class is neither kept nor registered.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/Services/Ads/Common/Delegates.h"
#include "game/Services/Ads/Common/Enums.h"

namespace Marn::Ads::Notifiers {

class Notifier : public engine::Component {
public:
    using EAdUnitType = Common::Enums::EAdUnitType;
    using EAdNetworkType = Common::Enums::EAdNetworkType;
    using EAdUnitPrice = Common::Enums::EAdUnitPrice;

    // The plugin's notifications, network and price as it sent them. Nothing in the base.
    virtual void OnLoaded(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/) {}
    virtual void OnFailedToLoad(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/,
                                const std::string& /*_messageError*/) {}
    virtual void OnShowing(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/) {}
    virtual void OnClicked(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/) {}
    virtual void OnClosed(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/) {}
    virtual void OnRewarded(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/,
                            bool /*_isRewardedComplite*/, const std::string& /*_key*/,
                            const std::string& /*_value*/) {}

protected:
    // Makes this notifier's plugin client for the kind, which registers it with the plugin.
    void AddNotifier(EAdUnitType _adUnitType);
};

// The registration every kind shares; Kind is the notifier's own class.
template <class Kind, Common::Enums::EAdUnitType Type>
class NotifierOfKind : public Notifier {
public:
    EAdUnitType me_adUnitType = EAdUnitType::ERROR;
    // The class's first instance; empty until one is made. Never cleared by the game.
    static inline engine::Ref<Kind> mc_this;

    void onCreated() override {
        me_adUnitType = Type;
        if (!mc_this) {
            mc_this = static_cast<Kind&>(*this);
            AddNotifier(me_adUnitType);
        }
    }
};

class NotifierBanner final : public NotifierOfKind<NotifierBanner, Common::Enums::EAdUnitType::BANNER> {};

class NotifierInterstitial final
    : public NotifierOfKind<NotifierInterstitial, Common::Enums::EAdUnitType::INTERSTITIAL> {};

// Turns the end of a rewarded ad into the one callback of the request.
class NotifierReward final : public NotifierOfKind<NotifierReward, Common::Enums::EAdUnitType::REWARD> {
public:
    // The request waiting for its end: its callback (or none), key and value.
    dg_OnRewardedNotifier mDel_onRewardedNotifier;
    std::string m_key;
    std::string m_value;

    // The first reward notifier, or nullptr before the ads start made one.
    static NotifierReward* getInstance() { return mc_this.get(); }

    // Puts a request in place of the waiting one (the platform sets the fields itself).
    void SetOnRewarded(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                       const std::string& _value);

    // Closed without the reward: the waiting callback gets false with its own key and value.
    void OnClosed(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) override;
    // The callback gets the plugin's flag, key and value.
    void OnRewarded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice, bool _isRewardedComplite,
                    const std::string& _key, const std::string& _value) override;

    // Runs the waiting callback once, if there is one, and empties the request.
    void Callback(bool _isOK, const std::string& _rewardKey, const std::string& _rewardValue);
};

// The notifiers' class fields back to their launch values (tests).
void ResetNotifiersForTests();

}  // namespace Marn::Ads::Notifiers
