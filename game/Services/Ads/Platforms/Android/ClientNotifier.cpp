/*
 * Carries the plugin's notifications for one ad kind to the game's notifier. Register builds a
 * client and keeps it in a static list; the constructor makes its proxy, fetches the plugin's
 * registry and adds the proxy under the method for its kind. A notification then enters through a
 * proxy handler, has its numbers turned into enums, and passes through Receiver, which finds the
 * notifier or drops the call. All clients share one flag that stops further registry lookups once
 * its class proved missing.
 */
#include "game/Services/Ads/Platforms/Android/ClientNotifier.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/Common/Utils.h"
#include "game/Services/Ads/Notifiers/Notifier.h"

namespace Marn::Ads::Platforms::Android {

namespace {

using engine::Value;
using engine::WireType;
using Args = std::span<const Value>;

// The plugin sends plain ints, so the numbers of this enum and of EAdUnitPrice must agree with the
// plugin's.
IOnNotifier::EAdNetworkType Network(const Value& v) {
    return static_cast<IOnNotifier::EAdNetworkType>(v.asInt());
}
IOnNotifier::EAdUnitPrice Price(const Value& v) {
    return static_cast<IOnNotifier::EAdUnitPrice>(v.asInt());
}

}  // namespace

// The list holds pointers, so a client keeps its address when the list grows; both the returned
// reference and the handlers' captured this depend on that. Each call adds a client, even for a
// kind already registered.
ClientNotifier& ClientNotifier::Register(Notifiers::Notifier& _notifier, EAdUnitType _adUnitType) {
    ms_registered.push_back(std::make_unique<ClientNotifier>(_notifier, _adUnitType));
    return *ms_registered.back();
}

ClientNotifier::ClientNotifier(Notifiers::Notifier& _notifier, EAdUnitType _adUnitType)
    : mc_notifierClient(_notifier) {
    engine::Scene* scene = engine::Scene::current();
    // Without a scene the client is still kept by Register, but has no proxy and is unknown to the
    // plugin.
    if (scene == nullptr) {
        return;
    }
    engine::Bridge& bridge = scene->platform().bridge();
    const WireType kInt = WireType::Int();
    const WireType kString = WireType::String();
    // Each type list fixes how many arguments a handler gets and how it may read them: OnRewarded
    // declares five, so a[4] is its last string.
    proxy_ = bridge.makeProxy(
        std::string(Common::Utils::IOnNotifier),
        {{"OnLoaded", {kInt, kInt}, [this](Args a) { OnLoaded(Network(a[0]), Price(a[1])); }},
         {"OnFailedToLoad",
          {kInt, kInt, kString},
          [this](Args a) { OnFailedToLoad(Network(a[0]), Price(a[1]), a[2].asString()); }},
         {"OnShowing", {kInt, kInt}, [this](Args a) { OnShowing(Network(a[0]), Price(a[1])); }},
         {"OnClicked", {kInt, kInt}, [this](Args a) { OnClicked(Network(a[0]), Price(a[1])); }},
         {"OnClosed", {kInt, kInt}, [this](Args a) { OnClosed(Network(a[0]), Price(a[1])); }},
         {"OnRewarded", {kInt, kInt, WireType::Bool(), kString, kString}, [this](Args a) {
              OnRewarded(Network(a[0]), Price(a[1]), a[2].asBool(), a[3].asString(), a[4].asString());
          }}});

    // Tested after the proxy is made, so a client has its proxy even when there is no registry to
    // add it to.
    if (ms_isRegistryMissing) {
        return;
    }
    const engine::BridgeResult registry =
        bridge.CallStatic(Common::Utils::NotifierAdUnitType, "getInstance", {});
    // Only a missing class sets the flag. With three clients, the first one looks and fails, and
    // the other two return at the test above without a call.
    if (registry.errorKind() == engine::BridgeErrorKind::ClassNotFound) {
        ms_isRegistryMissing = true;  // the bridge has said so once; the other kinds keep quiet
        return;
    }
    mc_notifierSDK = registry.value().asObject();
    // The kind's name brings its own underscore: "AddNotifier" and "_REWARD" give
    // "AddNotifier_REWARD".
    const std::string method = "AddNotifier" + std::string(Common::Enums::Name(_adUnitType));
    bridge.Call(mc_notifierSDK, method, {proxy_.object()});
}

// Asked anew for every notification, because the notifier may go between two of them while this
// client stays registered.
Notifiers::Notifier* ClientNotifier::Receiver(std::string_view notification) const {
    Notifiers::Notifier* notifier = mc_notifierClient.get();
    if (notifier == nullptr) {
        engine::log::warning("ClientNotifier: " + std::string(notification) +
                             " for a notifier that is gone; dropped");
    }
    return notifier;
}

void ClientNotifier::OnLoaded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = Receiver("OnLoaded")) {
        n->OnLoaded(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnFailedToLoad(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                                    const std::string& _messageError) {
    if (Notifiers::Notifier* n = Receiver("OnFailedToLoad")) {
        n->OnFailedToLoad(_adNetworkType, _adUnitPrice, _messageError);
    }
}

void ClientNotifier::OnShowing(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = Receiver("OnShowing")) {
        n->OnShowing(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnClicked(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = Receiver("OnClicked")) {
        n->OnClicked(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnClosed(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice) {
    if (Notifiers::Notifier* n = Receiver("OnClosed")) {
        n->OnClosed(_adNetworkType, _adUnitPrice);
    }
}

void ClientNotifier::OnRewarded(EAdNetworkType _adNetworkType, EAdUnitPrice _adUnitPrice,
                                bool _isRewardedComplite, const std::string& _key,
                                const std::string& _value) {
    if (Notifiers::Notifier* n = Receiver("OnRewarded")) {
        n->OnRewarded(_adNetworkType, _adUnitPrice, _isRewardedComplite, _key, _value);
    }
}

// Destroys the clients, so references returned by Register end here. Clearing the flag lets the
// next client look for the registry again.
void ClientNotifier::ResetForTests() {
    ms_registered.clear();
    ms_isRegistryMissing = false;
}

}  // namespace Marn::Ads::Platforms::Android
