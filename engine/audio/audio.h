#pragma once
// The scene's audio: the registry of sources, the log of what was played (for tests and the
// scenario runner) and the output that makes it heard (the SDL mixer; none when headless).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Scene;
class AudioSource;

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

    void add(AudioSource& source);
    void remove(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    void setOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }

    const std::vector<SoundEvent>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    // By AudioSource.
    void started(const AudioSource& source);
    void stopped(const AudioSource& source);
    // Frame phase 7.
    void endFrame();

private:
    Scene* scene_;
    std::vector<AudioSource*> sources_;
    std::vector<SoundEvent> log_;
    AudioOutput* output_ = nullptr;
};

}  // namespace engine
