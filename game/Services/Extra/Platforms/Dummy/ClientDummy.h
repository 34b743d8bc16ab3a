#pragma once
// A client that needs no plugin: it sends nothing anywhere and answers at once. The platform
// never makes one; tests make the platform with it (Platform::MakeForTests).
//
// - The rating is 0; the rate dialog is answered 0 inside the call.
// - The quit dialog is answered yes inside the call: the language code it is given is no
//   answer (an English device would never quit on its 10).
// - Toasts, popups and the permission requests are never answered: a popup asked for waits for
//   good, so every later one is refused.
// - The links are built as the plugin client builds them (Links.h).

#include <string>

#include "game/Services/Extra/Platforms/IClient.h"
#include "game/Services/Extra/Platforms/IOnClient.h"

namespace Marn::Extra::Platforms::Dummy {

class ClientDummy final : public IClient, public IOnClient {
public:
    explicit ClientDummy(IOnPlatform& _onPlatform) : IOnClient(_onPlatform) {}

    int GetRateValue() override { return 0; }
    void ShowRateDialog() override { OnRateDialogResult(0); }
    void SendRateDialogAnalitics() override {}
    std::string GetUrlRate(const std::string& _shareHost) override;
    std::string GetUrlSite(const std::string& _urlYourSite) override;
    std::string GetUrlMoreGames(const std::string& _developerName) override;
    void ToastShow(int /*_showTime*/, const std::string& /*_message*/) override {}
    void PopupsShow(const std::string&, const std::string&, const std::string&) override {}
    void PopupsShow(const std::string&, const std::string&, const std::string&, const std::string&) override {
    }
    void PopupsShow(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&) override {}
    void CheckPermissionCamera() override {}
    void ShowRequestPermissionCamera() override {}
    void ShowRequestPermissionMicrophone() override {}
    bool AppTryQuit(int /*_systemLanguage*/) override;
};

}  // namespace Marn::Extra::Platforms::Dummy
