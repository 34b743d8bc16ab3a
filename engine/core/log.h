#pragma once
// The engine's log, written to stderr unless a sink is installed (tests capture it).
//
// Levels: warnings and errors are for whoever runs the program. Info lines are notes on the
// program's way that a player has no use for (a service made, a locale the system lacks):
// stderr shows them only while the log is verbose (the program's --verbose). Sinks get every
// line. On stderr a line starts with its level: "info: ", "warning: ", "error: ".
//
// Thread-safe: lines may come from any thread (the plugin's threads log refused reports). One
// line is written whole before the next; the sink is called under the log's lock, one line at
// a time, so a sink needs no lock of its own. A sink may log again (the line goes through it).

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

void setVerbose(bool verbose);
bool isVerbose();
// Writes a line to stderr the way the log does without a sink (info only while verbose):
// for sinks that echo what they capture.
void writeToStderr(Level level, std::string_view message);

// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
Sink setSink(Sink sink);

}  // namespace engine::log

namespace engine {

// The message of an exception, for the log.
std::string describeException(const std::exception_ptr& error);

}  // namespace engine
