#pragma once
// The OS services of the desktop program, done on this machine (POSIX):
// - openUrl starts the opener (xdg-open) with the URL, unchanged, as its one argument, by
//   posix_spawnp: no shell ever sees it. The frame thread does not wait for it; a child that
//   has ended is reaped at the next openUrl and when the services go.
// - setThreadLocale sets the frame thread's locale alone (setThreadLocaleTo).
// - The system language comes from the environment; the device is Other.
// - Keeping the screen awake is the window's (frontend/sdl/); here it is only remembered.

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/os_services.h"

namespace engine {

struct DesktopOsOptions {
    // The program that opens URLs, found on PATH unless it holds a '/'.
    std::string opener = "xdg-open";
    std::string appIdentifier{kDesktopAppIdentifier};
};

class DesktopOs : public OsServices {
public:
    explicit DesktopOs(DesktopOsOptions options = {});
    ~DesktopOs() override;

    std::string openUrl(std::string_view url) override;
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void setThreadLocale(std::string_view tag) override;
    int systemLanguage() const override;
    std::string appIdentifier() const override { return options_.appIdentifier; }
    DeviceKind deviceKind() const override { return DeviceKind::Other; }

    bool isKeepingAwake() const { return keepAwake_; }

private:
    void reapEnded();

    DesktopOsOptions options_;
    std::vector<pid_t> children_;
    bool keepAwake_ = false;
};

}  // namespace engine
