/*
 * Appends accepted requests to one ordered list and keeps the latest keep-awake flag and locale
 * tag beside it, so a test can check both the sequence and the final state.
 */
#include "engine/platform/recording_os.h"

#include <algorithm>

namespace engine {

std::string RecordingOs::openUrl(std::string_view url) {
    std::string refusal = urlRefusal(url);
    if (refusal.empty()) {
        requests_.push_back({"openUrl", std::string(url)});
    }
    return refusal;
}

void RecordingOs::requestQuit() {
    requests_.push_back({"requestQuit", {}});
    // The base call sets the flag that isQuitRequested() reads; the list entry alone would not
    // signal a quit.
    OsServices::requestQuit();
}

void RecordingOs::setKeepAwake(bool keepAwake) {
    requests_.push_back({"setKeepAwake", keepAwake ? "true" : "false"});
    keepAwake_ = keepAwake;
}

void RecordingOs::setThreadLocale(std::string_view tag) {
    requests_.push_back({"setThreadLocale", std::string(tag)});
    threadLocale_ = tag;
}

int RecordingOs::count(std::string_view what) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&](const OsRequest& r) { return r.what == what; }));
}

}  // namespace engine
