#include "engine/core/log.h"

#include <iostream>

namespace engine::log {

namespace {
Sink& sink() {
    static Sink s;
    return s;
}

void write(Level level, std::string_view message) {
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
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

}  // namespace engine::log
