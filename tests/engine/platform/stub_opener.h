#pragma once
// A stand-in for the desktop's URL opener, for tests: a script in a folder of its own that
// writes how many arguments it was given and the first one, then nothing else.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace engine::testing {

// An opener that writes what it was given into its own folder, then nothing else.
class StubOpener {
public:
    StubOpener() {
        std::string pattern = (std::filesystem::temp_directory_path() / "camptrip-opener-XXXXXX").string();
        dir_ =
            ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
        std::ofstream script(opener());
        script << "#!/bin/sh\n"
               << "printf '%s' \"$#\" > '" << (dir_ / "count.tmp").string() << "'\n"
               << "printf '%s' \"$1\" > '" << (dir_ / "argument.tmp").string() << "'\n"
               << "mv '" << (dir_ / "argument.tmp").string() << "' '" << (dir_ / "argument").string() << "'\n"
               << "mv '" << (dir_ / "count.tmp").string() << "' '" << (dir_ / "count").string() << "'\n";
        script.close();
        std::filesystem::permissions(opener(), std::filesystem::perms::owner_all);
    }
    ~StubOpener() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    StubOpener(const StubOpener&) = delete;
    StubOpener& operator=(const StubOpener&) = delete;

    std::filesystem::path dir() const { return dir_; }
    std::filesystem::path opener() const { return dir_ / "xdg-open"; }

    // What the opener was given, once it has written it (waits up to ten seconds for the child).
    std::optional<std::pair<std::string, std::string>> given() const {
        for (int i = 0; i < 1000 && !std::filesystem::exists(dir_ / "count"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!std::filesystem::exists(dir_ / "count")) {
            return std::nullopt;
        }
        return std::pair{read(dir_ / "count"), read(dir_ / "argument")};
    }

private:
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path dir_;
};

}  // namespace engine::testing
