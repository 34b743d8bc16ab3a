#pragma once
// Persistent integer settings.
//
// Kept in a plain-text file named "settings", one KEY=VALUE a line (LF or CRLF), in a settings
// directory: "camptrip" under the user's data directory ($XDG_DATA_HOME, else ~/.local/share)
// unless a directory is given (command line or test). The location is fixed by the program,
// never built from anything the game reads or stores.
//
// - get returns the fallback (0) for a missing key.
// - set saves at once, atomically: the text goes to a new temporary file of a unique name in
//   the settings directory (created exclusively, never through a link, mode 0600), is synced,
//   and is renamed over "settings"; then the directory is synced. A reader, even another
//   instance of the game on the same directory, sees the old file or the new one, whole; of
//   two instances saving, the last one wins.
// - Only a regular file of at most kMaxFileSize bytes is read. A file that cannot be read or
//   parsed (too large, a FIFO or device, a directory, a bad line) reads as missing values, with
//   one warning saying which; it is left as it is until the game stores a value.
// - A location that cannot be written keeps values in memory, with one warning. Never a crash.
// - Without a usable data directory (XDG_DATA_HOME not absolute and HOME unset, empty or
//   relative) values are kept in memory, with one warning saying why: a fallback in the shared
//   temporary directory would be a folder another local user could prepare.
// - Keys are letters, digits, '_', '.' and '-'; other keys are refused with a warning.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024;

    // In memory until open() is called.
    Settings() = default;

    // Reads the settings of that directory (created, mode 0700, on the first save).
    void open(std::filesystem::path directory);
    // Opens defaultDirectory(); without one, keeps values in memory and warns once why.
    void openDefault();
    static std::optional<std::filesystem::path> defaultDirectory();
    const std::optional<std::filesystem::path>& directory() const { return directory_; }

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

private:
    void read();
    void save();

    std::optional<std::filesystem::path> directory_;
    std::map<std::string, int, std::less<>> values_;
    bool warnedWrite_ = false;
};

}  // namespace engine
