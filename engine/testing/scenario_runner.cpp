/*
 * Plays a plain-text script on a Driver, line by line, counting the checks that hold and the
 * failures. run() sets the frame bound and calls runScript, which splits lines into words for
 * runLine; that picks the handler, and include re-enters runScript with another file. expect and
 * until share one table of probes: building a probe parses the arguments and throws on malformed
 * ones, calling it looks at the game and returns an Outcome. soundMark_ and logMark_ carry the
 * sound and log windows from line to line, so line order matters. A failure does not end the
 * script; the frame bound or a quit sets stopped_, which ends nested scripts too.
 */
#include "engine/testing/scenario_runner.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/png.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/ui_image.h"
#include "engine/storage/settings.h"
#include "engine/testing/scene_dump.h"

namespace engine::testing {

namespace {

// Time limit of an until without its own `within`.
constexpr double kDefaultUntilSeconds = 30;
// At 60 frames a second this makes a drag of 30 moves.
constexpr double kDefaultDragSeconds = 0.5;
constexpr double kMaxSeconds = 86400;  // a day: longer is a typo, not a scenario
// Absolute difference allowed per compared number when a check gives no `within`.
constexpr float kDefaultTolerance = 0.01f;

// A line that does not read as its command; `usage` says how it should read.
struct Malformed {
    // Thrown by value and not derived from std::exception, so runLine catches it separately and
    // puts "malformed: " in front of it.
    std::string usage;
};

// Strips the same three characters that runScript treats as word separators; the carriage return
// is there for files with Windows line endings. Text of nothing but these becomes empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole word has to be the number: "1.5s" and "1,5" stop early and give nullopt, and so does
// "+1", since from_chars takes no plus sign. "inf" and "nan" do parse, which is why isfinite is
// asked as well; "1e999" comes back as a range error.
std::optional<double> parseNumber(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Whole numbers only: "2.0" stops at the point and is refused, and a value too large for int is a
// range error rather than a wrapped number.
std::optional<int> parseInt(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

std::string quotedText(std::string_view s) {
    return '"' + std::string(s) + '"';
}

// An object whose destruction is pending can still be found in the scene, so being active is not
// enough to count as present.
bool isLiveObject(const GameObject& o) {
    return o.activeInHierarchy() && !o.isDestroyPending();
}

// Counts the object itself and everything below it whose name equals `name` exactly; a path never
// matches here. Where an object is inactive or about to be destroyed the walk stops, so its
// children are not counted either.
int countActive(const GameObject& o, std::string_view name) {
    if (!isLiveObject(o)) {
        return 0;
    }
    int n = o.name() == name ? 1 : 0;
    for (const Transform* child : o.transform().children()) {
        n += countActive(child->gameObject(), name);
    }
    return n;
}

std::string vectorText(Vector3 v) {
    std::string text = "(";
    text += fixed4(v.x);
    text += ", ";
    text += fixed4(v.y);
    text += ", ";
    text += fixed4(v.z);
    text += ")";
    return text;
}

// Quoting marks a word as a name or a text, so "5" in quotes is malformed where a number is
// expected. A missing word is reported the same way, which lets callers index past the end without
// checking the size first.
template <class Words>
double numberAt(const Words& words, std::size_t i, const char* usage) {
    if (i >= words.size() || words[i].quoted) {
        throw Malformed{usage};
    }
    const auto v = parseNumber(words[i].text);
    if (!v) {
        throw Malformed{usage};
    }
    return *v;
}

// The bounds test comes first in the condition, so a missing word is malformed and never read.
template <class Words>
int intAt(const Words& words, std::size_t i, const char* usage) {
    const auto v = i < words.size() && !words[i].quoted ? parseInt(words[i].text) : std::nullopt;
    if (!v) {
        throw Malformed{usage};
    }
    return *v;
}

// A time: 0 to kMaxSeconds, so a huge or non-finite one never reads as zero frames.
template <class Words>
double secondsAt(const Words& words, std::size_t i, const char* usage) {
    const double v = numberAt(words, i, usage);
    if (v < 0 || v > kMaxSeconds) {
        throw Malformed{usage};
    }
    return v;
}

// `n` counts whatever the list holds. The commands pass the full line, so `frames N` is 2; the
// probes get only what follows the kind, so `expect active PATH` is 1.
template <class Words>
void argumentCount(const Words& words, std::size_t n, const char* usage) {
    if (words.size() != n) {
        throw Malformed{usage};
    }
}

// Lets an object be named like a keyword: `until "sound" active` waits for an object called sound,
// while an unquoted sound in that place starts the other form of the command.
bool isKeyword(const auto& word, std::string_view keyword) {
    return !word.quoted && word.text == keyword;
}

// `within TOL` at words[i], if there.
template <class Words>
float toleranceAt(const Words& words, std::size_t i, const char* usage) {
    // The tolerance has to be the end of the list. With i = 2, four words ending in `within 0.1`
    // give 0.1, while a fifth word or a lone `within` is malformed; no words left means the
    // default.
    if (i == words.size()) {
        return kDefaultTolerance;
    }
    if (i + 2 != words.size() || !isKeyword(words[i], "within")) {
        throw Malformed{usage};
    }
    const double v = numberAt(words, i + 1, usage);
    if (v < 0) {
        throw Malformed{usage};
    }
    return static_cast<float>(v);
}

// Degrees the object's x axis makes with the world's, about z, in (-180, 180].
float rotationAboutZ(const Transform& t) {
    // Only x and y of the axis count. An axis of (0, 1) gives atan2(1, 0), which is 90 degrees,
    // and (0, -1) gives -90.
    const Vector3 right = t.right();
    return static_cast<float>(std::atan2(right.y, right.x) * 180.0 / 3.14159265358979323846);
}

}  // namespace

// Returns either the text or an error, never both; an empty error means success. Callers test the
// error and not the text, because an empty script is valid.
ScriptFile readScriptFile(const std::filesystem::path& file) {
    std::error_code ec;
    // On some systems a directory opens as a stream and fails only when read, so it is caught
    // first to give a clear message. With `ec` the call does not throw; a missing file simply
    // yields false and is reported by the open below.
    if (std::filesystem::is_directory(file, ec)) {
        return {{}, "it is a directory"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {{}, errno != 0 ? std::strerror(errno) : "it cannot be opened"};
    }
    std::ostringstream text;
    // For an empty file this sets failbit on `text`, not on `in`, so asking only in.bad() lets an
    // empty file through as an empty script.
    text << in.rdbuf();
    if (in.bad()) {
        return {{}, "it cannot be read"};
    }
    return {text.str(), {}};
}

ScenarioRunner::ScenarioRunner(Driver& driver, std::ostream& out, ScenarioOptions options)
    : driver_(&driver), out_(&out), options_(std::move(options)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioRunner::Result ScenarioRunner::run(std::string_view script, const std::filesystem::path& origin) {
    // Counts and the stop flag start afresh, so one runner can run several scripts and return a
    // separate result for each.
    result_ = {};
    stopped_ = false;
    Source source;
    // Includes are resolved against this directory. A bare file name such as "a.txt" has an empty
    // parent path, hence the second fallback to ".".
    source.directory = origin.empty() ? std::filesystem::path(".") : origin.parent_path();
    if (source.directory.empty()) {
        source.directory = ".";
    }
    if (!origin.empty()) {
        std::error_code ec;
        // Kept so that an include leading back to the top script is recognised as a cycle. A
        // script without an origin leaves it empty.
        source.file = std::filesystem::weakly_canonical(origin, ec);
    }
    // The bound covers the whole run, included files as well, because only run() sets it. It
    // counts from this call, so frames the driver ran earlier do not use it up.
    driver_->limitFrames(options_.maxFrames);
    runScript(script, source);
    // Lifts the bound again so that the caller can go on using the same driver after the script.
    driver_->limitFrames(std::nullopt);
    *out_ << result_.passed << " passed, " << result_.failed << " failed" << std::endl;
    return result_;
}

// Runs one file's text; include calls it again for a nested one. `source` and the text behind
// `script` belong to the caller and have to outlive the call, since includes_ and the lines keep
// pointers to the source.
void ScenarioRunner::runScript(std::string_view script, const Source& source) {
    includes_.push_back(&source);
    int number = 0;
    // stopped_ is looked at before each line, so once a nested script sets it the including
    // scripts end as well. Line numbers start at 1 in each file, and a final newline adds no extra
    // line.
    while (!script.empty() && !stopped_) {
        const std::size_t nl = script.find('\n');
        const std::string_view raw = script.substr(0, nl);
        script = nl == std::string_view::npos ? std::string_view{} : script.substr(nl + 1);
        ++number;

        // Words, quotes and the comment.
        Line line;
        line.source = &source;
        line.number = number;
        std::string word;
        bool inWord = false;
        bool inQuotes = false;
        bool wasQuoted = false;
        std::size_t end = raw.size();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (inQuotes) {
                // The only escapes are \" and \\, and only inside quotes. Any other backslash
                // stays as written: \n is a backslash and an n, so a script cannot spell a line
                // break in a text.
                if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
                    word += raw[++i];
                } else if (c == '"') {
                    inQuotes = false;
                } else {
                    word += c;
                }
            } else if (c == '#') {
                // A comment starts even in the middle of a word: Btn#1 is read as Btn. A name
                // containing # has to be quoted.
                end = i;
                break;
            } else if (c == '"') {
                // Setting inWord here makes "" a word of its own, so `expect text PATH ""` has its
                // four words. Quotes do not end a word: Main/"My Button" is one word, and the
                // whole of it counts as quoted.
                inQuotes = inWord = wasQuoted = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) {
                    line.words.push_back({std::move(word), wasQuoted});
                    // A moved-from string has no defined content, so it is cleared before the next
                    // word is built in it.
                    word.clear();
                    inWord = wasQuoted = false;
                }
            } else {
                word += c;
                inWord = true;
            }
        }
        // The last word has no separator after it, so it is added here.
        if (inWord) {
            line.words.push_back({std::move(word), wasQuoted});
        }
        // The line as written, without its comment: quotes and inner spaces are kept, for the
        // failure messages and for echo.
        line.text = std::string(trim(raw.substr(0, end)));
        // A quote cannot run on into the next line. The line fails without being run, even where
        // its first words make a complete command, and the script goes on below it.
        if (inQuotes) {
            fail(line, "malformed: a quote is not closed");
            continue;
        }
        // Blank and comment-only lines end up without words; runLine relies on there being a first
        // one.
        if (!line.words.empty()) {
            runLine(line);
        }
    }
    includes_.pop_back();
}

void ScenarioRunner::runLine(const Line& line) {
    static const std::map<std::string, Handler, std::less<>> kCommands = {
        {"frames", &ScenarioRunner::frames},   {"wait", &ScenarioRunner::wait},
        {"until", &ScenarioRunner::until},     {"tap", &ScenarioRunner::tap},
        {"press", &ScenarioRunner::press},     {"move", &ScenarioRunner::move},
        {"release", &ScenarioRunner::release}, {"drag", &ScenarioRunner::drag},
        {"click", &ScenarioRunner::click},     {"setting", &ScenarioRunner::setting},
        {"include", &ScenarioRunner::include}, {"mark", &ScenarioRunner::mark},
        {"dump", &ScenarioRunner::dump},       {"shot", &ScenarioRunner::shot},
        {"echo", &ScenarioRunner::echo},       {"expect", &ScenarioRunner::expect},
    };
    // A quoted first word is never a command, even when its text matches one.
    const auto it = kCommands.find(line.words[0].text);
    try {
        if (it == kCommands.end() || line.words[0].quoted) {
            throw Malformed{"unknown command '" + line.words[0].text + "'"};
        }
        (this->*(it->second))(line);
    } catch (const Malformed& m) {
        // Both catches turn an exception into a failure of this line and let the script continue.
        // The second receives what the driver throws, such as the std::invalid_argument for a
        // point the pointer cannot take.
        fail(line, "malformed: " + m.usage);
    } catch (const std::exception& e) {
        fail(line, e.what());
    }
    // Asked after each command, since running out of frames throws nothing. Setting stopped_ also
    // keeps the message single: when the bound is hit inside an included file, the include line
    // comes through here next and stays silent.
    if (driver_->frameLimitReached() && !stopped_) {
        fail(line, "the run reached its bound of " + std::to_string(options_.maxFrames) +
                       " frames (--max-frames); the rest is not run");
        stopped_ = true;
    }
    if (driver_->quitRequested() && !stopped_) {
        // The game's own way out, not a failure.
        *out_ << (line.source != nullptr && !line.source->label.empty() ? line.source->label + " " : "")
              << "line " << line.number << ": the game asked to quit; the rest is not run" << std::endl;
        stopped_ = true;
    }
}

// --- helpers

void ScenarioRunner::check(const Line& line, const Outcome& outcome) {
    // The one place that raises `passed`: an action such as tap adds to the result only when it
    // fails. A sound found at index 7 moves the mark to 8, so the next sound check starts behind
    // it.
    if (outcome.held) {
        ++result_.passed;
        if (outcome.soundAt) {
            soundMark_ = *outcome.soundAt + 1;
        }
    } else {
        fail(line, outcome.seen);
    }
}

void ScenarioRunner::fail(const Line& line, const std::string& seen) {
    // Counts and prints, nothing more; it does not stop the script. A caller that must not go on
    // returns by itself.
    ++result_.failed;
    *out_ << "FAIL ";
    if (line.source != nullptr && !line.source->label.empty()) {
        *out_ << line.source->label << ' ';
    }
    *out_ << "line " << line.number << ": " << line.text << ": " << seen << std::endl;
}

int ScenarioRunner::framesFor(double seconds) const {
    return driver_->framesIn(seconds);
}

// An object about to be destroyed counts as gone although find still returns it. With a bare name
// an active object is preferred, so "inactive" means that no active object of that name was found.
std::string ScenarioRunner::stateOf(std::string_view path) const {
    const GameObject* o = driver_->find(path);
    if (o == nullptr || o->isDestroyPending()) {
        return "gone";
    }
    return o->activeInHierarchy() ? "active" : "inactive";
}

// "exists" accepts active and inactive alike; the other states have to match exactly. A missing
// object is therefore not "inactive", only "gone".
bool ScenarioRunner::holds(std::string_view path, std::string_view state) const {
    const std::string seen = stateOf(path);
    return state == "exists" ? seen != "gone" : seen == state;
}

// --- actions

void ScenarioRunner::frames(const Line& line) {
    constexpr const char* kUsage = "expected: frames N";
    argumentCount(line.words, 2, kUsage);
    const int n = intAt(line.words, 1, kUsage);
    // Zero is allowed and runs nothing.
    if (n < 0) {
        throw Malformed{kUsage};
    }
    driver_->frames(n);
}

void ScenarioRunner::wait(const Line& line) {
    constexpr const char* kUsage = "expected: wait SECONDS (0 to 86400)";
    argumentCount(line.words, 2, kUsage);
    // The time is rounded to whole frames: at 60 frames a second 0.01 s is 0.6 of a frame and runs
    // one, while 0.008 s is 0.48 and runs none.
    driver_->frames(framesFor(secondsAt(line.words, 1, kUsage)));
}

void ScenarioRunner::until(const Line& line) {
    constexpr const char* kUsage = "expected: until PATH WHAT ... [within SECONDS] or until sound CLIP";
    std::span<const Word> words(line.words);
    if (words.size() < 3) {
        throw Malformed{kUsage};
    }
    // The last `within` is the time; a `within` before it belongs to the check (its tolerance).
    double within = kDefaultUntilSeconds;
    // A single `within` is thus always the time: `until P position 1 2 within 3` waits 3 s with
    // the default tolerance. To set both, write `within 0.5 within 3`; the last pair is cut off
    // here and the first is left for the probe. Five words is the shortest form that can carry a
    // time.
    if (words.size() >= 5 && isKeyword(words[words.size() - 2], "within")) {
        within = secondsAt(words, words.size() - 1, kUsage);
        words = words.first(words.size() - 2);
    }
    // `until sound CLIP` names the kind first; every other form names the path first. The
    // probes take the words in expect order: the path (or clip), then the rest.
    std::string_view kind;
    std::vector<Word> args;
    if (isKeyword(words[1], "sound")) {
        kind = "sound";
        args.assign(words.begin() + 2, words.end());
    } else {
        // A quoted kind becomes empty, which no table entry matches, so it ends as malformed
        // below.
        kind = words[2].quoted ? std::string_view{} : std::string_view(words[2].text);
        args.push_back(words[1]);
        args.insert(args.end(), words.begin() + 3, words.end());
    }
    const Expectation* expectation = findExpectation(kind);
    // A null untilUsage marks a check that only expect offers.
    if (expectation == nullptr || expectation->untilUsage == nullptr) {
        throw Malformed{kUsage};
    }
    // Built before any frame runs, so a malformed argument costs no game time. The probe keeps its
    // own copies of the arguments.
    const Probe probe = (this->*(expectation->make))(kind, args, expectation->untilUsage);
    Outcome last;
    const int ran = driver_->runUntil(
        [&] {
            // Kept outside the predicate because the result is needed later: what was seen last
            // goes into the timeout message, and a held outcome goes to check. The first look
            // comes before the first frame, so a condition that is already true passes without
            // running one.
            last = probe();
            return last.held;
        },
        within);
    if (ran < 0) {
        if (!driver_->hasStopped()) {  // else the bound's failure, or the quit, says it all
            fail(line, "not within " + fixed4(static_cast<float>(within)) + " s; " + last.seen);
        }
        return;
    }
    check(line, last);
}

void ScenarioRunner::tap(const Line& line) {
    argumentCount(line.words, 2, "expected: tap PATH");
    // The release is still queued when this returns, so the script has to run a frame before it
    // checks what the tap did.
    if (!driver_->tap(line.words[1].text)) {
        fail(line, "nothing there takes the pointer");
    }
}

void ScenarioRunner::press(const Line& line) {
    constexpr const char* kUsage = "expected: press PATH or press X Y";
    // Three words always mean a point. A name with a space in it has to be quoted, otherwise its
    // second half is read as a coordinate and the line is malformed.
    if (line.words.size() == 3) {
        driver_->press(Vector2{static_cast<float>(numberAt(line.words, 1, kUsage)),
                               static_cast<float>(numberAt(line.words, 2, kUsage))});
        return;
    }
    argumentCount(line.words, 2, kUsage);
    if (!driver_->press(std::string_view(line.words[1].text))) {
        fail(line, "nothing there takes the pointer");
    }
}

void ScenarioRunner::move(const Line& line) {
    constexpr const char* kUsage = "expected: move X Y";
    argumentCount(line.words, 3, kUsage);
    driver_->move(Vector2{static_cast<float>(numberAt(line.words, 1, kUsage)),
                          static_cast<float>(numberAt(line.words, 2, kUsage))});
}

void ScenarioRunner::release(const Line& line) {
    argumentCount(line.words, 1, "expected: release");
    driver_->release();
}

// These are screen pixels, while press, move and drag take world points. The frames the driver
// runs for the click count towards the run's bound.
void ScenarioRunner::click(const Line& line) {
    constexpr const char* kUsage = "expected: click X Y";
    argumentCount(line.words, 3, kUsage);
    driver_->click(Vector2{static_cast<float>(numberAt(line.words, 1, kUsage)),
                           static_cast<float>(numberAt(line.words, 2, kUsage))});
}

void ScenarioRunner::drag(const Line& line) {
    constexpr const char* kUsage =
        "expected: drag PATH to PATH [over SECONDS] or drag PATH to X Y [over SECONDS]";
    if (line.words.size() < 4 || !isKeyword(line.words[2], "to")) {
        throw Malformed{kUsage};
    }
    const std::string& from = line.words[1].text;
    // Both words have to be unquoted numbers to form a point. In `drag A to 3 over 1` the word
    // after 3 is no number, so 3 is taken as an object's name; `drag A to 3 4` goes to the point
    // (3, 4).
    const bool toPoint = line.words.size() >= 5 && !line.words[3].quoted && !line.words[4].quoted &&
                         parseNumber(line.words[3].text) && parseNumber(line.words[4].text);
    // Index of the first word after the target; what may follow is nothing or exactly `over
    // SECONDS`.
    const std::size_t tail = toPoint ? 5 : 4;
    double over = kDefaultDragSeconds;
    if (line.words.size() != tail) {
        if (line.words.size() != tail + 2 || !isKeyword(line.words[tail], "over")) {
            throw Malformed{kUsage};
        }
        over = secondsAt(line.words, tail + 1, kUsage);
    }
    // A time that rounds to zero frames, such as `over 0`, still gives the drag one step.
    const int steps = std::max(1, framesFor(over));
    bool done = false;
    if (toPoint) {
        const Vector2 to{static_cast<float>(numberAt(line.words, 3, kUsage)),
                         static_cast<float>(numberAt(line.words, 4, kUsage))};
        done = driver_->drag(from, to, steps);
    } else {
        // drag returns a plain false when either end is missing. Checking the target first lets
        // the messages tell a missing target from a start that takes no pointer.
        if (driver_->find(line.words[3].text) == nullptr) {
            fail(line, "no object " + line.words[3].text + " to drag to");
            return;
        }
        done = driver_->drag(from, std::string_view(line.words[3].text), steps);
    }
    if (!done) {
        fail(line, "nothing there takes the pointer");
    }
}

void ScenarioRunner::setting(const Line& line) {
    constexpr const char* kUsage = "expected: setting KEY VALUE";
    argumentCount(line.words, 3, kUsage);
    const int value = intAt(line.words, 2, kUsage);
    Settings& settings = driver_->scene().settings();
    const std::string& key = line.words[1].text;
    settings.setInt(key, value);
    // The value is read back to notice a refused key. hasKey is asked too, because the value read
    // for an absent key could happen to equal the one wanted.
    if (!settings.hasKey(key) || settings.getInt(key) != value) {
        fail(line, "the key was refused (letters, digits, '_', '.' and '-')");
    }
}

void ScenarioRunner::include(const Line& line) {
    argumentCount(line.words, 2, "expected: include FILE");
    const std::filesystem::path written = line.words[1].text;
    const Source& including = *line.source;
    // Relative to the including file, not to the working directory; an absolute path replaces the
    // directory altogether.
    const std::filesystem::path file = including.directory / written;

    std::error_code ec;
    // Resolves links and dots, so two spellings of one file compare equal in the cycle check.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    // Only files still being run are searched, so including the same file twice in a row is fine.
    // On an error `canonical` is empty and would match a top script without an origin, hence the
    // test of `ec`.
    const auto onStack = std::find_if(includes_.begin(), includes_.end(),
                                      [&](const Source* s) { return !ec && s->file == canonical; });
    Source source;
    // The name shown in messages, relative to the top script: parts/a.txt including b.txt gives
    // parts/b.txt, and including ../b.txt gives b.txt.
    source.label =
        (std::filesystem::path(including.label).parent_path() / written).lexically_normal().string();
    if (onStack != includes_.end()) {
        std::string cycle;
        for (auto it = onStack; it != includes_.end(); ++it) {
            // The top script has no label, so its file name stands in for it. The message then
            // reads like "main.txt -> a.txt -> main.txt".
            cycle += ((*it)->label.empty() ? (*it)->file.filename().string() : (*it)->label) + " -> ";
        }
        fail(line, "an include cycle: " + cycle + source.label);
        return;
    }
    const ScriptFile script = readScriptFile(file);
    if (!script.error.empty()) {
        fail(line, "cannot read " + file.string() + ": " + script.error);
        return;
    }
    source.directory = file.parent_path();
    source.file = ec ? file : canonical;
    // `script` and `source` live in this frame until the nested run returns, which covers all use
    // of the pointers to them.
    runScript(script.text, source);
}

// Opens both windows at the present moment: later sound and log checks ignore what came before.
void ScenarioRunner::mark(const Line& line) {
    argumentCount(line.words, 1, "expected: mark");
    soundMark_ = driver_->sounds().size();
    logMark_ = driver_->logs().size();
}

void ScenarioRunner::dump(const Line& line) {
    if (line.words.size() == 1) {
        dumpScene(driver_->scene(), *out_);
        return;
    }
    argumentCount(line.words, 2, "expected: dump [PATH]");
    const GameObject* o = driver_->find(line.words[1].text);
    if (o == nullptr) {
        fail(line, "no such object");
        return;
    }
    dumpTree(*o, *out_);
}

void ScenarioRunner::shot(const Line& line) {
    constexpr const char* kUsage = "expected: shot FILE.png (relative, inside the shot folder)";
    argumentCount(line.words, 2, kUsage);
    // Relative and without "..": a scenario writes only below the folder it is run for.
    const std::filesystem::path name = std::filesystem::path(line.words[1].text).lexically_normal();
    // Normalising turns a/../b.png into b.png and a/../../b.png into ../b.png, so a climb that is
    // left over stands at the front and comparing the first element is enough. The empty test has
    // to come first, as an empty path has no first element to read.
    if (name.empty() || name.is_absolute() || name.has_root_name() || *name.begin() == "..") {
        throw Malformed{kUsage};
    }
    // Created by the first shot and kept for later ones, so a script without shots never builds
    // it.
    if (!rasterizer_) {
        rasterizer_ = std::make_unique<Rasterizer>();
    }
    Image image;
    rasterizer_->drawDisplay(driver_->scene(), image);
    if (const std::string error = writePng(image, options_.shotDirectory / name); !error.empty()) {
        fail(line, error);
    }
}

void ScenarioRunner::echo(const Line& line) {
    // The word echo is unquoted here, so the trimmed line starts with exactly those four
    // characters. Cutting the raw text instead of joining the words keeps spacing and quotes as
    // written.
    const std::string_view text = trim(std::string_view(line.text).substr(4));
    *out_ << text << std::endl;
}

// --- expectations

const ScenarioRunner::Expectation* ScenarioRunner::findExpectation(std::string_view kind) {
    using S = ScenarioRunner;
    static const Expectation kExpectations[] = {
        {"active", &S::stateProbe, "expected: expect active PATH",
         "expected: until PATH active [within SECONDS]"},
        {"inactive", &S::stateProbe, "expected: expect inactive PATH",
         "expected: until PATH inactive [within SECONDS]"},
        {"exists", &S::stateProbe, "expected: expect exists PATH",
         "expected: until PATH exists [within SECONDS]"},
        {"gone", &S::stateProbe, "expected: expect gone PATH", "expected: until PATH gone [within SECONDS]"},
        {"position", &S::vectorProbe, "expected: expect position PATH X Y [Z] [within TOL]",
         "expected: until PATH position X Y [Z] [within TOL] [within SECONDS]"},
        {"scale", &S::vectorProbe, "expected: expect scale PATH X Y [Z] [within TOL]",
         "expected: until PATH scale X Y [Z] [within TOL] [within SECONDS]"},
        {"rotation", &S::rotationProbe, "expected: expect rotation PATH Z [within TOL]", nullptr},
        {"alpha", &S::alphaProbe, "expected: expect alpha PATH A [within TOL]",
         "expected: until PATH alpha A [within TOL] [within SECONDS]"},
        {"text", &S::textProbe, "expected: expect text PATH \"TEXT\"", nullptr},
        {"sprite", &S::spriteProbe, "expected: expect sprite PATH NAME", nullptr},
        {"tag", &S::tagProbe, "expected: expect tag PATH TAG", nullptr},
        {"volume", &S::volumeProbe, "expected: expect volume PATH V [within TOL]", nullptr},
        {"playing", &S::playingProbe, "expected: expect playing PATH", nullptr},
        {"stopped", &S::playingProbe, "expected: expect stopped PATH", nullptr},
        {"enabled", &S::enabledProbe, "expected: expect enabled PATH", nullptr},
        {"disabled", &S::enabledProbe, "expected: expect disabled PATH", nullptr},
        {"sound", &S::soundProbe, "expected: expect sound CLIP",
         "expected: until sound CLIP [within SECONDS]"},
        {"nosound", &S::soundProbe, "expected: expect nosound CLIP", nullptr},
        {"setting", &S::settingProbe, "expected: expect setting KEY VALUE", nullptr},
        {"log", &S::logProbe, "expected: expect log \"TEXT\"", nullptr},
        {"count", &S::countProbe, "expected: expect count NAME N", nullptr},
    };
    // Exact match. The table is static, so the returned pointer stays valid; nullptr means that
    // there is no such kind.
    const auto it = std::find_if(std::begin(kExpectations), std::end(kExpectations),
                                 [&](const Expectation& e) { return e.kind == kind; });
    return it == std::end(kExpectations) ? nullptr : it;
}

void ScenarioRunner::expect(const Line& line) {
    if (line.words.size() < 2) {
        throw Malformed{"expected: expect WHAT ..."};
    }
    const Expectation* expectation = line.words[1].quoted ? nullptr : findExpectation(line.words[1].text);
    if (expectation == nullptr) {
        throw Malformed{"unknown expectation '" + line.words[1].text + "'"};
    }
    const std::span<const Word> args = std::span<const Word>(line.words).subspan(2);
    // The probe is built and called once, on the state as it is now. No frame runs, so input still
    // queued has had no effect yet.
    check(line, (this->*(expectation->make))(line.words[1].text, args, expectation->expectUsage)());
}

ScenarioRunner::Probe ScenarioRunner::stateProbe(std::string_view kind, std::span<const Word> args,
                                                 const char* usage) const {
    argumentCount(args, 1, usage);
    return [this, path = args[0].text, state = std::string(kind)] {
        return Outcome{holds(path, state), "seen " + stateOf(path), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::vectorProbe(std::string_view kind, std::span<const Word> args,
                                                  const char* usage) const {
    if (args.size() < 3) {
        throw Malformed{usage};
    }
    // The third number is optional, so the word after Y decides: in `position P 1 2 within 0.1` it
    // is the keyword, z is not compared, and the tolerance is read from index 3 instead of 4.
    const bool hasZ = args.size() >= 4 && !isKeyword(args[3], "within");
    const Vector3 want{static_cast<float>(numberAt(args, 1, usage)),
                       static_cast<float>(numberAt(args, 2, usage)),
                       hasZ ? static_cast<float>(numberAt(args, 3, usage)) : 0.0f};
    const float tolerance = toleranceAt(args, hasZ ? 4 : 3, usage);
    return [this, path = args[0].text, isPosition = kind == "position", want, hasZ, tolerance] {
        const GameObject* o = driver_->find(path);
        if (o == nullptr) {
            return Outcome{false, "no such object", std::nullopt};
        }
        const Vector3 seen = isPosition ? o->transform().position() : o->transform().localScale();
        const bool near = std::fabs(seen.x - want.x) <= tolerance &&
                          std::fabs(seen.y - want.y) <= tolerance &&
                          (!hasZ || std::fabs(seen.z - want.z) <= tolerance);
        return Outcome{near, "seen " + vectorText(seen), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::rotationProbe(std::string_view, std::span<const Word> args,
                                                    const char* usage) const {
    if (args.size() < 2) {
        throw Malformed{usage};
    }
    const auto want = static_cast<float>(numberAt(args, 1, usage));
    const float tolerance = toleranceAt(args, 2, usage);
    return [this, path = args[0].text, want, tolerance] {
        const GameObject* o = driver_->find(path);
        if (o == nullptr) {
            return Outcome{false, "no such object", std::nullopt};
        }
        const float seen = rotationAboutZ(o->transform());
        // Compares around the circle, so any way of writing an angle works: 350 wanted and -10
        // seen differ by -360, which becomes 0, and 179.9 against -179.9 differs by 359.8, which
        // becomes -0.2.
        const float off = std::remainder(seen - want, 360.0f);
        return Outcome{std::fabs(off) <= tolerance, "seen " + fixed4(seen), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::alphaProbe(std::string_view, std::span<const Word> args,
                                                 const char* usage) const {
    if (args.size() < 2) {
        throw Malformed{usage};
    }
    const auto want = static_cast<float>(numberAt(args, 1, usage));
    const float tolerance = toleranceAt(args, 2, usage);
    return [this, path = args[0].text, want, tolerance] {
        const GameObject* o = driver_->find(path);
        if (o == nullptr) {
            return Outcome{false, "no such object", std::nullopt};
        }
        std::optional<float> alpha;
        // The first kind found decides: with a sprite and a text on one object, the alpha of the
        // text is not looked at.
        if (const auto* s = o->getComponent<SpriteRenderer>()) {
            alpha = s->color().a;
        } else if (const auto* u = o->getComponent<UiImage>()) {
            alpha = u->color().a;
        } else if (const auto* t = o->getComponent<TextMesh>()) {
            alpha = t->color().a;
        }
        if (!alpha) {
            return Outcome{false, "no sprite, UI image or text there", std::nullopt};
        }
        return Outcome{std::fabs(*alpha - want) <= tolerance, "seen " + fixed4(*alpha), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::textProbe(std::string_view, std::span<const Word> args,
                                                const char* usage) const {
    argumentCount(args, 2, usage);
    return [this, path = args[0].text, want = args[1].text] {
        const GameObject* o = driver_->find(path);
        const TextMesh* text = o != nullptr ? o->getComponent<TextMesh>() : nullptr;
        if (text == nullptr) {
            return Outcome{false, o == nullptr ? "no such object" : "no text there", std::nullopt};
        }
        // The whole text has to be equal, case and spaces included; only the log check accepts a
        // part.
        return Outcome{text->text() == want, "seen " + quotedText(text->text()), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::spriteProbe(std::string_view, std::span<const Word> args,
                                                  const char* usage) const {
    argumentCount(args, 2, usage);
    return [this, path = args[0].text, want = args[1].text] {
        const GameObject* o = driver_->find(path);
        if (o == nullptr) {
            return Outcome{false, "no such object", std::nullopt};
        }
        const std::string* sprite = nullptr;
        // Same order of preference as in alphaProbe, but a text does not count.
        if (const auto* s = o->getComponent<SpriteRenderer>()) {
            sprite = &s->sprite();
        } else if (const auto* u = o->getComponent<UiImage>()) {
            sprite = &u->sprite();
        }
        if (sprite == nullptr) {
            return Outcome{false, "no sprite or UI image there", std::nullopt};
        }
        return Outcome{*sprite == want, "seen " + quotedText(*sprite), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::tagProbe(std::string_view, std::span<const Word> args,
                                               const char* usage) const {
    argumentCount(args, 2, usage);
    return [this, path = args[0].text, want = args[1].text] {
        const GameObject* o = driver_->find(path);
        if (o == nullptr) {
            return Outcome{false, "no such object", std::nullopt};
        }
        // compareTag decides; tag() only supplies the message.
        return Outcome{o->compareTag(want), "seen " + quotedText(o->tag()), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::volumeProbe(std::string_view, std::span<const Word> args,
                                                  const char* usage) const {
    if (args.size() < 2) {
        throw Malformed{usage};
    }
    const auto want = static_cast<float>(numberAt(args, 1, usage));
    const float tolerance = toleranceAt(args, 2, usage);
    return [this, path = args[0].text, want, tolerance] {
        const GameObject* o = driver_->find(path);
        // Looks at the one source that getComponent returns, whereas playingProbe asks all sources
        // of the object.
        const AudioSource* source = o != nullptr ? o->getComponent<AudioSource>() : nullptr;
        if (source == nullptr) {
            return Outcome{false, o == nullptr ? "no such object" : "no audio source there", std::nullopt};
        }
        return Outcome{std::fabs(source->volume() - want) <= tolerance, "seen " + fixed4(source->volume()),
                       std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::playingProbe(std::string_view kind, std::span<const Word> args,
                                                   const char* usage) const {
    argumentCount(args, 1, usage);
    return [this, path = args[0].text, wantPlaying = kind == "playing"] {
        const GameObject* o = driver_->find(path);
        if (o == nullptr) {
            return Outcome{false, "no such object", std::nullopt};
        }
        const std::vector<AudioSource*> sources = o->getComponents<AudioSource>();
        // Without a source neither playing nor stopped holds, so a wrong path cannot pass as
        // "stopped".
        if (sources.empty()) {
            return Outcome{false, "no audio source there", std::nullopt};
        }
        // One playing source is enough for "playing"; "stopped" needs all of them to be silent.
        const bool playing =
            std::any_of(sources.begin(), sources.end(), [](const AudioSource* s) { return s->isPlaying(); });
        return Outcome{playing == wantPlaying, playing ? "seen playing" : "seen stopped", std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::enabledProbe(std::string_view kind, std::span<const Word> args,
                                                   const char* usage) const {
    argumentCount(args, 1, usage);
    return [this, path = args[0].text, wantEnabled = kind == "enabled"] {
        const GameObject* o = driver_->find(path);
        const Collider2D* collider = o != nullptr ? o->getComponent<Collider2D>() : nullptr;
        if (collider == nullptr) {
            return Outcome{false, o == nullptr ? "no such object" : "no collider there", std::nullopt};
        }
        // This is about the collider's own flag, not whether the object is active; stateProbe
        // covers that. An object without a collider fails both enabled and disabled.
        return Outcome{collider->isEnabled() == wantEnabled,
                       collider->isEnabled() ? "seen enabled" : "seen disabled", std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::soundProbe(std::string_view kind, std::span<const Word> args,
                                                 const char* usage) const {
    argumentCount(args, 1, usage);
    return [this, clip = args[0].text, wanted = kind == "sound"] {
        // The window of the next expectation opens right after the sound found, so a run of
        // expectations also checks the order the sounds came in.
        Outcome outcome;
        const auto& log = driver_->sounds();
        // Starts at the mark, or at the oldest event still kept if that is later, since older ones
        // cannot be read. It takes the earliest match: with A, B, A at 5, 6, 7, expecting A, B, A
        // in turn moves the mark to 6, 7 and 8.
        for (std::size_t i = std::max(soundMark_, log.first()); i < log.size() && !outcome.soundAt; ++i) {
            if (log[i].kind == SoundEvent::Kind::Start && log[i].clip == clip) {
                outcome.soundAt = i;
            }
        }
        outcome.held = outcome.soundAt.has_value() == wanted;
        // nosound must not move the mark. Its window reaches from the last mark, or the last sound
        // found, up to now.
        if (!wanted) {
            outcome.soundAt.reset();
        }
        if (!outcome.held) {
            const std::vector<std::string> started = driver_->clipsStarted(soundMark_);
            outcome.seen = started.empty() ? "seen no sound started" : "seen started";
            for (std::size_t i = 0; i < started.size(); ++i) {
                outcome.seen += (i == 0 ? " " : ", ") + started[i];
            }
        }
        return outcome;
    };
}

ScenarioRunner::Probe ScenarioRunner::settingProbe(std::string_view, std::span<const Word> args,
                                                   const char* usage) const {
    argumentCount(args, 2, usage);
    // The wanted number is parsed here, while the probe is built; the setting itself is read anew
    // at each call.
    return [this, key = args[0].text, want = intAt(args, 1, usage)] {
        const int seen = driver_->scene().settings().getInt(key);
        return Outcome{seen == want, "seen " + std::to_string(seen), std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::logProbe(std::string_view, std::span<const Word> args,
                                               const char* usage) const {
    argumentCount(args, 1, usage);
    return [this, want = args[0].text] {
        // logs() returns a copy, which this reference keeps alive, so lines added meanwhile by
        // other threads do not disturb the loop.
        const auto& logs = driver_->logs();
        bool found = false;
        for (std::size_t i = logMark_; i < logs.size() && !found; ++i) {
            found = logs[i].text.find(want) != std::string::npos;
        }
        // The log can be cleared and become shorter than the mark; the test keeps the unsigned
        // subtraction from wrapping round to a huge count.
        const std::size_t count = logs.size() > logMark_ ? logs.size() - logMark_ : 0;
        std::string seen = "seen " + std::to_string(count) + " log line" + (count == 1 ? "" : "s");
        if (count > 0) {
            seen += ", the last " + quotedText(logs.back().text);
        }
        // Unlike a sound, a line that was found does not move the mark, so several checks can
        // match the same line in any order.
        return Outcome{found, seen, std::nullopt};
    };
}

ScenarioRunner::Probe ScenarioRunner::countProbe(std::string_view, std::span<const Word> args,
                                                 const char* usage) const {
    argumentCount(args, 2, usage);
    return [this, name = args[0].text, want = intAt(args, 1, usage)] {
        int seen = 0;
        for (const GameObject* root : driver_->scene().roots()) {
            // The total over all root objects, compared exactly: `count NAME 0` states that no
            // active object has that name.
            seen += countActive(*root, name);
        }
        return Outcome{seen == want, "seen " + std::to_string(seen), std::nullopt};
    };
}

}  // namespace engine::testing
