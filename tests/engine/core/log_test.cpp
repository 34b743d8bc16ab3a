// What the log writes to stderr without a sink: every line with its level, and the notes a
// player has no use for only while the log is verbose.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string WrittenToStderr(bool verbose) {
    const bool was = log::isVerbose();
    log::setVerbose(verbose);
    const log::Sink previous = log::setSink({});
    ::testing::internal::CaptureStderr();
    log::info("Create _Service ...");
    log::warning("no sound device");
    log::error("cannot draw");
    std::string written = ::testing::internal::GetCapturedStderr();
    log::setSink(previous);
    log::setVerbose(was);
    return written;
}

TEST(Log, WritesNotesOnlyWhenVerboseAndEveryLineWithItsLevel) {
    EXPECT_EQ(WrittenToStderr(false), "warning: no sound device\nerror: cannot draw\n");
    EXPECT_EQ(WrittenToStderr(true),
              "info: Create _Service ...\nwarning: no sound device\nerror: cannot draw\n");
}

TEST(Log, ASinkGetsNotesWhetherVerboseOrNot) {
    std::string seen;
    const log::Sink previous = log::setSink([&](log::Level level, std::string_view text) {
        seen += (level == log::Level::Info ? "info " : "other ") + std::string(text) + ";";
    });
    log::info("a");
    log::warning("b");
    log::setSink(previous);
    EXPECT_EQ(seen, "info a;other b;");
}

}  // namespace
}  // namespace engine
