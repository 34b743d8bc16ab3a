#pragma once
// The game's view of the extras service (Extra, game/Services/Extra/Extra.h). Every answer
// comes on the frame thread, and a waiting callback runs at most once.

#include <string>

#include "game/Services/Extra/Common/Delegates.h"

namespace Marn::Extra::Platforms {

class IMarnExtra {
public:
    IMarnExtra() = default;
    IMarnExtra(const IMarnExtra&) = delete;
    IMarnExtra& operator=(const IMarnExtra&) = delete;
    virtual ~IMarnExtra() = default;

    // The rating the plugin keeps; above 0 reads as rated.
    virtual int GetRateValue() = 0;
    // The rate dialog; the callback, in place of any one waiting, gets its result. A good result
    // opens the store page (the service does, not the caller).
    virtual void ShowRate(dg_onRateDialog _onRateDialog) = 0;
    // Opens the game's page on the maker's site.
    virtual void ShowSite() = 0;
    // Opens the store's list of the publisher's apps.
    virtual void ShowMoreGames() = 0;
    virtual void ShowToastShort(const std::string& _message) = 0;
    virtual void ShowToastLong(const std::string& _message) = 0;
    // A popup with one, two or three buttons. Refused while one waits for its answer: nothing
    // is shown and the new callback never runs.
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes) = 0;
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes, const std::string& _butNo) = 0;
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes, const std::string& _butNo,
                            const std::string& _butLaiter) = 0;
    // The camera permission check; the callback replaces any one waiting.
    virtual void CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheckPermissionCamera) = 0;
    // Asked and forgotten: their answers do nothing.
    virtual void ShowRequestPermissionCamera() = 0;
    virtual void ShowRequestPermissionMicrophone() = 0;
    // The quit dialog, whose answer the service carries out itself (MarnExtra::OnAppTryQuit).
    virtual void AppTryQuit() = 0;
};

}  // namespace Marn::Extra::Platforms
