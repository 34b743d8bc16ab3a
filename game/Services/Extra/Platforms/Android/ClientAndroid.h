#pragma once
// The plugin client: makes the plugin's extras object "com.marn.extras.MarnExtra" with the
// host's current activity and this client as its "com.marn.extras.core.IOnClient" proxy, and
// sends it every request of the extras platform by method name.
//
// - Requests go out on the frame thread; "GetRateValue" waits for its answer. A request the
//   bridge refuses has been logged by it (the method's name, never its arguments) and answers
//   0; a refused "AppTryQuitShow" answers false, which the service takes as a yes to quitting.
//   Without the plugin's class the construction's error is the only line: later requests answer
//   so without a word.
// - The quit dialog is asked for as "AppTryQuitShow" with the device's language code.
// - The links are built here, sending nothing (Links.h).
// - The six answers, one Java int each, run on the frame thread at the next drain, in order of
//   arrival, and reach the platform unchanged. A wrong payload is refused at the proxy.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bridge.h"
#include "game/Services/Extra/Platforms/IClient.h"
#include "game/Services/Extra/Platforms/IOnClient.h"

namespace Marn::Extra::Platforms::Android {

class ClientAndroid final : public IClient, public IOnClient {
public:
    explicit ClientAndroid(IOnPlatform& _onPlatform);

    int GetRateValue() override;
    void ShowRateDialog() override;
    void SendRateDialogAnalitics() override;
    std::string GetUrlRate(const std::string& _shareHost) override;
    std::string GetUrlSite(const std::string& _urlYourSite) override;
    std::string GetUrlMoreGames(const std::string& _developerName) override;
    void ToastShow(int _showTime, const std::string& _message) override;
    void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes) override;
    void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                    const std::string& _butNo) override;
    void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                    const std::string& _butNo, const std::string& _butLaiter) override;
    void CheckPermissionCamera() override;
    void ShowRequestPermissionCamera() override;
    void ShowRequestPermissionMicrophone() override;
    bool AppTryQuit(int _systemLanguage) override;

    // What goes to the plugin: this client as its interface.
    const engine::ObjectRef& proxy() const { return proxy_.object(); }

private:
    // Calls the plugin's extras object: its answer, or nothing when the call failed or there is
    // no object to call.
    std::optional<engine::Value> Request(std::string_view method,
                                         const std::vector<engine::Value>& arguments);

    engine::Proxy proxy_;
    engine::ObjectRef mc_sdk;
};

}  // namespace Marn::Extra::Platforms::Android
