#pragma once
// The plugin's six answers, one int each, as a client takes them: both clients pass each on to
// the platform unchanged, also a number that names no button. Frame thread only.

#include "game/Services/Extra/Platforms/IOnPlatform.h"

namespace Marn::Extra::Platforms {

class IOnClient {
public:
    explicit IOnClient(IOnPlatform& _onPlatform) : mi_onPlatform(&_onPlatform) {}
    IOnClient(const IOnClient&) = delete;
    IOnClient& operator=(const IOnClient&) = delete;
    virtual ~IOnClient() = default;

    void OnRateDialogResult(int _result) { mi_onPlatform->OnRateDialogResult(_result); }
    void OnPopupsResponse(int _eButtonResponse) { mi_onPlatform->OnPopupsResponse(As(_eButtonResponse)); }
    void OnCheckPermissionCamera(int _buttonResponse) {
        mi_onPlatform->OnCheckPermissionCamera(As(_buttonResponse));
    }
    void OnShowRequestPermissionCamera(int _buttonResponse) {
        mi_onPlatform->OnShowRequestPermissionCamera(As(_buttonResponse));
    }
    void OnShowRequestPermissionMicrophone(int _buttonResponse) {
        mi_onPlatform->OnShowRequestPermissionMicrophone(As(_buttonResponse));
    }
    void OnAppTryQuit(int _eButtonResponse) { mi_onPlatform->OnAppTryQuit(As(_eButtonResponse)); }

protected:
    // The platform, which owns the client.
    IOnPlatform* mi_onPlatform;

private:
    static EButtonResponse As(int value) { return static_cast<EButtonResponse>(value); }
};

}  // namespace Marn::Extra::Platforms
