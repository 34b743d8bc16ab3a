#pragma once
// The headless driver: runs a scene frame by frame at a fixed frame time and plays the
// pointer like a child would, on named objects. Every game test and the scenario runner use it.
//
// Conventions of the pointer calls: points are world points; a press, move or release is
// queued and reaches the game in the next frame that runs. tap() is press, one frame,
// release: the release reaches the game in the frame the caller runs next. drag() is the
// same with moves in between, one frame each. A point that is not finite, lies more than
// kMaxWorldCoordinate units from the origin or falls outside the pointer's range throws
// std::invalid_argument naming it, before anything is queued.
//
// Object lookup: a path ("Main/MainMenu/BtnPlay") reaches hidden objects too; a bare name
// finds the first active object of that name, failing that the first hidden one. For tap,
// press and drag a bare name means the first active object of that name with a live collider
// that takes the pointer.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/vector.h"
#include "engine/scene/scene.h"

namespace engine::testing {

struct DriverOptions {
    int fps = 60;
    std::uint64_t seed = 1;
    int screenWidth = 1920;
    int screenHeight = 1080;
    // Where the settings live; a fresh temporary directory (removed afterwards) when unset.
    std::optional<std::filesystem::path> settingsDirectory;
    // Echo captured log lines to stderr as well.
    bool echoLog = false;
};

struct LogLine {
    log::Level level;
    std::string text;
};

class Driver {
public:
    static constexpr float kMaxWorldCoordinate = 1e4f;

    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Scene& scene() { return *scene_; }
    const DriverOptions& options() const { return options_; }
    double frameTime() const { return 1.0 / options_.fps; }

    // --- time
    void loadScene(int index) { scene_->loadScene(index); }
    void frames(int n = 1);
    // As many frames as the time takes at the frame rate, rounded to the nearest.
    void seconds(double s);
    // Runs frames until the predicate holds (checked before each frame). Returns the number of
    // frames run, or -1 when it did not hold within maxSeconds (or the run stopped first: the
    // frame bound, or the game asked to quit).
    template <class Pred>
    int runUntil(Pred pred, double maxSeconds = 30) {
        const int limit = framesIn(maxSeconds);
        for (int i = 0; i <= limit; ++i) {
            if (pred()) {
                return i;
            }
            if (i < limit) {
                frames(1);
                if (hasStopped()) {
                    return -1;
                }
            }
        }
        return -1;
    }
    // Frames that time takes at the frame rate, rounded to the nearest; 0 for a negative or
    // non-finite time, and at most INT_MAX.
    int framesIn(double seconds) const;

    // --- a bound on the frames run, so a scripted run cannot go on for ever
    // From now on at most n more frames run (none: no bound). Asking for a frame past the
    // bound runs nothing and makes frameLimitReached() true until the next limitFrames.
    void limitFrames(std::optional<std::int64_t> n);
    bool frameLimitReached() const { return frameLimitReached_; }

    // --- quitting
    // The game asked to quit (OsServices::requestQuit): the frame it asked in was the last;
    // asking for more runs nothing.
    bool quitRequested() const;
    // No frame runs any more: the bound was reached, or the game asked to quit.
    bool hasStopped() const { return frameLimitReached_ || quitRequested(); }

    // --- objects
    GameObject* find(std::string_view pathOrName) const;
    // The same, but a missing object throws std::runtime_error naming it.
    GameObject& get(std::string_view pathOrName) const;
    // The object a tap on that name or path would aim at (see the lookup rules above).
    GameObject* findPressable(std::string_view pathOrName) const;
    // World point a tap on the object aims at: the centre of its pointer collider.
    std::optional<Vector2> aimPoint(std::string_view pathOrName) const;

    // --- pointer (world points)
    void press(Vector2 world);
    void move(Vector2 world);
    void release();
    // These return false (and do nothing) when there is nothing to aim at.
    bool press(std::string_view pathOrName);
    bool tap(std::string_view pathOrName);
    bool tap(Vector2 world);
    bool drag(std::string_view from, Vector2 to, int frames = 30);
    bool drag(std::string_view from, std::string_view to, int frames = 30);

    // --- pointer in screen pixels from the top left, as the GUI measures them (engine/gui/gui.h)
    // Press there, one frame, release, one frame: a GUI button there has acted when it returns
    // (the GUI polls the pointer, so the release needs a frame of its own). A point the pointer
    // cannot take throws std::invalid_argument before anything is queued.
    void click(Vector2 pixel);

    // --- what happened
    // The latest sounds, numbered for good: sounds().size() is a mark for a later window.
    const RecentLog<SoundEvent>& sounds() const { return scene_->audio().log(); }
    // Clip names started since the given index into sounds().
    std::vector<std::string> clipsStarted(std::size_t since = 0) const;
    // The log lines so far, a copy: lines may come from the plugin's threads while it is read.
    std::vector<LogLine> logs() const;
    void clearLogs();

private:
    Vector2 toScreen(Vector2 world) const;
    // The screen point of a world point the pointer can take; throws otherwise.
    Vector2 pointerPoint(Vector2 world) const;

    DriverOptions options_;
    std::int64_t framesRun_ = 0;
    std::optional<std::int64_t> frameLimit_;  // in framesRun_
    bool frameLimitReached_ = false;
    mutable std::mutex logsMutex_;  // guards logs_
    std::vector<LogLine> logs_;
    log::Sink previousSink_;
    std::optional<std::filesystem::path> tempSettings_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace engine::testing
