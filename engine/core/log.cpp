/*
 * Sends each message through one function, which hands it to the installed sink or, without one,
 * to stderr, and turns exceptions into text. One lock guards both the sink and the stderr output,
 * while the verbose flag is atomic and is read without it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace engine::log {

namespace {

// Recursive: a sink that logs again must not wait for itself.
std::recursive_mutex& lock() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static std::recursive_mutex m;
    return m;
}

Sink& sink() {
    static Sink s;
    return s;
}

std::atomic<bool> gVerbose{false};

const char* prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "info: ";
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
    }
    return "";
}

void write(Level level, std::string_view message) {
    const std::lock_guard guard(lock());
    if (sink()) {
        sink()(level, message);
        return;
    }
    // Takes the lock a second time on this thread, which only a recursive mutex allows.
    writeToStderr(level, message);
}

}  // namespace

void setVerbose(bool verbose) {
    gVerbose = verbose;
}
bool isVerbose() {
    return gVerbose;
}

void writeToStderr(Level level, std::string_view message) {
    if (level == Level::Info && !gVerbose) {
        return;
    }
    const std::lock_guard guard(lock());
    std::cerr << prefix(level) << message << '\n';
}

void info(std::string_view message) {
    write(Level::Info, message);
}
void warning(std::string_view message) {
    write(Level::Warning, message);
}
void error(std::string_view message) {
    write(Level::Error, message);
}

Sink setSink(Sink s) {
    const std::lock_guard guard(lock());
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

}  // namespace engine::log

namespace engine {

// Rethrowing is how the stored exception's type is reached; error must not be null.
std::string describeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace engine
