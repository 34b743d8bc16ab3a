#pragma once
// The extras service: the component of the "_MarnExtra" object (a MarnExtra, MarnExtra.h). It
// carries the template's settings and passes every request to the extras platform
// (Platforms/Platform.h), adding the site and the publisher's name to theirs.
//
// The quit dialog: a request that fails, or a service without its platform, counts as the
// answer yes, carried out at once (MarnExtra::OnAppTryQuit).

#include <string>

#include "engine/scene/component.h"
#include "game/Services/Extra/Platforms/IMarnExtra.h"
#include "game/Services/Extra/Platforms/IPlatform.h"

namespace Marn::Extra {

class Extra : public engine::Behaviour, public Platforms::IMarnExtra {
public:
    // --- set by the template
    // The maker's site; the site link adds "/game/" and the app id.
    std::string m_urlYourSite;
    // The publisher's name in the Play store.
    std::string m_developerName;
    // The web host of Huawei's app gallery, in front of its share page's path.
    std::string m_huaweiShareHost;

    std::string_view typeName() const override { return "Extra"; }

    // Takes the extras platform, made at its first use with its plugin client.
    void InitLocal();

    // --- IMarnExtra
    int GetRateValue() override;
    void ShowRate(dg_onRateDialog _onRateDialog) override;
    void ShowSite() override;
    void ShowMoreGames() override;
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
    void AppTryQuit() override;

private:
    // The extras platform, which outlives every scene; set by InitLocal.
    Platforms::IPlatform* mi_platform = nullptr;
};

}  // namespace Marn::Extra
