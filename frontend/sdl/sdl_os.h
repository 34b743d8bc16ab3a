#pragma once
// The desktop OS services with what only the window can do: keeping the screen awake stops
// the screen saver while the window is open. The rest is engine::DesktopOs.

#include "engine/platform/desktop_os.h"

namespace frontend {

class SdlOs final : public engine::DesktopOs {
public:
    // Needs SDL's video subsystem.
    SdlOs() = default;
    void setKeepAwake(bool keepAwake) override;
};

}  // namespace frontend
