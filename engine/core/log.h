#pragma once
// The engine's log: two levels, written to stderr unless a sink is installed (tests capture it).

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void warning(std::string_view message);
void error(std::string_view message);

// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
Sink setSink(Sink sink);

}  // namespace engine::log
