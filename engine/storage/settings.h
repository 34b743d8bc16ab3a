#pragma once
// Persistent integer settings.
//
// Kept in a plain-text file named "settings", one KEY=VALUE a line, in a settings directory:
// "camptrip" under the user's data directory ($XDG_DATA_HOME, else ~/.local/share) unless a
// directory is given (command line or test). The location is fixed by the program, never
// built from anything the game reads or stores.
//
// - get returns the fallback (0) for a missing key.
// - set saves at once, atomically (a temporary file renamed over the old one).
// - A file that cannot be read or parsed reads as missing values, with one warning; a
//   location that cannot be written keeps values in memory, with one warning. Never a crash.
// - Keys are letters, digits, '_', '.' and '-'; other keys are refused with a warning.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // In memory until open() is called.
    Settings() = default;

    // Reads the settings of that directory (created on the first save).
    void open(std::filesystem::path directory);
    static std::filesystem::path defaultDirectory();
    const std::optional<std::filesystem::path>& directory() const { return directory_; }

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

private:
    void save();

    std::optional<std::filesystem::path> directory_;
    std::map<std::string, int, std::less<>> values_;
    bool warnedWrite_ = false;
};

}  // namespace engine
