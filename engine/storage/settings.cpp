#include "engine/storage/settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kFileName = "settings";

bool validKey(std::string_view key) {
    if (key.empty() || key.size() > 128) {
        return false;
    }
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path Settings::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "camptrip";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "camptrip";
    }
    return std::filesystem::temp_directory_path() / "camptrip";
}

void Settings::open(std::filesystem::path directory) {
    directory_ = std::move(directory);
    values_.clear();
    warnedWrite_ = false;
    const std::filesystem::path file = *directory_ / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    std::ifstream in(file);
    if (!in) {
        log::warning("settings: cannot read " + file.string() + "; using defaults");
        return;
    }
    std::map<std::string, int, std::less<>> read;
    std::string line;
    int number = 0;
    bool bad = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        const auto eq = line.find('=');
        const std::string_view key = std::string_view(line).substr(0, eq);
        const std::string_view value =
            eq == std::string::npos ? std::string_view{} : std::string_view(line).substr(eq + 1);
        int v = 0;
        const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (eq == std::string::npos || !validKey(key) || value.empty() || err != std::errc{} ||
            end != value.data() + value.size()) {
            bad = true;
            break;
        }
        read[std::string(key)] = v;
    }
    if (bad || in.bad()) {
        log::warning("settings: " + file.string() + " is damaged at line " + std::to_string(number) +
                     "; using defaults");
        return;
    }
    values_ = std::move(read);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Settings::setInt(std::string_view key, int value) {
    if (!validKey(key)) {
        log::warning("settings: refused the key '" + std::string(key) + "'");
        return;
    }
    values_[std::string(key)] = value;
    save();
}

void Settings::save() {
    if (!directory_) {
        return;
    }
    std::ostringstream text;
    for (const auto& [key, value] : values_) {
        text << key << '=' << value << '\n';
    }
    std::error_code ec;
    std::filesystem::create_directories(*directory_, ec);
    const std::filesystem::path file = *directory_ / kFileName;
    const std::filesystem::path temp = *directory_ / (std::string(kFileName) + ".tmp");
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::trunc);
        if (out) {
            out << text.str();
            out.flush();
            ok = static_cast<bool>(out);
        }
    }
    if (ok) {
        std::filesystem::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        if (!warnedWrite_) {
            warnedWrite_ = true;
            log::warning("settings: cannot write " + file.string() + "; keeping values in memory");
        }
    }
}

}  // namespace engine
