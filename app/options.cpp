/*
 * Turns the command line into an Options value or a one-line error text, and supplies the help
 * text. The parser walks the arguments once from left to right, splits `--name=value` or takes the
 * value from the next argument, and stops at the first thing it cannot accept. Numbers must be
 * complete and within range to count. Rules that join several options are checked after the walk,
 * so they do not depend on the order of the arguments. No file is opened and no scene is looked up
 * here; the caller finds out whether those exist.
 */
#include "app/options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/testing/scenario_runner.h"
#include "game/Scenes/TestPanelsScene.h"

namespace camp::app {

namespace {

// Reads all of s as a number from min to max, both included, or gives nothing. For `12x`
// from_chars stops at the x, so end falls short of the text's end and the value is refused. Empty
// text, a leading space or a plus sign fail as well, and a number too big for T is refused rather
// than clamped.
template <class T>
std::optional<T> whole(std::string_view s, T min, T max) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v < min || v > max) {
        return std::nullopt;
    }
    return v;
}

// Far above any scene the game has; which ones exist is checked when the game is registered.
constexpr int kMaxSceneIndex = 999;

}  // namespace

std::string usageText() {
    return "usage: camptrip [options]\n"
           "Plays camptrip in a window; with --headless, without one.\n"
           "\n"
           "  --headless         run without a window (needs --script or --frames)\n"
           "  --script FILE      run a scenario file headless (implies --headless) and print\n"
           "                     its results; the exit status is 1 when an expectation failed,\n"
           "                     2 when the file cannot be read\n"
           "  --scene N          open the scene of that index: 0 the logo splash (default),\n"
           "                     1 the main menu, 2 the services' test panels\n"
           "  --test-panels      open the services' test panels (the same as --scene 2)\n"
           "  --seed N           seed of the game's random numbers (headless default 1)\n"
           "  --fps N            frame rate of headless runs (default 60)\n"
           "  --screen WxH       screen size in pixels (default 1920x1080 headless, a 1280x720\n"
           "                     window otherwise); the game keeps to shapes from 16:9 to 21:9\n"
           "                     and shows bars beside or above and below it on others\n"
           "  --fullscreen       open the window fullscreen (F11 or Alt+Enter toggles it,\n"
           "                     Escape leaves it)\n"
           "  --frames N         run N frames, then exit (after the script, if any)\n"
           "  --max-frames N     a script that runs more frames fails there (default " +
           std::to_string(engine::testing::kDefaultMaxFrames) +
           ",\n"
           "                     an hour at 60 fps)\n"
           "  --screenshot PATH  write the last frame as a PNG picture\n"
           "  --settings DIR     where the stored setting lives (default ~/.local/share/camptrip;\n"
           "                     headless runs use a fresh temporary one unless this is given)\n"
           "  --verbose          print the game's notes too (services made, and the like), and\n"
           "                     the sound libraries' own messages\n"
           "  --help             show this text\n";
}

// A repeated option overwrites the earlier value, so the last one wins. --help does not end the
// walk: a wrong argument after it is still reported.
std::variant<Options, std::string> parseOptions(std::span<const char* const> arguments) {
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=', so `--script=a=b.txt` has the value `a=b.txt`. Words without
        // the double dash stay whole, and `-h=1` is therefore an unknown option.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Moves i on when it takes the next argument, so a branch may call it only once. The next
        // word is taken whatever it looks like: `--seed -5` reads '-5' and is then refused as a
        // number.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 < arguments.size()) {
                return std::string_view(arguments[++i]);
            }
            return std::nullopt;
        };
        // Returns the error, not success: an empty result means the switch was written correctly,
        // without a value.
        const auto flag = [&]() -> std::optional<std::string> {
            if (inlineValue) {
                return std::string(name) + " takes no value";
            }
            return std::nullopt;
        };

        if (name == "--help" || name == "-h") {
            if (auto e = flag()) {
                return *e;
            }
            o.help = true;
        } else if (name == "--headless" || name == "--fullscreen" || name == "--verbose") {
            if (auto e = flag()) {
                return *e;
            }
            (name == "--headless" ? o.headless : name == "--fullscreen" ? o.fullscreen : o.verbose) = true;
        } else if (name == "--test-panels") {
            if (auto e = flag()) {
                return *e;
            }
            // Shares its field with --scene, so whichever of the two comes later decides.
            o.scene = kTestPanelsSceneIndex;
        } else if (name == "--script" || name == "--screenshot" || name == "--settings") {
            const auto v = value();
            // `--script=` does supply a value, but an empty one, and is refused like a missing
            // one.
            if (!v || v->empty()) {
                return std::string(name) + " needs a " + (name == "--settings" ? "directory" : "file");
            }
            (name == "--script"       ? o.script
             : name == "--screenshot" ? o.screenshot
                                      : o.settings) = std::filesystem::path(std::string(*v));
        } else if (name == "--seed") {
            const auto v = value();
            // The bounds span the whole type, so only malformed or overflowing text fails here; 0
            // is a valid seed.
            const auto n = v ? whole<std::uint64_t>(*v, 0, UINT64_MAX) : std::nullopt;
            if (!n) {
                return "--seed needs a whole number, got '" + std::string(v.value_or("")) + "'";
            }
            o.seed = *n;
        } else if (name == "--scene") {
            const auto v = value();
            const auto n = v ? whole<int>(*v, 0, kMaxSceneIndex) : std::nullopt;
            if (!n) {
                return "--scene needs a scene index from 0 to " + std::to_string(kMaxSceneIndex) + ", got '" +
                       std::string(v.value_or("")) + "'";
            }
            o.scene = *n;
        } else if (name == "--fps" || name == "--frames") {
            const auto v = value();
            const bool isFps = name == "--fps";
            // A frame rate of 0 would leave a frame without a length, so --fps starts at 1.
            // `--frames 0` is accepted and counts as given in the headless check after the loop.
            const auto n = v ? whole<int>(*v, isFps ? 1 : 0, isFps ? 1000 : 100000000) : std::nullopt;
            if (!n) {
                return std::string(name) + " needs a whole number " +
                       (isFps ? "from 1 to 1000" : "of at least 0") + ", got '" +
                       std::string(v.value_or("")) + "'";
            }
            if (isFps) {
                o.fps = *n;
            } else {
                o.frames = *n;
            }
        } else if (name == "--max-frames") {
            const auto v = value();
            const auto n = v ? whole<std::int64_t>(*v, 1, INT64_MAX) : std::nullopt;
            if (!n) {
                return "--max-frames needs a whole number of at least 1, got '" +
                       std::string(v.value_or("")) + "'";
            }
            o.maxFrames = *n;
        } else if (name == "--screen") {
            const auto v = value();
            const std::string_view s = v.value_or("");
            // `1280x720` splits at index 4 into 1280 and 720. With a second x, as in `1280x720x2`,
            // the height text is `720x2`, which whole refuses. Each side must lie between 16 and
            // 16384.
            const auto x = s.find('x');
            const auto w = x == std::string_view::npos ? std::nullopt : whole<int>(s.substr(0, x), 16, 16384);
            const auto h =
                x == std::string_view::npos ? std::nullopt : whole<int>(s.substr(x + 1), 16, 16384);
            if (!w || !h) {
                return "--screen needs a size like 1280x720, got '" + std::string(s) + "'";
            }
            // Both sides are set together, so the result never holds a width without a height.
            o.screenWidth = *w;
            o.screenHeight = *h;
        } else if (name.starts_with("-")) {
            return "unknown option '" + std::string(name) + "'";
        } else {
            return "unexpected argument '" + std::string(name) + "'";
        }
    }
    // Has to come before the two checks below, which read headless: a script alone satisfies the
    // first, and a script with --fullscreen is caught by the second.
    if (o.script) {
        o.headless = true;
    }
    // Without a script or a frame count a headless run would have nothing to do. Help is let
    // through because main prints it before choosing how to run.
    if (o.headless && !o.script && !o.frames && !o.help) {
        return "--headless needs --script FILE or --frames N";
    }
    if (o.headless && o.fullscreen && !o.help) {
        return "--fullscreen needs the window, not --headless or --script";
    }
    return o;
}

}  // namespace camp::app
