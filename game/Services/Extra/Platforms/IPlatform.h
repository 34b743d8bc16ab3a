#pragma once
// The extras platform as the extras service uses it (Platform.h): the service's operations,
// the site and the publisher's name passed in.

#include <string>

#include "game/Services/Extra/Common/Delegates.h"

namespace Marn::Extra::Platforms {

class IPlatform {
public:
    IPlatform() = default;
    IPlatform(const IPlatform&) = delete;
    IPlatform& operator=(const IPlatform&) = delete;
    virtual ~IPlatform() = default;

    // The web host of Huawei's app gallery, in front of its share page's path.
    virtual void SetHuaweiShareHost(const std::string& _shareHost) = 0;

    virtual int GetRateValue() = 0;
    virtual void ShowRate(dg_onRateDialog _onRateDialog) = 0;
    virtual void ShowSite(const std::string& _urlYourSite) = 0;
    virtual void ShowMoreGames(const std::string& _developerName) = 0;
    virtual void ShowToastShort(const std::string& _message) = 0;
    virtual void ShowToastLong(const std::string& _message) = 0;
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes) = 0;
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes, const std::string& _butNo) = 0;
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes, const std::string& _butNo,
                            const std::string& _butLaiter) = 0;
    virtual void CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheckPermissionCamera) = 0;
    virtual void ShowRequestPermissionCamera() = 0;
    virtual void ShowRequestPermissionMicrophone() = 0;
    // Asks for the quit dialog in the device's language: false when the request failed.
    virtual bool AppTryQuit() = 0;
};

}  // namespace Marn::Extra::Platforms
