/*
 * Starts an opener process for each URL that passes urlRefusal and hands locale and language
 * requests to shared helpers. Pids of started children go into a list that openUrl and the
 * destructor sweep without blocking, so ended children do not stay as zombies.
 */
#include "engine/platform/desktop_os.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;  // NOLINT: POSIX declares it nowhere else

namespace engine {

DesktopOs::DesktopOs(DesktopOsOptions options) : options_(std::move(options)) {}

DesktopOs::~DesktopOs() {
    reapEnded();
}

std::string DesktopOs::openUrl(std::string_view url) {
    reapEnded();
    if (std::string refusal = urlRefusal(url); !refusal.empty()) {
        return refusal;
    }
    try {
        // posix_spawnp takes mutable, null-terminated strings, which a string_view does not
        // promise, hence the local copies.
        std::string program = options_.opener;
        std::string argument(url);
        char* const argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
        if (error != 0) {
            return "cannot start " + options_.opener + ": " + std::strerror(error);
        }
        children_.push_back(child);
        return {};
    } catch (...) {
        return "cannot start " + options_.opener + ": out of memory";
    }
}

void DesktopOs::reapEnded() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t r = waitpid(child, &status, WNOHANG);
        // With WNOHANG a result of 0 means still running, so the pid stays. An error other than
        // EINTR drops it.
        return r == child || (r < 0 && errno != EINTR);
    });
}

void DesktopOs::setThreadLocale(std::string_view tag) {
    setThreadLocaleTo(tag);
}

int DesktopOs::systemLanguage() const {
    return systemLanguageFrom([](const char* name) { return std::getenv(name); });
}

}  // namespace engine
