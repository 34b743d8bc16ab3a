/*
 * Connects the extras platform to the plugin's Java object. The constructor first makes a proxy
 * whose callbacks lead into the IOnClient handlers, then builds the plugin object with it, so
 * answers have somewhere to go before a request can be sent. Requests then go through Request,
 * which folds a missing scene, a missing plugin object and a refused call into one empty result.
 * Only GetRateValue and AppTryQuit look at that result. The link methods do not touch the bridge.
 */
#include "game/Services/Extra/Platforms/Android/ClientAndroid.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/Extra/Common/Utils.h"
#include "game/Services/Extra/Platforms/Links.h"

namespace Marn::Extra::Platforms::Android {

namespace {

using Common::Utils;
using engine::Value;
using engine::WireType;

// Looked up for each use instead of stored, because the client is not tied to one scene while the
// bridge is reached through the current one.
engine::Bridge* BridgeOfThisRun() {
    engine::Scene* scene = engine::Scene::current();
    return scene != nullptr ? &scene->platform().bridge() : nullptr;
}

}  // namespace

ClientAndroid::ClientAndroid(IOnPlatform& _onPlatform) : IOnClient(_onPlatform) {
    engine::Bridge* bridge = BridgeOfThisRun();
    // Nothing retries the construction: a client made without a scene has no plugin object for
    // good, and its requests all come back empty.
    if (bridge == nullptr) {
        return;
    }
    using Answer = void (IOnClient::*)(int);
    // Adapts a handler to the proxy's callback form. Reading a[0] relies on each method being
    // declared with exactly one int below, and the captured this means a callback must not run
    // once the client is gone.
    const auto answer = [this](Answer onAnswer) {
        return [this, onAnswer](std::span<const Value> a) { (this->*onAnswer)(a[0].asInt()); };
    };
    const std::vector<WireType> oneInt{WireType::Int()};
    proxy_ = bridge->makeProxy(
        std::string(Utils::IOnClient),
        {{"OnRateDialogResult", oneInt, answer(&IOnClient::OnRateDialogResult)},
         {"OnPopupsResponse", oneInt, answer(&IOnClient::OnPopupsResponse)},
         {"OnCheckPermissionCamera", oneInt, answer(&IOnClient::OnCheckPermissionCamera)},
         {"OnShowRequestPermissionCamera", oneInt, answer(&IOnClient::OnShowRequestPermissionCamera)},
         {"OnShowRequestPermissionMicrophone", oneInt, answer(&IOnClient::OnShowRequestPermissionMicrophone)},
         {"OnAppTryQuit", oneInt, answer(&IOnClient::OnAppTryQuit)}});

    const engine::BridgeResult activity =
        bridge->GetStatic(engine::kHostPlayerClass, engine::kCurrentActivityField);
    // The order is fixed by the plugin's constructor: the activity first, the client proxy second.
    const engine::BridgeResult made = bridge->New(Utils::MarnExtra, {activity.value(), proxy_.object()});
    mc_sdk = made.value().asObject();
}

std::optional<Value> ClientAndroid::Request(std::string_view method, const std::vector<Value>& arguments) {
    engine::Bridge* bridge = BridgeOfThisRun();
    if (!mc_sdk || bridge == nullptr) {
        return std::nullopt;  // no plugin object: its construction has said why
    }
    engine::BridgeResult answer = bridge->Call(mc_sdk, method, arguments);
    if (!answer.ok()) {
        return std::nullopt;  // the bridge has logged it
    }
    return answer.value();
}

int ClientAndroid::GetRateValue() {
    // Not rated, when the plugin cannot say.
    return Request("GetRateValue", {}).value_or(Value(std::int32_t{0})).asInt();
}

// A refusal is not passed on to the caller, who then simply gets no OnRateDialogResult.
void ClientAndroid::ShowRateDialog() {
    Request("ShowRateDialog", {});
}

void ClientAndroid::SendRateDialogAnalitics() {
    Request("SendRateDialogAnalitics", {});
}

std::string ClientAndroid::GetUrlRate(const std::string& _shareHost) {
    return UrlRate(_shareHost);
}

std::string ClientAndroid::GetUrlSite(const std::string& _urlYourSite) {
    return UrlSite(_urlYourSite);
}

std::string ClientAndroid::GetUrlMoreGames(const std::string& _developerName) {
    return UrlMoreGames(_developerName);
}

void ClientAndroid::ToastShow(int _showTime, const std::string& _message) {
    // The time code goes first and unchanged, so a short toast is sent as 1 and its text.
    Request("ToastShow", {_showTime, _message});
}

void ClientAndroid::PopupsShow(const std::string& _title, const std::string& _mess,
                               const std::string& _butYes) {
    // The three overloads share one Java method name and differ only in the number of strings,
    // from three here up to five.
    Request("PopupsShow", {_title, _mess, _butYes});
}

void ClientAndroid::PopupsShow(const std::string& _title, const std::string& _mess,
                               const std::string& _butYes, const std::string& _butNo) {
    Request("PopupsShow", {_title, _mess, _butYes, _butNo});
}

void ClientAndroid::PopupsShow(const std::string& _title, const std::string& _mess,
                               const std::string& _butYes, const std::string& _butNo,
                               const std::string& _butLaiter) {
    Request("PopupsShow", {_title, _mess, _butYes, _butNo, _butLaiter});
}

void ClientAndroid::CheckPermissionCamera() {
    Request("CheckPermissionCamera", {});
}

void ClientAndroid::ShowRequestPermissionCamera() {
    Request("ShowRequestPermissionCamera", {});
}

void ClientAndroid::ShowRequestPermissionMicrophone() {
    Request("ShowRequestPermissionMicrophone", {});
}

bool ClientAndroid::AppTryQuit(int _systemLanguage) {
    // This asks only whether the call went through; the user's choice comes separately, through
    // OnAppTryQuit.
    return Request("AppTryQuitShow", {_systemLanguage}).has_value();
}

}  // namespace Marn::Extra::Platforms::Android
