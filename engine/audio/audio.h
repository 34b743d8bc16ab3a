#pragma once
// The scene's audio: the registry of sources, the log of what was played (for tests and the
// scenario runner) and the output that makes it heard (the SDL mixer; none when headless).
//
// The log keeps the latest kSoundLogCapacity starts and stops, in the window too, so a long
// play holds a bounded record; entries keep their numbers (engine/core/recent_log.h), so a
// mark taken as log().size() still opens the same window later.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/recent_log.h"

namespace engine {

class Scene;
class AudioSource;

// Far more than any test or scenario window looks back over (a whole trip plays a few hundred).
inline constexpr std::size_t kSoundLogCapacity = 1024;

struct SoundEvent {
    enum class Kind { Start, Stop };
    Kind kind;
    std::int64_t frame;
    std::string object;  // the source's object path
    std::string clip;
    bool loop;
};

// Where sound goes. Told of every start and stop; reads volumes from the sources themselves.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void started(const AudioSource& source) = 0;
    virtual void stopped(const AudioSource& source) = 0;
    // Once per frame, after the frame's changes.
    virtual void endFrame(const std::vector<AudioSource*>& sources) { (void)sources; }
};

class Audio {
public:
    explicit Audio(Scene& scene) : scene_(&scene) {}

    const std::vector<AudioSource*>& sources() const { return sources_; }

    void setOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }

    const RecentLog<SoundEvent>& log() const { return log_; }

    // Frame phase 9.
    void endFrame();

private:
    friend class AudioSource;  // registers itself and reports its starts and stops
    void add(AudioSource& source);
    void remove(AudioSource& source);
    void started(const AudioSource& source);
    void stopped(const AudioSource& source);

    Scene* scene_;
    std::vector<AudioSource*> sources_;
    RecentLog<SoundEvent> log_{kSoundLogCapacity};
    AudioOutput* output_ = nullptr;
};

}  // namespace engine
