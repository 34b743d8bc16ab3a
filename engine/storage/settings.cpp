#include "engine/storage/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/log.h"

namespace engine {

namespace {

using Values = std::map<std::string, int, std::less<>>;

constexpr std::string_view kFileName = "settings";
constexpr std::string_view kTempPrefix = "settings.tmp-";

// Owns a POSIX file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now: some file systems report a failed write only here.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

std::string errorText(int error) {
    return std::generic_category().message(error);
}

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

// Where the settings live by default, or why there is no such place.
struct Location {
    std::optional<std::filesystem::path> directory;
    std::string whyNone;
};

Location locate() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg == '/') {
        return {std::filesystem::path(xdg) / "camptrip", {}};
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') {
        return {std::filesystem::path(home) / ".local" / "share" / "camptrip", {}};
    }
    std::string why = home == nullptr ? "HOME is unset"
                      : *home == '\0' ? "HOME is empty"
                                      : "HOME is not an absolute path";
    why += xdg == nullptr || *xdg == '\0' ? " and XDG_DATA_HOME is unset"
                                          : " and XDG_DATA_HOME is not an absolute path";
    return {std::nullopt, why};
}

std::string kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

void warnDamaged(const std::filesystem::path& file, std::string_view why) {
    log::warning("settings: " + file.string() + " is damaged: " + std::string(why) + "; using defaults");
}

// The text of a settings file: a regular file of at most kMaxFileSize bytes. Anything else
// gives nothing, after one warning (none for a file that is not there). Special files are
// never opened: a FIFO would block the start, a device could be endless.
std::optional<std::string> readSettingsFile(const std::filesystem::path& file) {
    const std::string tooLarge =
        "it is larger than " + std::to_string(Settings::kMaxFileSize / 1024) + " KiB";
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            log::warning("settings: cannot read " + file.string() + " (" + errorText(errno) +
                         "); using defaults");
        }
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        log::warning("settings: " + file.string() + " is a directory, not a settings file; using defaults");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        warnDamaged(file, "it is " + kindOf(info.st_mode) + ", not a regular file");
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > Settings::kMaxFileSize) {
        warnDamaged(file, tooLarge);
        return std::nullopt;
    }
    // Non-blocking, in case something else was put there since the check; checked again below.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        log::warning("settings: cannot read " + file.string() + " (" + errorText(errno) +
                     "); using defaults");
        return std::nullopt;
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        warnDamaged(file, "it is " + kindOf(info.st_mode) + ", not a regular file");
        return std::nullopt;
    }
    // One byte past the bound tells a file that grew since the check.
    std::string text(Settings::kMaxFileSize + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            log::warning("settings: cannot read " + file.string() + " (" + errorText(errno) +
                         "); using defaults");
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > Settings::kMaxFileSize) {
        warnDamaged(file, tooLarge);
        return std::nullopt;
    }
    text.resize(got);
    return text;
}

// The values of a settings text, or the number of its first bad line.
std::variant<Values, int> parse(std::string_view text) {
    Values values;
    int number = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            return number;
        }
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        int v = 0;
        const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (!validKey(key) || value.empty() || err != std::errc{} || end != value.data() + value.size()) {
            return number;
        }
        values[std::string(key)] = v;
    }
    return values;
}

// A temporary name no other save uses: this process's id, a count and the time.
std::string uniqueTempName() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(static_cast<unsigned long long>(now) % 1000000007ULL);
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Puts the text in place of directory/name so that a reader sees the old file or the new
// one, whole. Returns why it failed, empty on success.
std::string replaceFile(const std::filesystem::path& directory, const std::string& name,
                        std::string_view text) {
    const Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.isOpen()) {
        return errorText(errno);
    }
    // Created new: O_EXCL and O_NOFOLLOW refuse anything already at the name, a planted
    // link included. A clash with another save's name only means trying another name.
    std::string temp;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
        temp = uniqueTempName();
        file = Descriptor(
            ::openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isOpen() && errno != EEXIST) {
            return errorText(errno);
        }
    }
    if (!file.isOpen()) {
        return "no free temporary name";
    }
    std::string failure;
    if (!writeAll(file.get(), text) || ::fsync(file.get()) != 0 || !file.close() ||
        ::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0) {
        failure = errorText(errno);
        ::unlinkat(dir.get(), temp.c_str(), 0);
        return failure;
    }
    // The rename lasts through a crash only once the directory is synced; some file systems
    // cannot sync a directory at all (EINVAL), which leaves nothing better to do.
    if (::fsync(dir.get()) != 0 && errno != EINVAL) {
        return errorText(errno);
    }
    return {};
}

}  // namespace

std::optional<std::filesystem::path> Settings::defaultDirectory() {
    return locate().directory;
}

void Settings::openDefault() {
    const Location where = locate();
    if (where.directory) {
        open(*where.directory);
        return;
    }
    directory_.reset();
    values_.clear();
    warnedWrite_ = false;
    log::warning("settings: no settings folder (" + where.whyNone + "); keeping values in memory");
}

void Settings::open(std::filesystem::path directory) {
    directory_ = std::move(directory);
    values_.clear();
    warnedWrite_ = false;
    read();
}

void Settings::read() {
    const std::filesystem::path file = *directory_ / kFileName;
    const std::optional<std::string> text = readSettingsFile(file);
    if (!text) {
        return;
    }
    auto parsed = parse(*text);
    if (const int* line = std::get_if<int>(&parsed)) {
        warnDamaged(file, "bad line " + std::to_string(*line));
        return;
    }
    values_ = std::move(std::get<Values>(parsed));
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
    std::string text;
    for (const auto& [key, value] : values_) {
        text += key + '=' + std::to_string(value) + '\n';
    }
    // Only the player's own folder: the file in it is the only thing the game writes.
    std::error_code ec;
    if (directory_->has_parent_path()) {
        std::filesystem::create_directories(directory_->parent_path(), ec);
    }
    ::mkdir(directory_->c_str(), 0700);
    const std::string failure = replaceFile(*directory_, std::string(kFileName), text);
    if (!failure.empty() && !warnedWrite_) {
        warnedWrite_ = true;
        log::warning("settings: cannot write " + (*directory_ / kFileName).string() + " (" + failure +
                     "); keeping values in memory");
    }
}

}  // namespace engine
