#include "engine/testing/scenario_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/audio/audio.h"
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

constexpr double kDefaultUntilSeconds = 30;
constexpr double kDefaultDragSeconds = 0.5;
constexpr float kDefaultTolerance = 0.01f;

// A line that does not read as its command; `usage` says how it should read.
struct Malformed {
    std::string usage;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<double> parseNumber(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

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

bool isLiveObject(const GameObject& o) {
    return o.activeInHierarchy() && !o.isDestroyPending();
}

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

}  // namespace

ScenarioRunner::ScenarioRunner(Driver& driver, std::ostream& out) : driver_(&driver), out_(&out) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioRunner::Result ScenarioRunner::run(std::string_view script) {
    result_ = {};
    int number = 0;
    while (!script.empty()) {
        const std::size_t nl = script.find('\n');
        const std::string_view raw = script.substr(0, nl);
        script = nl == std::string_view::npos ? std::string_view{} : script.substr(nl + 1);
        ++number;

        // Words, quotes and the comment.
        Line line;
        line.number = number;
        std::string word;
        bool inWord = false;
        bool inQuotes = false;
        bool wasQuoted = false;
        std::size_t end = raw.size();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (inQuotes) {
                if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
                    word += raw[++i];
                } else if (c == '"') {
                    inQuotes = false;
                } else {
                    word += c;
                }
            } else if (c == '#') {
                end = i;
                break;
            } else if (c == '"') {
                inQuotes = inWord = wasQuoted = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) {
                    line.words.push_back({std::move(word), wasQuoted});
                    word.clear();
                    inWord = wasQuoted = false;
                }
            } else {
                word += c;
                inWord = true;
            }
        }
        if (inWord) {
            line.words.push_back({std::move(word), wasQuoted});
        }
        line.text = std::string(trim(raw.substr(0, end)));
        if (inQuotes) {
            fail(line, "malformed: a quote is not closed");
            continue;
        }
        if (!line.words.empty()) {
            runLine(line);
        }
    }
    *out_ << result_.passed << " passed, " << result_.failed << " failed" << std::endl;
    return result_;
}

void ScenarioRunner::runLine(const Line& line) {
    static const std::map<std::string, Handler, std::less<>> kCommands = {
        {"frames", &ScenarioRunner::frames},   {"wait", &ScenarioRunner::wait},
        {"until", &ScenarioRunner::until},     {"tap", &ScenarioRunner::tap},
        {"press", &ScenarioRunner::press},     {"move", &ScenarioRunner::move},
        {"release", &ScenarioRunner::release}, {"drag", &ScenarioRunner::drag},
        {"mark", &ScenarioRunner::mark},       {"dump", &ScenarioRunner::dump},
        {"shot", &ScenarioRunner::shot},       {"echo", &ScenarioRunner::echo},
        {"expect", &ScenarioRunner::expect},
    };
    const auto it = kCommands.find(line.words[0].text);
    try {
        if (it == kCommands.end() || line.words[0].quoted) {
            throw Malformed{"unknown command '" + line.words[0].text + "'"};
        }
        (this->*(it->second))(line);
    } catch (const Malformed& m) {
        fail(line, "malformed: " + m.usage);
    } catch (const std::exception& e) {
        fail(line, e.what());
    }
}

// --- helpers

void ScenarioRunner::check(const Line& line, bool held, const std::string& seen) {
    if (held) {
        ++result_.passed;
    } else {
        fail(line, seen);
    }
}

void ScenarioRunner::fail(const Line& line, const std::string& seen) {
    ++result_.failed;
    *out_ << "FAIL line " << line.number << ": " << line.text << ": " << seen << std::endl;
}

int ScenarioRunner::framesFor(double seconds) const {
    return static_cast<int>(std::lround(seconds * driver_->options().fps));
}

std::string ScenarioRunner::stateOf(std::string_view path) const {
    const GameObject* o = driver_->find(path);
    if (o == nullptr || o->isDestroyPending()) {
        return "gone";
    }
    return o->activeInHierarchy() ? "active" : "inactive";
}

bool ScenarioRunner::holds(std::string_view path, std::string_view state) const {
    const std::string seen = stateOf(path);
    return state == "exists" ? seen != "gone" : seen == state;
}

// --- argument helpers

namespace {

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

template <class Words>
void argumentCount(const Words& words, std::size_t n, const char* usage) {
    if (words.size() != n) {
        throw Malformed{usage};
    }
}

// `within TOL` or `over SECONDS` at words[i], if there.
template <class Words>
double optionalTail(const Words& words, std::size_t i, std::string_view keyword, double fallback,
                    const char* usage) {
    if (i == words.size()) {
        return fallback;
    }
    if (i + 2 != words.size() || words[i].text != keyword || words[i].quoted) {
        throw Malformed{usage};
    }
    const double v = numberAt(words, i + 1, usage);
    if (v < 0) {
        throw Malformed{usage};
    }
    return v;
}

}  // namespace

// --- actions

void ScenarioRunner::frames(const Line& line) {
    constexpr const char* kUsage = "expected: frames N";
    argumentCount(line.words, 2, kUsage);
    const auto n = parseInt(line.words[1].text);
    if (!n || *n < 0) {
        throw Malformed{kUsage};
    }
    driver_->frames(*n);
}

void ScenarioRunner::wait(const Line& line) {
    constexpr const char* kUsage = "expected: wait SECONDS";
    argumentCount(line.words, 2, kUsage);
    const double s = numberAt(line.words, 1, kUsage);
    if (s < 0) {
        throw Malformed{kUsage};
    }
    driver_->frames(framesFor(s));
}

void ScenarioRunner::until(const Line& line) {
    constexpr const char* kUsage = "expected: until PATH active|inactive|exists|gone [within SECONDS]";
    if (line.words.size() < 3) {
        throw Malformed{kUsage};
    }
    const std::string& path = line.words[1].text;
    const std::string& state = line.words[2].text;
    if (state != "active" && state != "inactive" && state != "exists" && state != "gone") {
        throw Malformed{kUsage};
    }
    const double within = optionalTail(line.words, 3, "within", kDefaultUntilSeconds, kUsage);
    const int ran = driver_->runUntil([&] { return holds(path, state); }, within);
    check(line, ran >= 0, "not within " + fixed4(static_cast<float>(within)) + " s; seen " + stateOf(path));
}

void ScenarioRunner::tap(const Line& line) {
    argumentCount(line.words, 2, "expected: tap PATH");
    if (!driver_->tap(line.words[1].text)) {
        fail(line, "nothing there takes the pointer");
    }
}

void ScenarioRunner::press(const Line& line) {
    constexpr const char* kUsage = "expected: press PATH or press X Y";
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

void ScenarioRunner::drag(const Line& line) {
    constexpr const char* kUsage =
        "expected: drag PATH to PATH [over SECONDS] or drag PATH to X Y [over SECONDS]";
    if (line.words.size() < 4 || line.words[2].text != "to" || line.words[2].quoted) {
        throw Malformed{kUsage};
    }
    const std::string& from = line.words[1].text;
    const bool toPoint = line.words.size() >= 5 && !line.words[3].quoted && !line.words[4].quoted &&
                         parseNumber(line.words[3].text) && parseNumber(line.words[4].text);
    const double over = optionalTail(line.words, toPoint ? 5 : 4, "over", kDefaultDragSeconds, kUsage);
    const int steps = std::max(1, framesFor(over));
    bool done = false;
    if (toPoint) {
        const Vector2 to{static_cast<float>(numberAt(line.words, 3, kUsage)),
                         static_cast<float>(numberAt(line.words, 4, kUsage))};
        done = driver_->drag(from, to, steps);
    } else {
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
    argumentCount(line.words, 2, "expected: shot FILE.png");
    if (!rasterizer_) {
        rasterizer_ = std::make_unique<Rasterizer>();
    }
    const Screen& screen = driver_->scene().screen();
    Image image(screen.width(), screen.height());
    rasterizer_->draw(driver_->scene(), image);
    if (const std::string error = writePng(image, line.words[1].text); !error.empty()) {
        fail(line, error);
    }
}

void ScenarioRunner::echo(const Line& line) {
    const std::string_view text = trim(std::string_view(line.text).substr(4));
    *out_ << text << std::endl;
}

// --- expectations

void ScenarioRunner::expect(const Line& line) {
    static const std::map<std::string, Handler, std::less<>> kExpectations = {
        {"active", &ScenarioRunner::expectState},    {"inactive", &ScenarioRunner::expectState},
        {"exists", &ScenarioRunner::expectState},    {"gone", &ScenarioRunner::expectState},
        {"position", &ScenarioRunner::expectVector}, {"scale", &ScenarioRunner::expectVector},
        {"alpha", &ScenarioRunner::expectAlpha},     {"text", &ScenarioRunner::expectText},
        {"sound", &ScenarioRunner::expectSound},     {"nosound", &ScenarioRunner::expectSound},
        {"setting", &ScenarioRunner::expectSetting}, {"log", &ScenarioRunner::expectLog},
        {"count", &ScenarioRunner::expectCount},
    };
    if (line.words.size() < 2) {
        throw Malformed{"expected: expect WHAT ..."};
    }
    const auto it = kExpectations.find(line.words[1].text);
    if (it == kExpectations.end() || line.words[1].quoted) {
        throw Malformed{"unknown expectation '" + line.words[1].text + "'"};
    }
    (this->*(it->second))(line);
}

void ScenarioRunner::expectState(const Line& line) {
    argumentCount(line.words, 3, "expected: expect active|inactive|exists|gone PATH");
    const std::string& path = line.words[2].text;
    check(line, holds(path, line.words[1].text), "seen " + stateOf(path));
}

void ScenarioRunner::expectVector(const Line& line) {
    const bool isPosition = line.words[1].text == "position";
    const char* usage = isPosition ? "expected: expect position PATH X Y [Z] [within TOL]"
                                   : "expected: expect scale PATH X Y [Z] [within TOL]";
    if (line.words.size() < 5) {
        throw Malformed{usage};
    }
    const bool hasZ = line.words.size() >= 6 && line.words[5].text != "within";
    const Vector3 want{static_cast<float>(numberAt(line.words, 3, usage)),
                       static_cast<float>(numberAt(line.words, 4, usage)),
                       hasZ ? static_cast<float>(numberAt(line.words, 5, usage)) : 0.0f};
    const auto tolerance =
        static_cast<float>(optionalTail(line.words, hasZ ? 6 : 5, "within", kDefaultTolerance, usage));
    const GameObject* o = driver_->find(line.words[2].text);
    if (o == nullptr) {
        fail(line, "no such object");
        return;
    }
    const Vector3 seen = isPosition ? o->transform().position() : o->transform().localScale();
    const bool near = std::fabs(seen.x - want.x) <= tolerance && std::fabs(seen.y - want.y) <= tolerance &&
                      (!hasZ || std::fabs(seen.z - want.z) <= tolerance);
    check(line, near, "seen " + vectorText(seen));
}

void ScenarioRunner::expectAlpha(const Line& line) {
    constexpr const char* kUsage = "expected: expect alpha PATH A [within TOL]";
    if (line.words.size() < 4) {
        throw Malformed{kUsage};
    }
    const auto want = static_cast<float>(numberAt(line.words, 3, kUsage));
    const auto tolerance =
        static_cast<float>(optionalTail(line.words, 4, "within", kDefaultTolerance, kUsage));
    const GameObject* o = driver_->find(line.words[2].text);
    if (o == nullptr) {
        fail(line, "no such object");
        return;
    }
    std::optional<float> alpha;
    if (const auto* s = o->getComponent<SpriteRenderer>()) {
        alpha = s->color().a;
    } else if (const auto* u = o->getComponent<UiImage>()) {
        alpha = u->color().a;
    } else if (const auto* t = o->getComponent<TextMesh>()) {
        alpha = t->color().a;
    }
    if (!alpha) {
        fail(line, "no sprite, UI image or text there");
        return;
    }
    check(line, std::fabs(*alpha - want) <= tolerance, "seen " + fixed4(*alpha));
}

void ScenarioRunner::expectText(const Line& line) {
    argumentCount(line.words, 4, "expected: expect text PATH \"TEXT\"");
    const GameObject* o = driver_->find(line.words[2].text);
    const TextMesh* text = o != nullptr ? o->getComponent<TextMesh>() : nullptr;
    if (text == nullptr) {
        fail(line, o == nullptr ? "no such object" : "no text there");
        return;
    }
    check(line, text->text() == line.words[3].text, "seen " + quotedText(text->text()));
}

void ScenarioRunner::expectSound(const Line& line) {
    const bool wanted = line.words[1].text == "sound";
    argumentCount(line.words, 3, wanted ? "expected: expect sound CLIP" : "expected: expect nosound CLIP");
    const std::string& clip = line.words[2].text;
    const std::vector<std::string> started = driver_->clipsStarted(soundMark_);
    // The window of the next expectation opens right after the sound found, so a run of
    // expectations also checks the order the sounds came in.
    std::size_t foundAt = 0;
    bool found = false;
    const auto& log = driver_->sounds();
    for (std::size_t i = std::max(soundMark_, log.first()); i < log.size(); ++i) {
        if (log[i].kind == SoundEvent::Kind::Start && log[i].clip == clip) {
            found = true;
            foundAt = i;
            break;
        }
    }
    std::string seen = "seen no sound started";
    if (!started.empty()) {
        seen = "seen started";
        for (std::size_t i = 0; i < started.size(); ++i) {
            seen += (i == 0 ? " " : ", ") + started[i];
        }
    }
    check(line, found == wanted, seen);
    if (wanted && found) {
        soundMark_ = foundAt + 1;
    }
}

void ScenarioRunner::expectSetting(const Line& line) {
    constexpr const char* kUsage = "expected: expect setting KEY VALUE";
    argumentCount(line.words, 4, kUsage);
    const auto want = parseInt(line.words[3].text);
    if (!want) {
        throw Malformed{kUsage};
    }
    const int seen = driver_->scene().settings().getInt(line.words[2].text);
    check(line, seen == *want, "seen " + std::to_string(seen));
}

void ScenarioRunner::expectLog(const Line& line) {
    argumentCount(line.words, 3, "expected: expect log \"TEXT\"");
    const std::string& want = line.words[2].text;
    const auto& logs = driver_->logs();
    bool found = false;
    for (std::size_t i = logMark_; i < logs.size() && !found; ++i) {
        found = logs[i].text.find(want) != std::string::npos;
    }
    const std::size_t count = logs.size() > logMark_ ? logs.size() - logMark_ : 0;
    std::string seen = "seen " + std::to_string(count) + " log line" + (count == 1 ? "" : "s");
    if (count > 0) {
        seen += ", the last " + quotedText(logs.back().text);
    }
    check(line, found, seen);
}

void ScenarioRunner::expectCount(const Line& line) {
    constexpr const char* kUsage = "expected: expect count NAME N";
    argumentCount(line.words, 4, kUsage);
    const auto want = parseInt(line.words[3].text);
    if (!want) {
        throw Malformed{kUsage};
    }
    int seen = 0;
    for (const GameObject* root : driver_->scene().roots()) {
        seen += countActive(*root, line.words[2].text);
    }
    check(line, seen == *want, "seen " + std::to_string(seen));
}

}  // namespace engine::testing
