#pragma once
// The command line of `camptrip`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace camp::app {

struct Options {
    bool headless = false;
    bool fullscreen = false;
    // Notes a player has no use for (services made, say) are printed too.
    bool verbose = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::uint64_t> seed;
    // The scene the program opens: the splash (0) unless asked.
    int scene = 0;
    int fps = 60;
    std::optional<int> screenWidth;
    std::optional<int> screenHeight;
    std::optional<int> frames;
    std::optional<std::int64_t> maxFrames;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> settings;
    bool help = false;
};

// The options, or a one-line reason why the arguments (after the program's name) are wrong.
std::variant<Options, std::string> parseOptions(std::span<const char* const> arguments);

std::string usageText();

}  // namespace camp::app
