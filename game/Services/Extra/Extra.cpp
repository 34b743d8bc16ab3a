#include "game/Services/Extra/Extra.h"

#include "game/Services/PluginStandIn.h"
#include "game/Services/ServiceObject.h"

namespace Marn::Extra {

int Extra::GetRateValue() {
    PluginStandIn::calls.push_back("GetRateValue");
    return PluginStandIn::rateValue;
}

void Extra::ShowRate(dg_onRateDialog _onRateDialog) {
    PluginStandIn::calls.push_back("ShowRate");
    mDel_onRateDialog = std::move(_onRateDialog);
    m_isRateAsked = true;
}

void Extra::ShowSite() {
    PluginStandIn::calls.push_back("ShowSite");
}

void Extra::AppTryQuit() {
    PluginStandIn::calls.push_back("AppTryQuit");
}

void Extra::update() {
    // The dialog's answer arrives in the frame loop, once.
    if (m_isRateAsked && PluginStandIn::rateAnswer) {
        m_isRateAsked = false;
        const int value = *PluginStandIn::rateAnswer;
        if (auto callback = std::exchange(mDel_onRateDialog, nullptr)) {
            callback(value);
        }
    }
}

bool MarnExtra::Init() {
    return InitService<Extra, MarnExtra>(mi_marnExtra, "_MarnExtra");
}

IMarnExtra* MarnExtra::getInstance() {
    return mi_marnExtra.get();
}

}  // namespace Marn::Extra
