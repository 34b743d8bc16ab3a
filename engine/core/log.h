#pragma once
// The engine's log: two levels, written to stderr unless a sink is installed (tests capture it).
//
// Thread-safe: lines may come from any thread (the plugin's threads log refused reports). One
// line is written whole before the next; the sink is called under the log's lock, one line at
// a time, so a sink needs no lock of its own. A sink may log again (the line goes through it).

#include <exception>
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

namespace engine {

// The message of an exception, for the log.
std::string describeException(const std::exception_ptr& error);

}  // namespace engine
