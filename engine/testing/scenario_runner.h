#pragma once
// Runs a scenario on the headless driver: one command a line, '#' (outside quotes) starts a
// comment, words split at blanks and "double quotes" keep blanks (\" and \\ inside them).
//
// Paths and names follow the driver's lookup (engine/testing/driver.h): "A/B/C" from a root
// reaches hidden objects too; a bare name is the first active object of that name, failing
// that the first hidden one; for tap, press and drag the first active one taking the pointer.
// Points are world points. Seconds become frames at the driver's frame rate; SECONDS is a
// number from 0 to 86400 (a day), anything else (huge, negative, inf, nan) a malformed line.
//
//   frames N                       run N frames
//   wait SECONDS                   run that long
//   until PATH active|inactive|exists|gone [within SECONDS]
//   until PATH alpha A [within TOL] [within SECONDS]
//   until PATH position|scale X Y [Z] [within TOL] [within SECONDS]
//   until sound CLIP [within SECONDS]
//                                  run frames until the `expect` of the same form holds
//                                  (checked before each frame; default within 30 s); a check.
//                                  The last `within` of an until line is always its time, so
//                                  a tolerance needs both: `within TOL within SECONDS`.
//                                  An object named "sound" is written in quotes.
//   tap PATH                       press at the centre of its collider, one frame, release
//   press PATH | press X Y         press there (reaches the game in the next frame)
//   move X Y | release
//   click X Y                      press at that screen pixel, counted from the top left as the
//                                  GUI counts (engine/gui/gui.h), one frame, release, one frame:
//                                  a GUI button there has acted when the next line runs
//   drag PATH to PATH [over SECONDS] | drag PATH to X Y [over SECONDS]   (default 0.5 s)
//   setting KEY VALUE              store an integer setting at once (a first line stores it
//                                  before the first frame)
//   include FILE                   run FILE's lines here, as if written in its place; FILE is
//                                  relative to the folder of the file that includes it. A file
//                                  that includes itself, directly or through others, fails.
//   expect active|inactive|exists|gone PATH
//   expect position PATH X Y [Z] [within TOL]   world position (default tolerance 0.01)
//   expect scale PATH X Y [Z] [within TOL]      local scale
//   expect rotation PATH Z [within TOL]         world rotation about z in degrees (where its x
//                                               axis points), compared modulo 360
//   expect alpha PATH A [within TOL]            of its sprite, UI image or text colour
//   expect text PATH "TEXT"                     of its text mesh
//   expect sprite PATH NAME                     of its sprite renderer, else its UI image
//   expect tag PATH TAG
//   expect volume PATH V [within TOL]           of its (first) audio source
//   expect playing|stopped PATH    whether any audio source of it is playing
//   expect enabled|disabled PATH   the enabled switch of its (first) collider
//   expect sound CLIP      a source started CLIP since the last `expect sound` or `mark`;
//                          the window then starts right after that start, so a run of
//                          these also checks the order of the sounds
//   expect nosound CLIP    none did, in the same window (which stays)
//   expect setting KEY VALUE
//   expect log "TEXT"      a log line containing TEXT since the last `mark`
//   expect count NAME N    active objects of that name
//   mark                   start new windows for sound and log expectations (the first
//                          windows reach back to the driver's start)
//   dump [PATH]            print the subtree (or every root), engine/testing/scene_dump.h
//   shot FILE.png          write the current picture (the display's, with any bars) into the shot
//                          folder (camptrip: the current one; under CTest, the build folder);
//                          FILE is relative and stays inside it
//   echo TEXT              print TEXT
//
// Expectations and `until` count as passed or failed. A failure prints
// `FAIL line N: <command>: <what was seen>` (`FAIL FILE line N: ...` for an included file,
// FILE relative to the first script's folder) and the run goes on; an action that cannot be
// done (nothing to tap, no such object to dump, a file that cannot be read) and a malformed
// line are failures too, never a crash. A command that asks for a frame past the run's frame
// bound fails and ends the run: no script runs for ever. When the game asks to quit
// (OsServices::requestQuit), the run ends after that frame without a failure, saying so. The
// last line printed is `N passed, N failed`.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/driver.h"

namespace engine {
class Rasterizer;
}

namespace engine::testing {

// An hour of play at 60 fps: far beyond any scenario, and still minutes, not hours, headless.
inline constexpr std::int64_t kDefaultMaxFrames = 216000;

struct ScenarioOptions {
    // The frames one run may take, all its commands together.
    std::int64_t maxFrames = kDefaultMaxFrames;
    // Where `shot` writes.
    std::filesystem::path shotDirectory = ".";
};

// The text of a script file, or why it cannot be read (error is empty when it was read).
struct ScriptFile {
    std::string text;
    std::string error;
};
ScriptFile readScriptFile(const std::filesystem::path& file);

class ScenarioRunner {
public:
    struct Result {
        int passed = 0;
        int failed = 0;
        bool ok() const { return failed == 0; }
    };

    ScenarioRunner(Driver& driver, std::ostream& out, ScenarioOptions options = {});
    ~ScenarioRunner();

    // Runs a script. `origin` is the file it was read from, if any: `include` is relative to
    // its folder (else to the current folder).
    Result run(std::string_view script, const std::filesystem::path& origin = {});

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };
    // One file being run: the first script, or an included one.
    struct Source {
        std::string label;                // as shown in failures; empty for the first script
        std::filesystem::path directory;  // where its includes are found
        std::filesystem::path file;       // for include cycles; empty for a text with no file
    };
    struct Line {
        const Source* source = nullptr;
        int number = 0;
        std::string text;  // as written, comment and outer blanks removed
        std::vector<Word> words;
    };
    using Handler = void (ScenarioRunner::*)(const Line&);

    // What a check saw: whether it held and, for a failure, what was seen.
    struct Outcome {
        bool held = false;
        std::string seen;
        std::optional<std::size_t> soundAt;  // the start found by `sound`, to move its window past
    };
    using Probe = std::function<Outcome()>;
    using ProbeMaker = Probe (ScenarioRunner::*)(std::string_view kind, std::span<const Word> args,
                                                 const char* usage) const;
    struct Expectation {
        std::string_view kind;
        ProbeMaker make;
        const char* expectUsage;
        const char* untilUsage;  // nullptr: no until form
    };
    static const Expectation* findExpectation(std::string_view kind);

    void runScript(std::string_view script, const Source& source);
    void runLine(const Line& line);

    // Actions.
    void frames(const Line& line);
    void wait(const Line& line);
    void until(const Line& line);
    void tap(const Line& line);
    void press(const Line& line);
    void move(const Line& line);
    void release(const Line& line);
    void click(const Line& line);
    void drag(const Line& line);
    void setting(const Line& line);
    void include(const Line& line);
    void mark(const Line& line);
    void dump(const Line& line);
    void shot(const Line& line);
    void echo(const Line& line);
    void expect(const Line& line);

    // Checks, from the words after the kind (expect order: the path or clip first).
    Probe stateProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe vectorProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe rotationProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe alphaProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe textProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe spriteProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe tagProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe volumeProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe playingProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe enabledProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe soundProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe settingProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe logProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;
    Probe countProbe(std::string_view kind, std::span<const Word> args, const char* usage) const;

    void check(const Line& line, const Outcome& outcome);
    void fail(const Line& line, const std::string& seen);
    std::string stateOf(std::string_view path) const;
    bool holds(std::string_view path, std::string_view state) const;
    int framesFor(double seconds) const;

    Driver* driver_;
    std::ostream* out_;
    ScenarioOptions options_;
    Result result_;
    bool stopped_ = false;                 // the frame bound was hit: nothing more runs
    std::vector<const Source*> includes_;  // the files being run, outermost first
    std::size_t soundMark_ = 0;
    std::size_t logMark_ = 0;
    std::unique_ptr<Rasterizer> rasterizer_;
};

}  // namespace engine::testing
