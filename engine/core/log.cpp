#include "engine/core/log.h"

#include <iostream>
#include <mutex>

namespace engine::log {

namespace {

// Recursive: a sink that logs again must not wait for itself.
std::recursive_mutex& lock() {
    static std::recursive_mutex m;
    return m;
}

Sink& sink() {
    static Sink s;
    return s;
}

void write(Level level, std::string_view message) {
    const std::lock_guard guard(lock());
    if (sink()) {
        sink()(level, message);
        return;
    }
    std::cerr << (level == Level::Warning ? "warning: " : "error: ") << message << '\n';
}

}  // namespace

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
