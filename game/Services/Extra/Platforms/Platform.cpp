/*
 * Turns the service's requests into client calls and the client's answers back into callbacks. A
 * request that expects an answer stores its callback before it calls the client; the matching
 * On... method later hands that field to RunWaiting, which runs and empties it. Links share one
 * path: the client builds the string and OpenUrl passes it to the running scene's OS service. The
 * quit answer has no callback here and goes to MarnExtra instead.
 */
#include "game/Services/Extra/Platforms/Platform.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/Extra/MarnExtra.h"
#include "game/Services/Extra/Platforms/Android/ClientAndroid.h"
#include "game/Services/Waiting.h"

namespace Marn::Extra::Platforms {

namespace {

// Toast time codes.
constexpr int kToastShort = 1;
constexpr int kToastLong = 0;
// Rate results: up to this the analytics hear it; from kGoodRating on the store page opens too.
constexpr int kLastAnalysedRating = 98;
constexpr int kGoodRating = 4;

}  // namespace

Platform::Platform()
    : Platform([](IOnPlatform& onPlatform) { return std::make_unique<Android::ClientAndroid>(onPlatform); }) {
}

// The maker gets this object while it is still being built: mi_client is the first member, so the
// callback fields and the share host do not exist yet. A client may keep the reference, but must
// not report an answer from its constructor.
Platform::Platform(const ClientMaker& makeClient) : mi_client(makeClient(*this)) {}

Platform& Platform::getInstance() {
    if (!mi_platform) {
        mi_platform = std::make_unique<Platform>();
    }
    return *mi_platform;
}

Platform& Platform::MakeForTests(const ClientMaker& makeClient) {
    // The new platform is complete before the old one is destroyed. References taken earlier from
    // getInstance are dead afterwards.
    mi_platform = std::make_unique<Platform>(makeClient);
    return *mi_platform;
}

int Platform::GetRateValue() {
    return mi_client->GetRateValue();
}

void Platform::ShowRate(dg_onRateDialog _onRateDialog) {
    // Kept before the client hears of it: a client may answer inside the call.
    mDel_onRateDialog = std::move(_onRateDialog);
    mi_client->ShowRateDialog();
}

void Platform::ShowSite(const std::string& _urlYourSite) {
    OpenUrl("ShowSite", mi_client->GetUrlSite(_urlYourSite));
}

void Platform::ShowMoreGames(const std::string& _developerName) {
    OpenUrl("ShowMoreGames", mi_client->GetUrlMoreGames(_developerName));
}

void Platform::ShowToastShort(const std::string& _message) {
    mi_client->ToastShow(kToastShort, _message);
}

void Platform::ShowToastLong(const std::string& _message) {
    mi_client->ToastShow(kToastLong, _message);
}

bool Platform::TakePopup(dg_OnPopups& _onPopups) {
    if (mDel_onPopups) {
        return false;
    }
    // The caller's callback is moved from only here, on acceptance; a refused one is left as it
    // was.
    mDel_onPopups = std::move(_onPopups);
    return true;
}

void Platform::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                          const std::string& _butYes) {
    if (TakePopup(_onPopups)) {
        mi_client->PopupsShow(_title, _mess, _butYes);
    }
}

void Platform::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                          const std::string& _butYes, const std::string& _butNo) {
    if (TakePopup(_onPopups)) {
        mi_client->PopupsShow(_title, _mess, _butYes, _butNo);
    }
}

void Platform::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                          const std::string& _butYes, const std::string& _butNo,
                          const std::string& _butLaiter) {
    if (TakePopup(_onPopups)) {
        mi_client->PopupsShow(_title, _mess, _butYes, _butNo, _butLaiter);
    }
}

void Platform::CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheckPermissionCamera) {
    mDel_onCheckPermissionCamera = std::move(_onCheckPermissionCamera);
    mi_client->CheckPermissionCamera();
}

void Platform::ShowRequestPermissionCamera() {
    mi_client->ShowRequestPermissionCamera();
}

void Platform::ShowRequestPermissionMicrophone() {
    mi_client->ShowRequestPermissionMicrophone();
}

bool Platform::AppTryQuit() {
    // Between scenes there is no OS service to ask for the language; the client still gets the
    // request, with the unlisted one.
    const engine::OsServices* os = SceneOs();
    return mi_client->AppTryQuit(os != nullptr ? os->systemLanguage() : engine::kUnlistedLanguage);
}

void Platform::OnRateDialogResult(int _rateValue) {
    // The tests are nested, so 99 opens no page although it is above kGoodRating. A negative
    // result passes the outer test only: -1 sends the analytics and opens nothing.
    if (_rateValue <= kLastAnalysedRating) {
        mi_client->SendRateDialogAnalitics();
        if (_rateValue >= kGoodRating) {
            OpenUrl("ShowRate", mi_client->GetUrlRate(m_huaweiShareHost));
        }
    }
    // Outside both tests, so the caller hears every result, and only after the page was asked for.
    RunWaiting(mDel_onRateDialog, _rateValue);
}

void Platform::OnPopupsResponse(EButtonResponse _eButtonResponse) {
    RunWaiting(mDel_onPopups, _eButtonResponse);
}

void Platform::OnCheckPermissionCamera(EButtonResponse _eButtonResponse) {
    RunWaiting(mDel_onCheckPermissionCamera, _eButtonResponse);
}

void Platform::OnAppTryQuit(EButtonResponse _eButtonResponse) {
    // A dynamic_cast of null gives null, so a missing service and one that is no IOnMarnExtra both
    // end in the error branch.
    if (auto* receiver = dynamic_cast<IOnMarnExtra*>(MarnExtra::getInstance())) {
        receiver->OnAppTryQuit(_eButtonResponse);
    } else {
        engine::log::error("OnAppTryQuit: there is no extras service to carry the answer out");
    }
}

void Platform::OpenUrl(std::string_view what, const std::string& url) {
    engine::OsServices* os = SceneOs();
    if (url.empty() || os == nullptr) {
        return;
    }
    // openUrl answers with the reason for a refusal, so an empty string counts as opened.
    if (const std::string refusal = os->openUrl(url); !refusal.empty()) {
        engine::log::error(std::string(what) + ": the link was not opened: " + refusal);
    }
}

}  // namespace Marn::Extra::Platforms
