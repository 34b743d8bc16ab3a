/*
 * Tests the small key=value store that keeps player settings on disk. Each test gets its own
 * temporary folder and a driver that captures warnings; it opens a Settings on that folder, stores
 * values and then inspects the file, the folder and the log. Since setInt writes straight away,
 * the file can be compared right after the call. The tests also put damaged files, special files,
 * links, competing writers and unusable home folders in the way, and expect values to stay
 * readable in memory when saving fails.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/storage/settings.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte, so comparisons see carriage returns and NULs as they are on disk.
// A file that can't be opened reads as empty text.
std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsTest : public ::testing::Test {
public:
    ~SettingsTest() override { fs::remove_all(dir); }

protected:
    SettingsTest() {
        // The process id and test name keep parallel test runs out of each other's folders.
        dir = fs::temp_directory_path() / ("camptrip-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind after ending
        // early.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test opens it.
    void writeFile(const std::string& text) { std::ofstream(dir / "settings", std::ios::binary) << text; }
    std::vector<std::string> warningsWith(std::string_view part) const {
        std::vector<std::string> out;
        for (const auto& line : driver.logs()) {
            if (line.text.find(part) != std::string::npos) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    // Anything in the folder besides the settings file counts, whatever name a save gives its
    // temporary.
    std::vector<std::string> leftoverTemporaries() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename() != "settings") {
                out.push_back(entry.path().filename().string());
            }
        }
        return out;
    }

    fs::path dir;
    testing::Driver driver;  // captures the log
};

TEST_F(SettingsTest, ValuesSurviveARestartInAFileOnlyThePlayerCanRead) {
    // Removes the folder the fixture made, so that Settings has to create it and the permissions
    // checked below are its own choice.
    fs::remove_all(dir);
    {
        Settings s;
        s.open(dir);
        EXPECT_EQ(s.getInt("IsEnableMapView"), 0);
        s.setInt("IsEnableMapView", 1);
    }
    // A second object starts with no values in memory, so what it returns must have come from the
    // file.
    Settings again;
    again.open(dir);
    EXPECT_EQ(again.getInt("IsEnableMapView"), 1);
    EXPECT_EQ(readWhole(dir / "settings"), "IsEnableMapView=1\n");
    EXPECT_TRUE(leftoverTemporaries().empty());
    // The folder must be 0700 and the file 0600: nothing for group or others.
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir / "settings").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(driver.logs().empty());
}

TEST_F(SettingsTest, DamagedFilesReadAsMissingWithOneWarningAndStayUntilAValueIsStored) {
    // In turn: a value that isn't a number, a line without '=', an empty key, a number too large
    // for a 32-bit int, a key with a space, and a NUL byte. The last needs the explicit length 5,
    // as a plain literal would end at the NUL.
    const std::vector<std::string> texts = {
        "IsEnableMapView=one\n",         "IsEnableMapView", "=3\n",
        "IsEnableMapView=99999999999\n", "bad key=1\n",     std::string("A=1\0\n", 5)};
    for (const std::string& text : texts) {
        writeFile(text);
        driver.clearLogs();
        Settings s;
        s.open(dir);
        EXPECT_EQ(s.getInt("IsEnableMapView"), 0) << text;
        EXPECT_EQ(warningsWith("is damaged").size(), 1u) << text;
        EXPECT_EQ(driver.logs().size(), 1u) << text;
        // Opening and reading must leave the damaged text as it was; only the setInt that follows
        // may replace it.
        EXPECT_EQ(readWhole(dir / "settings"), text);
        s.setInt("IsEnableMapView", 1);
        EXPECT_EQ(readWhole(dir / "settings"), "IsEnableMapView=1\n");
    }
}

TEST_F(SettingsTest, CrlfLinesReadLikeLfLines) {
    // Covers CRLF throughout, a last line with no line end, and a mix where a blank line holds
    // only a carriage return and the last line ends in one without a newline.
    for (const std::string text :
         {"A=1\r\nIsEnableMapView=1\r\n", "A=1\r\nIsEnableMapView=1", "A=1\n\r\nIsEnableMapView=1\r"}) {
        writeFile(text);
        driver.clearLogs();
        Settings s;
        s.open(dir);
        EXPECT_EQ(s.getInt("A"), 1) << text;
        EXPECT_EQ(s.getInt("IsEnableMapView"), 1) << text;
        EXPECT_TRUE(driver.logs().empty()) << text;
    }
}

// What stands at the file's place, and the warning it gives.
struct Intruder {
    const char* what;
    // Builds the intruder at the given path, which must be free when it is called.
    void (*make)(const fs::path& file);
    const char* warning;
};

const Intruder kIntruders[] = {
    {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
     "is damaged: it is a FIFO, not a regular file"},
    {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
     "is damaged: it is a character device, not a regular file"},
    {"a huge sparse file",
     [](const fs::path& f) {
         // The first line is a valid setting, so reading 0 later shows that the size alone gets
         // the file refused.
         std::ofstream(f) << "IsEnableMapView=1\n";
         // Extends the file to 4 GiB without writing the data, so the test stays quick and takes
         // little disk space.
         fs::resize_file(f, 1ull << 32);
     },
     "is damaged: it is larger than 64 KiB"},
    {"a file one byte too large",
     [](const fs::path& f) { std::ofstream(f) << std::string(Settings::kMaxFileSize + 1, '\n'); },
     "is damaged: it is larger than 64 KiB"},
    {"a directory", [](const fs::path& f) { fs::create_directory(f); },
     "is a directory, not a settings file"},
};

TEST_F(SettingsTest, OnlyASmallRegularFileIsReadAnythingElseIsNamedInTheWarning) {
    for (const Intruder& intruder : kIntruders) {
        SCOPED_TRACE(intruder.what);
        // The previous intruder has to go first, as mkfifo, create_symlink and create_directory
        // fail on an existing path. Removing a link leaves its target alone.
        fs::remove_all(dir / "settings");
        intruder.make(dir / "settings");
        driver.clearLogs();
        Settings s;
        // Must return without blocking on the FIFO, which has no writer, and without reading the
        // endless device to its end.
        s.open(dir);
        EXPECT_EQ(s.getInt("IsEnableMapView"), 0);
        ASSERT_EQ(driver.logs().size(), 1u);
        EXPECT_NE(driver.logs()[0].text.find(intruder.warning), std::string::npos) << driver.logs()[0].text;
        // The intruder is still in place after the read: the path holds either no regular file or
        // one above the limit. symlink_status looks at the link itself, and file_size is asked
        // only for regular files.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(dir / "settings")) &&
                     fs::file_size(dir / "settings") <= Settings::kMaxFileSize);
    }
}

TEST_F(SettingsTest, StoringAValueReplacesASpecialFileButNotADirectory) {
    for (const Intruder& intruder : kIntruders) {
        SCOPED_TRACE(intruder.what);
        fs::remove_all(dir / "settings");
        intruder.make(dir / "settings");
        driver.clearLogs();
        Settings s;
        s.open(dir);
        s.setInt("IsEnableMapView", 1);
        // Holds for the directory too, where the save fails and the value lives in memory alone.
        EXPECT_EQ(s.getInt("IsEnableMapView"), 1);
        // A rename can replace a FIFO, a link or an oversized file, but not a directory with a
        // file, so this is the one case that must warn.
        if (std::string_view(intruder.what) == "a directory") {
            EXPECT_EQ(warningsWith("cannot write").size(), 1u);
            EXPECT_TRUE(fs::is_directory(dir / "settings"));
        } else {
            EXPECT_TRUE(warningsWith("cannot write").empty());
            EXPECT_EQ(readWhole(dir / "settings"), "IsEnableMapView=1\n");
        }
        // A failed save has to clean up its temporary file as well.
        EXPECT_TRUE(leftoverTemporaries().empty());
    }
}

TEST_F(SettingsTest, AnUnwritableLocationKeepsValuesInMemoryWithOneWarning) {
    fs::create_directories(dir / "settings");  // a directory where the file should be
    Settings s;
    s.open(dir);
    s.setInt("IsEnableMapView", 1);
    // The repeated call must not repeat the warning.
    s.setInt("IsEnableMapView", 1);
    EXPECT_EQ(s.getInt("IsEnableMapView"), 1);
    EXPECT_EQ(warningsWith("cannot write").size(), 1u);
}

TEST_F(SettingsTest, ASaveNeverWritesThroughALink) {
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "precious\n";
    // Links to the victim sit both at the settings path and at a likely name for a temporary file,
    // so a save that followed either would overwrite the victim's text.
    fs::create_symlink(victim, dir / "settings.tmp");
    fs::create_symlink(victim, dir / "settings");
    Settings s;
    s.open(dir);
    // Drops whatever opening through the link logged, leaving the final check to cover the save
    // alone.
    driver.clearLogs();
    s.setInt("IsEnableMapView", 1);
    EXPECT_EQ(readWhole(victim), "precious\n");
    EXPECT_FALSE(fs::is_symlink(dir / "settings"));
    EXPECT_EQ(readWhole(dir / "settings"), "IsEnableMapView=1\n");
    // The planted link is neither followed nor removed, so the save must have used another name
    // for its temporary.
    EXPECT_EQ(fs::read_symlink(dir / "settings.tmp"), victim);
    EXPECT_TRUE(driver.logs().empty());
}

// Two instances of the game saving into one folder while a third reads it: every sample of
// the file is one writer's whole text, and no save fails.
TEST_F(SettingsTest, TwoInstancesSavingAtOnceNeverLeaveAnEmptyOrPartialFile) {
    std::mutex logMutex;
    std::vector<std::string> warnings;
    // Both writer threads may log, so this sink locks around the shared vector. It stands in for
    // the driver's capture until the threads are done.
    const log::Sink previous = log::setSink([&](log::Level, std::string_view text) {
        const std::lock_guard lock(logMutex);
        warnings.emplace_back(text);
    });
    std::atomic<bool> stop{false};
    std::atomic<int> saves{0};
    // Each writer has its own Settings, as separate game instances would, so nothing but the file
    // system coordinates them.
    auto writer = [&](int id) {
        Settings s;
        s.open(dir);
        for (int n = 0; !stop; ++n) {
            s.setInt("Writer", id);
            ++saves;
        }
    };
    int samples = 0;
    std::vector<std::string> torn;
    auto reader = [&] {
        // A complete file is exactly one line from writer 1 or writer 2. Empty, cut or merged text
        // fails the match.
        const std::regex whole("(Writer=[12]\n)");
        while (!stop) {
            std::ifstream in(dir / "settings", std::ios::binary);
            // Until the first save there is no file to open; such rounds are not counted as
            // samples.
            if (!in) {
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            ++samples;
            // Keeps at most ten bad samples, so a failing run doesn't pile up text for the whole
            // two seconds.
            if (!std::regex_match(text.str(), whole) && torn.size() < 10) {
                torn.push_back(text.str());
            }
        }
    };
    {
        std::jthread a(writer, 1);
        std::jthread b(writer, 2);
        std::jthread r(reader);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // Must be set inside this block: the jthreads join as it closes, and their loops end only
        // on this flag.
        stop = true;
    }
    // The lambda refers to locals of this test, so the earlier sink goes back before they
    // disappear, and only after every thread has joined.
    log::setSink(previous);
    EXPECT_GT(samples, 0);
    EXPECT_GT(saves.load(), 2);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(torn.empty()) << "torn sample: '" << torn.front() << "'";
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_TRUE(leftoverTemporaries().empty());

    // The last writer wins.
    Settings last;
    last.open(dir);
    last.setInt("Writer", 3);
    Settings reread;
    reread.open(dir);
    EXPECT_EQ(reread.getInt("Writer"), 3);
}

// Sets or unsets environment variables for a scope.
class Environment {
public:
    ~Environment() {
        // Puts back every variable touched, including unsetting those that were not set before.
        for (const auto& [name, value] : saved_) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        // Only the first change to a name records its value; a second set in the same scope would
        // otherwise save the test's own value as the original.
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name.c_str());
            // Copies the text, because the pointer from getenv may no longer be valid after
            // setenv. An empty optional means the variable was unset, which differs from set but
            // empty.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(SettingsTest, WithoutAUsableHomeValuesStayInMemoryWithOneWarningSayingWhy) {
    struct Case {
        const char* home;
        const char* xdg;
        const char* why;
    };
    // The third case has XDG_DATA_HOME set to an empty string, and the warning is expected to call
    // that unset, while an empty HOME is reported as empty.
    const Case cases[] = {
        {nullptr, nullptr, "HOME is unset and XDG_DATA_HOME is unset"},
        {"", nullptr, "HOME is empty and XDG_DATA_HOME is unset"},
        {"relative/home", "", "HOME is not an absolute path and XDG_DATA_HOME is unset"},
        {nullptr, "relative/data", "HOME is unset and XDG_DATA_HOME is not an absolute path"},
    };
    // Notes whether a folder of this name already exists under the temporary directory, so the
    // last check can tell that no case fell back to creating one there.
    const fs::path shared = fs::temp_directory_path() / "camptrip";
    const bool sharedExisted = fs::exists(fs::symlink_status(shared));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Lives for one round of the loop, so each case starts from the real environment.
        Environment env;
        env.set("HOME", c.home);
        env.set("XDG_DATA_HOME", c.xdg);
        EXPECT_FALSE(Settings::defaultDirectory());
        driver.clearLogs();
        Settings s;
        s.openDefault();
        s.setInt("IsEnableMapView", 1);
        s.setInt("IsEnableMapView", 1);
        EXPECT_EQ(s.getInt("IsEnableMapView"), 1);
        // No folder was chosen, so both stores stay in memory, and the single log line checked
        // next covers them together.
        EXPECT_FALSE(s.directory());
        ASSERT_EQ(driver.logs().size(), 1u);
        EXPECT_NE(driver.logs()[0].text.find(c.why), std::string::npos) << driver.logs()[0].text;
        EXPECT_NE(driver.logs()[0].text.find("keeping values in memory"), std::string::npos);
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(shared)), sharedExisted);
}

TEST_F(SettingsTest, TheDefaultFolderIsUnderTheUsersDataDirectory) {
    Environment env;
    // Unset first, so that the HOME rule is tested whatever the environment of the test run holds.
    env.set("XDG_DATA_HOME", nullptr);
    env.set("HOME", dir.c_str());
    EXPECT_EQ(Settings::defaultDirectory(), dir / ".local" / "share" / "camptrip");
    // An absolute XDG_DATA_HOME takes precedence over HOME, and the ".local/share" part is then
    // not added.
    env.set("XDG_DATA_HOME", (dir / "data").c_str());
    EXPECT_EQ(Settings::defaultDirectory(), dir / "data" / "camptrip");
    Settings s;
    s.openDefault();
    s.setInt("IsEnableMapView", 1);
    EXPECT_EQ(readWhole(dir / "data" / "camptrip" / "settings"), "IsEnableMapView=1\n");
}

TEST_F(SettingsTest, KeysOutsideTheSafeAlphabetAreRefused) {
    Settings s;
    s.open(dir);
    s.setInt("../escape", 1);
    // An '=' inside a key would make its stored line ambiguous, since the file separates key and
    // value with that character.
    s.setInt("a=b", 1);
    EXPECT_FALSE(s.hasKey("../escape"));
    // One warning for each refused key.
    EXPECT_EQ(driver.logs().size(), 2u);
}

}  // namespace
}  // namespace engine
