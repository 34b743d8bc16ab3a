#pragma once
// What the game asks of the operating system: open a URL, quit, keep the screen awake, the
// thread's locale, the system language, the application's identifier and the kind of device.
// The screen's orientation is the scene's (Screen::orientation, engine/scene/scene.h), and so
// are pause and resume (Behaviour::onApplicationPause, fed by the window or a test).
//
// Two forms: RecordingOs (engine/platform/recording_os.h) records every request and opens
// nothing, for tests and headless runs; DesktopOs (engine/platform/desktop_os.h) does them on
// this machine, and the window's form adds what only the window can do (frontend/sdl/).
//
// Every member is called on the frame thread and never throws. A request that cannot be done
// says so in its result or in one warning, and the game goes on.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceKind : std::uint8_t { Android, IPhone, Other };

// The device's language as the plugin takes it: a code from 0 to 42.
inline constexpr int kEnglishLanguage = 10;
inline constexpr int kUnlistedLanguage = 42;

// The identifier the desktop program goes by.
inline constexpr std::string_view kDesktopAppIdentifier = "org.camptrip.game";

class OsServices {
public:
    OsServices() = default;
    OsServices(const OsServices&) = delete;
    OsServices& operator=(const OsServices&) = delete;
    virtual ~OsServices() = default;

    // Hands the URL, unchanged, to the system's opener. "" once it is handed over, else why
    // not. Only http, https, mailto and market URLs without control characters pass
    // (urlRefusal below).
    virtual std::string openUrl(std::string_view url) = 0;
    // Asks the loop to end after the frame under way; it joins the plugin's threads then. The
    // program never exits inside a handler.
    virtual void requestQuit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }
    virtual void setKeepAwake(bool keepAwake) = 0;
    // Sets the number and date formats of the calling thread alone (the frame thread), from a
    // language tag such as "en-GB"; never the process's.
    virtual void setThreadLocale(std::string_view tag) = 0;
    // The system language's code: 0 to 41 for the listed languages, 42 for any other.
    virtual int systemLanguage() const = 0;
    virtual std::string appIdentifier() const = 0;
    virtual DeviceKind deviceKind() const = 0;

private:
    std::atomic<bool> quitRequested_{false};
};

// Why a URL may not be opened ("" when it may): a scheme other than http, https, mailto or
// market (the reason names the scheme, nothing more of the URL), no scheme, or a control
// character anywhere.
std::string urlRefusal(std::string_view url);

// The language code of a locale name as the environment gives it ("en_GB.UTF-8", "zh_TW",
// "C"): by its ISO 639-1 language, and for Chinese by territory (CN simplified, TW
// traditional, any other plain Chinese).
int languageCodeOf(std::string_view localeName);
// The system language from LC_ALL, LC_MESSAGES or LANG, the first that is set and not empty;
// `environment` reads a variable (nullptr when unset).
int systemLanguageFrom(const std::function<const char*(const char*)>& environment);

// Sets the calling thread's locale to the tag's UTF-8 locale ("en-GB": "en_GB.UTF-8"). When that
// locale is not installed, or the tag is not one, the thread keeps its own and one warning
// says so; false then.
bool setThreadLocaleTo(std::string_view tag);

}  // namespace engine
