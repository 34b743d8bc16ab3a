#include "game/Services/Ads/Platforms/Android/FakeAdsPlugin.h"

#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "game/Services/Ads/Common/Utils.h"

namespace Marn::Ads::Platforms::Android {

namespace {

using Common::Utils;
using engine::WireType;

std::vector<WireType> Bools(int n) {
    return std::vector<WireType>(static_cast<std::size_t>(n), WireType::Bool());
}

// Names, argument counts and types must follow the requests in ClientAndroid; change both
// together. A type after the argument list is the answer's, as for BannerGetHeight; the others
// declare none.
engine::FakeClass MainClass() {
    const WireType b = WireType::Bool();
    const WireType i = WireType::Int();
    const WireType s = WireType::String();
    const std::vector<WireType> tenIds(10, s);
    return engine::FakeClass(std::string(Utils::MarnAds))
        .constructor({WireType::Object(std::string(engine::kActivityClass)),
                      WireType::Object(std::string(Utils::IOnClient)), b, b, s, i, s, s, s, i, b, i})
        .method("ApplicationPause", {b})
        .method("ScenarioInit", Bools(3))
        .method("SetNetworksParams", Bools(8))
        .method("AddNetworkAdmob", tenIds)
        .method("AddNetworkFacebook", tenIds)
        .method("AddNetworkKemboAds", tenIds)
        .method("AddNetworkAppLovin", tenIds)
        .method("AddNetworkHuAds", tenIds)
        .method("CreateBannerXml", {b, i, b, s})
        .method("InterstitialSetPeriodShow", {i})
        .method("Starting", {})
        .method("BannerShow", {})
        .method("BannerHide", {})
        .method("BannerSetGravity", {i})
        .method("BannerSetBackground", {b})
        .method("BannerSetBackgroundColor", {s})
        .method("BannerGetHeight", {}, WireType::Float())
        .method("InterstitialShow", {}, b)
        .method("RewardGetTimeToShowing", {}, i)
        .method("RewardShow", {b, s, s})
        .method("AppQuit", {});
}

// The three method names must equal what ClientNotifier builds from "AddNotifier" and the kind's
// name.
engine::FakeClass RegistryClass() {
    const WireType notifier = WireType::Object(std::string(Utils::IOnNotifier));
    return engine::FakeClass(std::string(Utils::NotifierAdUnitType))
        .constructor({})
        .staticMethod("getInstance", {}, WireType::Object(std::string(Utils::NotifierAdUnitType)))
        .method("AddNotifier_BANNER", {notifier})
        .method("AddNotifier_INTERSTITIAL", {notifier})
        .method("AddNotifier_REWARD", {notifier});
}

}  // namespace

// The classes are defined before New is called, since the registry is made from one of them.
void DefineFakeAdsPlugin(engine::Platform& platform) {
    engine::FakePlugin& fake = platform.plugin();
    fake.define(MainClass());
    fake.define(RegistryClass());
    // The one registry, made by the plugin itself.
    const engine::BridgeResult registry = platform.bridge().New(Utils::NotifierAdUnitType, {});
    // Every getInstance call gets this same object, so all notifier clients add themselves to one
    // registry.
    fake.answer(Utils::NotifierAdUnitType, "getInstance", registry.value());
    AnswerStartingWith(fake, engine::ReactionTiming::FromWorker);
}

// The old reaction is removed first, so a second call replaces the timing and does not add another
// OnStarting report.
void AnswerStartingWith(engine::FakePlugin& fake, engine::ReactionTiming timing) {
    fake.stopReacting(Utils::MarnAds, "Starting");
    // Index 1 counts from zero: argument 0 of the main object's construction is the activity,
    // argument 1 the IOnClient proxy to be called.
    fake.react(Utils::MarnAds, "Starting",
               {engine::ProxySource::constructionArgument(1), "OnStarting", {}, timing});
}

}  // namespace Marn::Ads::Platforms::Android
