// The OS services: which URLs may open and how they reach the opener, the system language
// from the environment, the thread's locale, and the recording form's record.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/desktop_os.h"
#include "engine/platform/recording_os.h"
#include "engine/testing/driver.h"
#include "stub_opener.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::StubOpener;

struct UrlCase {
    const char* url;
    // Empty: it opens; else a piece of the reason.
    const char* refusal;
    // Quotes around the URL keep the empty case and those with spaces readable in GoogleTest's
    // output.
    friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }
};

class UrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlTest, OnlyPlainWebMailAndStoreLinksOpen) {
    const UrlCase& c = GetParam();
    // An empty string means the URL may open; anything else is the reason it may not.
    const std::string refusal = urlRefusal(c.url);
    if (std::string(c.refusal).empty()) {
        EXPECT_EQ(refusal, "");
    } else {
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        // The reason names the scheme at most: nothing after the colon.
        EXPECT_EQ(refusal.find("passwd"), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("alert"), std::string::npos) << refusal;
    }
}

// The scheme is compared without regard to case, as HTTPS shows, and "://example.org" counts as
// having none because nothing stands before the colon. A space or semicolon is allowed, since the
// opener gets the URL as an argument and no shell reads it. Newline, tab and 0x7f are refused even
// behind an allowed scheme.
INSTANTIATE_TEST_SUITE_P(
    OsServices, UrlTest,
    ::testing::Values(UrlCase{"https://example.org/game/com.example.pkg", ""},
                      UrlCase{"http://example.org", ""}, UrlCase{"mailto:family@example.org", ""},
                      UrlCase{"market://details?id=com.example.pkg", ""},
                      UrlCase{"market://search?q=pub:Acme;touch x", ""}, UrlCase{"HTTPS://EXAMPLE.ORG", ""},
                      UrlCase{"file:///etc/passwd", "\"file\""},
                      UrlCase{"javascript:alert(1)", "\"javascript\""},
                      UrlCase{"intent://scan/#Intent;end", "\"intent\""},
                      UrlCase{"example.org/game", "no scheme"}, UrlCase{"://example.org", "no scheme"},
                      UrlCase{"", "no scheme"}, UrlCase{"https://example.org/\nrm -rf", "control character"},
                      UrlCase{"https://example.org/\ta", "control character"},
                      UrlCase{"https://example.org/\x7f", "control character"}));

TEST(DesktopOs, AUrlReachesTheOpenerAsOneArgumentByteForByteAndNoShellRunsIt) {
    StubOpener stub;
    // If the stub's folder could not be made its path is empty, and the paths built from it below
    // would point elsewhere.
    ASSERT_FALSE(stub.dir().empty());
    const std::string d = stub.dir().string();
    // Each piece of shell syntax would create a file of its own name in the stub's folder if a
    // shell read the URL. The names must match those in the loop below.
    const std::string url = "https://example.org/a b;touch " + d + "/semicolon|touch " + d + "/pipe&touch " +
                            d + "/amp`touch " + d + "/backquote`$(touch " + d + "/dollar)'\"\\*?";
    DesktopOs os({.opener = stub.opener().string(), .appIdentifier = "org.camptrip.test"});

    EXPECT_EQ(os.openUrl(url), "");
    // This waits for the script's result, as `openUrl` may return before the child has written it.
    const auto given = stub.given();
    ASSERT_TRUE(given.has_value()) << "the opener never ran";
    // One argument: the spaces in the URL did not split it.
    EXPECT_EQ(given->first, "1");
    EXPECT_EQ(given->second, url);
    for (const char* injected : {"semicolon", "pipe", "amp", "backquote", "dollar"}) {
        EXPECT_FALSE(fs::exists(stub.dir() / injected)) << injected << " ran";
    }
}

TEST(DesktopOs, ARefusedUrlStartsNothingAndAMissingOpenerIsAnError) {
    StubOpener stub;
    DesktopOs os({.opener = stub.opener().string(), .appIdentifier = "org.camptrip.test"});
    EXPECT_NE(os.openUrl("file:///etc/passwd"), "");
    EXPECT_NE(os.openUrl("javascript:alert(1)"), "");
    EXPECT_NE(os.openUrl("https://example.org/\n"), "");

    // The URL here is an allowed one, so the error can come only from the opener that is not
    // there. It comes back from `openUrl` itself, not from a later check on a child.
    DesktopOs nowhere({.opener = (stub.dir() / "no-such-opener").string(), .appIdentifier = "x"});
    EXPECT_NE(nowhere.openUrl("https://example.org").find("cannot start"), std::string::npos);
    EXPECT_FALSE(fs::exists(stub.dir() / "count"));
}

TEST(Languages, ComeFromTheLocaleNameByLanguageAndForChineseByTerritory) {
    // What follows a dot or an at sign is dropped: "de_DE@euro" is read as "de_DE" and gives 15.
    // For zh, TW and CN have codes of their own, while HK gets the same 6 as no territory. 0 is a
    // real code, so it cannot serve as "not found"; unknown or malformed names give 42, as "C"
    // does.
    const std::map<std::string, int> cases = {
        {"en_GB.UTF-8", 10}, {"en_US", 10}, {"zh_TW", 41},      {"zh_TW.UTF-8", 41}, {"zh_CN.UTF-8", 40},
        {"zh", 6},           {"zh_HK", 6},  {"de_DE@euro", 15}, {"fr_CA.UTF-8", 14}, {"nb_NO.UTF-8", 26},
        {"pt_BR", 28},       {"af_ZA", 0},  {"vi_VN", 39},      {"C", 42},           {"POSIX", 42},
        {"C.UTF-8", 42},     {"", 42},      {"xx_YY", 42},      {"english", 42},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(languageCodeOf(name), code) << name;
    }
}

TEST(Languages, TheFirstOfLcAllLcMessagesAndLangThatIsSetCounts) {
    using Env = std::map<std::string, std::string>;
    // Stands in for getenv, null for a name that is not set, so the cases do not depend on the
    // machine's environment. The pointers it returns lead into `env`, which lives until the call
    // is over.
    const auto from = [](const Env& env) {
        return systemLanguageFrom([&env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        });
    };
    EXPECT_EQ(from({{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}), 22);
    // A variable set to an empty string counts as not set, so LC_MESSAGES decides: fr gives 14.
    EXPECT_EQ(from({{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}), 14);
    EXPECT_EQ(from({{"LANG", "zh_TW.UTF-8"}}), 41);
    EXPECT_EQ(from({{"LANG", "C"}}), 42);
    EXPECT_EQ(from({}), 42);
}

TEST(ThreadLocale, EnGbLeavesNumbersAsTheyPrintAndNeverTheProcessLocale) {
    testing::Driver driver;  // captures the log
    // With a null locale, setlocale only asks. The answer is copied because a later call may
    // overwrite the buffer it points into.
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);

    // Whether en_GB is installed depends on the machine, so the test accepts either result and
    // checks the log that belongs to it.
    const bool set = setThreadLocaleTo("en-GB");

    char printed[16];
    std::snprintf(printed, sizeof printed, "%g", 0.5);
    EXPECT_STREQ(printed, "0.5");
    // std::to_string formats with the C locale functions, so a locale with a decimal comma would
    // give "0,500000" here.
    EXPECT_EQ(std::to_string(0.5f), "0.500000");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
    // Installed: set quietly; not installed: one note, and the thread keeps its own.
    EXPECT_EQ(driver.logs().size(), set ? 0u : 1u);
    if (!set) {
        EXPECT_NE(driver.logs()[0].text.find("en_GB.UTF-8"), std::string::npos);
        EXPECT_EQ(driver.logs()[0].level, log::Level::Info);
    }

    driver.clearLogs();
    // A name of the wrong form is refused with a warning, while a well-formed locale that is
    // merely not installed gets an info line.
    EXPECT_FALSE(setThreadLocaleTo("en_GB.UTF-8; rm"));
    ASSERT_EQ(driver.logs().size(), 1u);
    EXPECT_EQ(driver.logs()[0].level, log::Level::Warning);
}

TEST(RecordingOs, RecordsWhatWouldHaveBeenDoneInOrder) {
    RecordingOs os;
    EXPECT_EQ(os.openUrl("market://details?id=com.example.pkg"), "");
    // Refused by the same rule as on the desktop, and so absent from the requests compared below.
    EXPECT_NE(os.openUrl("javascript:alert(1)"), "");
    os.setKeepAwake(true);
    os.setThreadLocale("en-GB");
    EXPECT_FALSE(os.isQuitRequested());
    os.requestQuit();

    EXPECT_TRUE(os.isQuitRequested());
    EXPECT_TRUE(os.isKeepingAwake());
    EXPECT_EQ(os.threadLocale(), "en-GB");
    // A request keeps its argument as text: the bool becomes "true", and a call without an
    // argument leaves it empty. Questions such as `isQuitRequested` are not recorded.
    EXPECT_EQ(os.requests(), (std::vector<OsRequest>{{"openUrl", "market://details?id=com.example.pkg"},
                                                     {"setKeepAwake", "true"},
                                                     {"setThreadLocale", "en-GB"},
                                                     {"requestQuit", ""}}));
    EXPECT_EQ(os.systemLanguage(), kEnglishLanguage);
    EXPECT_EQ(os.deviceKind(), DeviceKind::Other);
}

}  // namespace
}  // namespace engine
