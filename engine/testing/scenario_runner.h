#pragma once
// Runs a scenario on the headless driver: one command a line, '#' (outside quotes) starts a
// comment, words split at blanks and "double quotes" keep blanks (\" and \\ inside them).
//
// Paths and names follow the driver's lookup (engine/testing/driver.h): "A/B/C" from a root
// reaches hidden objects too; a bare name is the first active object of that name, failing
// that the first hidden one; for tap, press and drag the first active one taking the pointer.
// Points are world points. Seconds become frames at the driver's frame rate.
//
//   frames N                       run N frames
//   wait SECONDS                   run that long
//   until PATH active|inactive|exists|gone [within SECONDS]
//                                  run frames until it holds (checked before each frame;
//                                  default within 30 s); a check
//   tap PATH                       press at the centre of its collider, one frame, release
//   press PATH | press X Y         press there (reaches the game in the next frame)
//   move X Y | release
//   drag PATH to PATH [over SECONDS] | drag PATH to X Y [over SECONDS]   (default 0.5 s)
//   expect active|inactive|exists|gone PATH
//   expect position PATH X Y [Z] [within TOL]   world position (default tolerance 0.01)
//   expect scale PATH X Y [Z] [within TOL]      local scale
//   expect alpha PATH A [within TOL]            of its sprite, UI image or text colour
//   expect text PATH "TEXT"                     of its text mesh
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
//   shot FILE.png          write the current picture (the screen's size)
//   echo TEXT              print TEXT
//
// Expectations and `until` count as passed or failed. A failure prints
// `FAIL line N: <command>: <what was seen>` and the run goes on; an action that cannot be
// done (nothing to tap, no such object to dump) and a malformed line are failures too, never
// a crash. The last line printed is `N passed, N failed`.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/driver.h"

namespace engine {
class Rasterizer;
}

namespace engine::testing {

class ScenarioRunner {
public:
    struct Result {
        int passed = 0;
        int failed = 0;
        bool ok() const { return failed == 0; }
    };

    ScenarioRunner(Driver& driver, std::ostream& out);
    ~ScenarioRunner();

    Result run(std::string_view script);

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };
    struct Line {
        int number = 0;
        std::string text;  // as written, comment and outer blanks removed
        std::vector<Word> words;
    };
    using Handler = void (ScenarioRunner::*)(const Line&);

    void runLine(const Line& line);

    // Actions.
    void frames(const Line& line);
    void wait(const Line& line);
    void until(const Line& line);
    void tap(const Line& line);
    void press(const Line& line);
    void move(const Line& line);
    void release(const Line& line);
    void drag(const Line& line);
    void mark(const Line& line);
    void dump(const Line& line);
    void shot(const Line& line);
    void echo(const Line& line);
    void expect(const Line& line);

    // Expectations.
    void expectState(const Line& line);
    void expectVector(const Line& line);
    void expectAlpha(const Line& line);
    void expectText(const Line& line);
    void expectSound(const Line& line);
    void expectSetting(const Line& line);
    void expectLog(const Line& line);
    void expectCount(const Line& line);

    void check(const Line& line, bool held, const std::string& seen);
    void fail(const Line& line, const std::string& seen);
    std::string stateOf(std::string_view path) const;
    bool holds(std::string_view path, std::string_view state) const;
    int framesFor(double seconds) const;

    Driver* driver_;
    std::ostream* out_;
    Result result_;
    std::size_t soundMark_ = 0;
    std::size_t logMark_ = 0;
    std::unique_ptr<Rasterizer> rasterizer_;
};

}  // namespace engine::testing
