#pragma once
// A burst of particles. play() (re)starts it; it counts as playing until its duration has
// passed (forever when looping) or stop() is called. Drawn as a short, visible burst.

#include <cstdint>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(float duration = 1.0f, Color color = Color{1, 0.85f, 0.3f, 1})
        : duration_(duration), color_(color) {}

    void play();
    void stop();
    bool isPlaying() const;

    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int count() const { return count_; }
    void setCount(int n) { count_ = n; }
    float spread() const { return spread_; }
    void setSpread(float s) { spread_ = s; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }

    // Seconds since the last play (for drawing); negative when not playing.
    double age() const;
    // Changes with every play, so each burst differs but stays deterministic.
    std::uint32_t burstSeed() const { return seed_; }

protected:
    void onHidden() override { playing_ = false; }

private:
    float duration_;
    Color color_;
    bool loop_ = false;
    int count_ = 24;
    float spread_ = 0.2f;  // world units: a tenth of the screen's height at size 1
    int sortingOrder_ = 100;
    bool playing_ = false;
    double startTime_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace engine
