#pragma once
// The OS services of tests and headless runs: every request is recorded and nothing is done
// on the machine. The answers are set by the test (an English desktop device by default).

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/os_services.h"

namespace engine {

struct OsRequest {
    // "openUrl", "requestQuit", "setKeepAwake", "setThreadLocale".
    std::string what;
    // The URL, "true"/"false", the tag; empty for requestQuit.
    std::string argument;

    friend bool operator==(const OsRequest&, const OsRequest&) = default;
};

class RecordingOs final : public OsServices {
public:
    // A refused URL answers its reason and is not recorded: only what would have opened is.
    std::string openUrl(std::string_view url) override;
    void requestQuit() override;
    void setKeepAwake(bool keepAwake) override;
    void setThreadLocale(std::string_view tag) override;
    int systemLanguage() const override { return language_; }
    std::string appIdentifier() const override { return appIdentifier_; }
    DeviceKind deviceKind() const override { return deviceKind_; }

    // --- what the test sets
    void setSystemLanguage(int code) { language_ = code; }
    void setAppIdentifier(std::string identifier) { appIdentifier_ = std::move(identifier); }
    void setDeviceKind(DeviceKind kind) { deviceKind_ = kind; }

    // --- what was asked, in order
    const std::vector<OsRequest>& requests() const { return requests_; }
    int count(std::string_view what) const;
    bool isKeepingAwake() const { return keepAwake_; }
    // The last tag asked for; empty before the first.
    const std::string& threadLocale() const { return threadLocale_; }

private:
    std::vector<OsRequest> requests_;
    int language_ = kEnglishLanguage;
    std::string appIdentifier_{kDesktopAppIdentifier};
    DeviceKind deviceKind_ = DeviceKind::Other;
    bool keepAwake_ = false;
    std::string threadLocale_;
};

}  // namespace engine
