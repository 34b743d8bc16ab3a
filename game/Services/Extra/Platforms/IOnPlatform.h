#pragma once
// The receiver of a client's answers: the extras platform. Called on the frame thread only;
// every value arrives as the plugin sent it, also one that names no button.

#include "game/Services/Extra/Common/Enums.h"

namespace Marn::Extra::Platforms {

class IOnPlatform {
public:
    IOnPlatform() = default;
    IOnPlatform(const IOnPlatform&) = delete;
    IOnPlatform& operator=(const IOnPlatform&) = delete;
    virtual ~IOnPlatform() = default;

    virtual void OnRateDialogResult(int _rateValue) = 0;
    virtual void OnPopupsResponse(EButtonResponse _eButtonResponse) = 0;
    virtual void OnCheckPermissionCamera(EButtonResponse _eButtonResponse) = 0;
    virtual void OnShowRequestPermissionCamera(EButtonResponse _eButtonResponse) = 0;
    virtual void OnShowRequestPermissionMicrophone(EButtonResponse _eButtonResponse) = 0;
    virtual void OnAppTryQuit(EButtonResponse _eButtonResponse) = 0;
};

}  // namespace Marn::Extra::Platforms
