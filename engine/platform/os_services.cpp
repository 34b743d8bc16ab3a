/*
 * Holds the rules for which URLs may be opened, how a POSIX locale name maps to a language number,
 * and how one thread gets a locale of its own. The first two depend on their input alone; the
 * environment comes in as a function, so another lookup can take the place of getenv. The locale
 * lives in a thread_local owner that frees it when it is replaced or the thread ends.
 */
#include "engine/platform/os_services.h"

#include <locale.h>  // newlocale, uselocale: POSIX, not in <clocale>
#include <clocale>

#include <array>
#include <cctype>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http", "https", "mailto", "market"};
// A scheme longer than this is no scheme of ours; the reason shows no more of it.
constexpr std::size_t kLongestSchemeShown = 16;

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isControl(char c) {
    // Through unsigned char, bytes from 0x80 up are not negative, so UTF-8 text does not count as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

// ISO 639-1 codes of the plugin's language list; Serbo-Croatian and Norwegian by each of
// their codes.
constexpr std::array<std::pair<std::string_view, int>, 47> kLanguages = {{
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
    {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
    {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
}};
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;
constexpr int kChinese = 6;

}  // namespace

// Returns why the URL is refused, or an empty string if it may be opened. HTTPS:x passes as https,
// file:x has a scheme that is not on the list, and :x has none, its colon being at 0.
std::string urlRefusal(std::string_view url) {
    const std::size_t colon = url.find(':');
    bool hasScheme =
        colon != std::string_view::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0])) != 0;
    for (std::size_t i = 0; hasScheme && i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        hasScheme = std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
    }
    if (!hasScheme) {
        return "the URL has no scheme";
    }
    std::string scheme;
    for (char c : url.substr(0, std::min(colon, kLongestSchemeShown))) {
        scheme += lower(c);
    }
    if (colon > kLongestSchemeShown) {
        // The cut scheme is now 19 characters long and equals no entry of the list, so a long
        // scheme cannot pass by its beginning.
        scheme += "...";
    }
    bool allowed = false;
    for (std::string_view s : kOpenableSchemes) {
        allowed = allowed || s == scheme;
    }
    if (!allowed) {
        return "the scheme \"" + scheme + "\" is not one that opens";
    }
    for (char c : url) {
        if (isControl(c)) {
            return "a control character in the " + scheme + " URL";
        }
    }
    return {};
}

int languageCodeOf(std::string_view localeName) {
    // language[_TERRITORY][.codeset][@modifier]
    const std::size_t end = localeName.find_first_of(".@");
    // pt_BR.UTF-8 is cut to pt_BR, then split into pt and BR, which gives 28. Where nothing is
    // found, npos makes substr take the whole name.
    const std::string_view name = localeName.substr(0, end);
    const std::size_t separator = name.find_first_of("_-");
    std::string language;
    for (char c : name.substr(0, separator)) {
        language += lower(c);
    }
    std::string territory;
    if (separator != std::string_view::npos) {
        for (char c : name.substr(separator + 1)) {
            territory += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    // Only Chinese depends on the territory: zh_CN gives 40, zh_TW 41, and plain zh or zh_HK 6.
    if (language == "zh") {
        if (territory == "CN") {
            return kChineseSimplified;
        }
        if (territory == "TW") {
            return kChineseTraditional;
        }
        return kChinese;
    }
    for (const auto& [code, value] : kLanguages) {
        if (code == language) {
            return value;
        }
    }
    return kUnlistedLanguage;
}

int systemLanguageFrom(const std::function<const char*(const char*)>& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        // The first variable that is set and not empty decides, even if its language is unlisted:
        // LC_ALL=C with LANG=de_DE gives kUnlistedLanguage.
        if (value != nullptr && *value != '\0') {
            return languageCodeOf(value);
        }
    }
    return kUnlistedLanguage;
}

namespace {

// The locale this thread uses, freed when the thread ends or sets another one.
struct ThreadLocale {
    locale_t locale = static_cast<locale_t>(nullptr);

    ThreadLocale() = default;
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;
    ~ThreadLocale() {
        if (locale != static_cast<locale_t>(nullptr)) {
            // A locale must not be freed while the thread uses it, so the thread goes back to the
            // global one first.
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(locale);
        }
    }
    // Takes ownership of next. The switch comes before the old locale is freed, so the thread is
    // never left on a freed one.
    void use(locale_t next) {
        uselocale(next);
        if (locale != static_cast<locale_t>(nullptr)) {
            freelocale(locale);
        }
        locale = next;
    }
};

thread_local ThreadLocale gThreadLocale;

}  // namespace

bool setThreadLocaleTo(std::string_view tag) {
    try {
        // "en-GB" is "en_GB.UTF-8"; only letters and one separator make a tag.
        std::string name;
        for (char c : tag) {
            if (c == '-' || c == '_') {
                name += '_';
            } else if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
                name += c;
            } else {
                // One bad character empties the name, so es-419 is refused whole and not cut to
                // es.
                name.clear();
                break;
            }
        }
        if (name.empty()) {
            log::warning("locale: \"" + std::string(tag) +
                         "\" is not a language tag; the thread keeps its own");
            return false;
        }
        name += ".UTF-8";
        const locale_t next = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
        // Returning here leaves gThreadLocale untouched, so a locale set by an earlier call stays
        // in use.
        if (next == static_cast<locale_t>(nullptr)) {
            log::info("locale: " + name + " is not installed; the thread keeps its own");
            return false;
        }
        gThreadLocale.use(next);
        return true;
    } catch (...) {
        return false;  // out of memory building a name: nothing changes
    }
}

}  // namespace engine
