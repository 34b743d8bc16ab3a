#pragma once
// The extras bridge's callback types. Each runs on the frame thread: the plugin's answers are
// handed over to it before they reach one (engine/platform/handover.h).

#include <functional>

#include "game/Services/Extra/Common/Enums.h"

namespace Marn::Extra {

// The rate dialog's result.
using dg_onRateDialog = std::function<void(int /*_rateValue*/)>;
// The button that closed a popup.
using dg_OnPopups = std::function<void(EButtonResponse /*_eButtonResponse*/)>;
// The answer of the camera permission check.
using dg_OnCheckPermissionCamera = std::function<void(EButtonResponse /*_eButtonResponse*/)>;

}  // namespace Marn::Extra
