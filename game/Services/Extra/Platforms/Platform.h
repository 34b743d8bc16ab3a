#pragma once
// The extras platform: between the extras service and a client of the plugin. It keeps the one
// client and the callbacks that wait for the plugin's answers, and opens the links the client
// builds.
//
// - One instance, made at its first use and kept for the run (getInstance); it outlives scenes.
//   Its constructor makes the plugin client, never replaced. The dummy client is never made
//   here; a test makes the platform with one (MakeForTests).
// - Rate and camera check: a new request replaces the waiting callback unrun. Popups: a new
//   one is refused while a callback waits (a null callback leaves none waiting).
// - An answer runs the callback waiting for it at most once: it is copied, the copy runs, then
//   the field is emptied. So a popup asked inside its callback is still refused, a rate callback
//   set inside the rate callback is lost, and no running callback is destroyed under itself.
// - The rate result v: 98 or less sends the analytics, and from 4 on also opens the store page;
//   99 or more neither. Then the waiting callback, if any, gets v.
// - The quit answer is always carried out, also one that comes unasked (MarnExtra).
// - Links open only through the OS service. A refused one opens nothing and logs an error with
//   the reason; a link the client could not make ("") has been warned about.
// - Everything runs on the frame thread, the answers too: the client hands them over first.

#include <functional>
#include <memory>
#include <string>

#include "game/Services/Extra/Platforms/IClient.h"
#include "game/Services/Extra/Platforms/IOnPlatform.h"
#include "game/Services/Extra/Platforms/IPlatform.h"

namespace Marn::Extra::Platforms {

class Platform final : public IPlatform, public IOnPlatform {
public:
    using ClientMaker = std::function<std::unique_ptr<IClient>(IOnPlatform&)>;

    // With the plugin client.
    Platform();
    explicit Platform(const ClientMaker& makeClient);

    static Platform& getInstance();

    void SetHuaweiShareHost(const std::string& _shareHost) override { m_huaweiShareHost = _shareHost; }

    int GetRateValue() override;
    void ShowRate(dg_onRateDialog _onRateDialog) override;
    void ShowSite(const std::string& _urlYourSite) override;
    void ShowMoreGames(const std::string& _developerName) override;
    void ShowToastShort(const std::string& _message) override;
    void ShowToastLong(const std::string& _message) override;
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes) override;
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo) override;
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo,
                    const std::string& _butLaiter) override;
    void CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheckPermissionCamera) override;
    void ShowRequestPermissionCamera() override;
    void ShowRequestPermissionMicrophone() override;
    bool AppTryQuit() override;

    void OnRateDialogResult(int _rateValue) override;
    void OnPopupsResponse(EButtonResponse _eButtonResponse) override;
    void OnCheckPermissionCamera(EButtonResponse _eButtonResponse) override;
    void OnShowRequestPermissionCamera(EButtonResponse /*_eButtonResponse*/) override {}
    void OnShowRequestPermissionMicrophone(EButtonResponse /*_eButtonResponse*/) override {}
    void OnAppTryQuit(EButtonResponse _eButtonResponse) override;

    IClient& client() const { return *mi_client; }
    // The platform made anew, with the client `makeClient` makes (tests: the dummy client).
    static Platform& MakeForTests(const ClientMaker& makeClient);
    // The platform made anew at its next use.
    static void ResetForTests() { mi_platform.reset(); }

private:
    // Whether a popup may be shown now; if so the callback waits from now on.
    bool TakePopup(dg_OnPopups& _onPopups);
    // `what` names the request in the log line of a refused link.
    static void OpenUrl(std::string_view what, const std::string& url);

    std::unique_ptr<IClient> mi_client;
    dg_onRateDialog mDel_onRateDialog;
    dg_OnPopups mDel_onPopups;
    dg_OnCheckPermissionCamera mDel_onCheckPermissionCamera;
    // Set by the extras service's template.
    std::string m_huaweiShareHost;

    static inline std::unique_ptr<Platform> mi_platform;
};

}  // namespace Marn::Extra::Platforms
