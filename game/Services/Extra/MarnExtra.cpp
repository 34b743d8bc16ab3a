/*
 * Creates the extras service through the shared service helper, with InitLocal as its set-up step,
 * and turns the quit dialog's answer into an actual quit.
 */
#include "game/Services/Extra/MarnExtra.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/ServiceObject.h"

namespace Marn::Extra {

bool MarnExtra::Init() {
    return InitService<MarnExtra, MarnExtra>(
        mi_marnExtra, "_MarnExtra", [](MarnExtra& extra) { extra.InitLocal(); }, ServiceTemplate::Required);
}

void MarnExtra::OnAppTryQuit(EButtonResponse _eButtonResponse) {
    // Only 0 quits: closing the dialog with ESC (3) counts the same as NO, and so does an unknown
    // number.
    if (_eButtonResponse != EButtonResponse::YES) {
        engine::log::error("pressed the button Continue");
        return;
    }
    if (Ads::Platforms::IMarnAds* ads = Ads::MarnAds::getInstance()) {
        ads->AppQuit();
    } else {
        engine::log::warning("AppTryQuit: there is no ads service to tell that the app quits");
    }
    scene().platform().os().requestQuit();
}

}  // namespace Marn::Extra
