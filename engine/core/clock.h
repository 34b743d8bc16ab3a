#pragma once
// Game time. The frame time is sampled once at the start of each frame and stays fixed for
// the whole frame; nothing in the engine reads wall time.
//
// Timed waits compare elapsed game time with a small tolerance (kTimeEpsilon), so that
// "0.1 s at 60 fps" is exactly 6 frames and never 7 through float drift.

#include <cstdint>

namespace engine {

inline constexpr double kTimeEpsilon = 1e-6;

class Clock {
public:
    // Starts frame number `frame()` + 1 lasting `deltaTime` seconds.
    void beginFrame(double deltaTime) {
        deltaTime_ = deltaTime;
        time_ += deltaTime;
        ++frame_;
    }
    void reset() { *this = Clock{}; }

    float deltaTime() const { return static_cast<float>(deltaTime_); }
    double time() const { return time_; }
    std::int64_t frame() const { return frame_; }

private:
    double deltaTime_ = 0;
    double time_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
