/*
 * Forwards each extras request to one platform object, borrowed through a plain pointer that
 * InitLocal fills in. Until then the pointer is null and requests are dropped: the rating reads 0,
 * and a callback passed in is never run. The share host is pushed to the platform once, while the
 * site and the publisher's name travel with each link request. Quitting is the one request with a
 * fallback of its own.
 */
#include "game/Services/Extra/Extra.h"

#include "game/Services/Extra/MarnExtra.h"
#include "game/Services/Extra/Platforms/Platform.h"

namespace Marn::Extra {

void Extra::InitLocal() {
    mi_platform = &Platforms::Platform::getInstance();
    // The template must have set the share host by now, as this is the only place that hands it
    // over.
    mi_platform->SetHuaweiShareHost(m_huaweiShareHost);
}

int Extra::GetRateValue() {
    // A caller cannot tell this 0 from a real rating of 0.
    return mi_platform != nullptr ? mi_platform->GetRateValue() : 0;
}

void Extra::ShowRate(dg_onRateDialog _onRateDialog) {
    if (mi_platform != nullptr) {
        mi_platform->ShowRate(std::move(_onRateDialog));
    }
}

void Extra::ShowSite() {
    if (mi_platform != nullptr) {
        mi_platform->ShowSite(m_urlYourSite);
    }
}

void Extra::ShowMoreGames() {
    if (mi_platform != nullptr) {
        mi_platform->ShowMoreGames(m_developerName);
    }
}

void Extra::ShowToastShort(const std::string& _message) {
    if (mi_platform != nullptr) {
        mi_platform->ShowToastShort(_message);
    }
}

void Extra::ShowToastLong(const std::string& _message) {
    if (mi_platform != nullptr) {
        mi_platform->ShowToastLong(_message);
    }
}

void Extra::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                       const std::string& _butYes) {
    if (mi_platform != nullptr) {
        mi_platform->PopupsShow(std::move(_onPopups), _title, _mess, _butYes);
    }
}

void Extra::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                       const std::string& _butYes, const std::string& _butNo) {
    if (mi_platform != nullptr) {
        mi_platform->PopupsShow(std::move(_onPopups), _title, _mess, _butYes, _butNo);
    }
}

void Extra::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                       const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) {
    if (mi_platform != nullptr) {
        mi_platform->PopupsShow(std::move(_onPopups), _title, _mess, _butYes, _butNo, _butLaiter);
    }
}

void Extra::CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheckPermissionCamera) {
    if (mi_platform != nullptr) {
        mi_platform->CheckPermissionCamera(std::move(_onCheckPermissionCamera));
    }
}

void Extra::ShowRequestPermissionCamera() {
    if (mi_platform != nullptr) {
        mi_platform->ShowRequestPermissionCamera();
    }
}

void Extra::ShowRequestPermissionMicrophone() {
    if (mi_platform != nullptr) {
        mi_platform->ShowRequestPermissionMicrophone();
    }
}

void Extra::AppTryQuit() {
    // True means the request went out and the answer is left to the client's OnAppTryQuit, so
    // answering here too would carry out the quit twice.
    const bool isAsked = mi_platform != nullptr && mi_platform->AppTryQuit();
    if (!isAsked) {
        // IMarnExtra and IOnMarnExtra are unrelated bases that meet only in MarnExtra, hence the
        // dynamic_cast. Without a service it gives null and nothing quits.
        if (auto* receiver = dynamic_cast<Platforms::IOnMarnExtra*>(MarnExtra::getInstance())) {
            receiver->OnAppTryQuit(EButtonResponse::YES);
        }
    }
}

}  // namespace Marn::Extra
