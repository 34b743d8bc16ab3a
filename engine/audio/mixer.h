#pragma once
// Mixes what a scene plays into PCM: every playing source's clip (synthesised from its name,
// engine/audio/synth.h) at the source's volume, summed and clipped to -1..1.
//
// Installed as the scene's AudioOutput, it hears of every start and stop, and at each frame's
// end it reads the sources' volumes and loop flags. The front end pulls samples with mix(),
// on the game's thread, as the device needs them; tests pull them the same way.
// - A start plays the clip from its beginning (a restart begins it again).
// - A stop, or a source that is gone, hidden or no longer playing, fades out over a few
//   milliseconds: no click.
// - A volume change glides over the next few milliseconds of output.
// - A looping clip wraps around; any other ends with its samples.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class AudioClip;

class Mixer final : public AudioOutput {
public:
    explicit Mixer(int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }

    void started(const AudioSource& source) override;
    void stopped(const AudioSource& source) override;
    void endFrame(const std::vector<AudioSource*>& sources) override;

    // Writes the next out.size() mono samples of the mix.
    void mix(std::span<float> out);

    // Voices still sounding, fading ones included.
    std::size_t voiceCount() const { return voices_.size(); }

private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        const AudioSource* source;  // compared, never followed, once the voice is fading
        Samples samples;
        std::size_t position = 0;
        bool loop = false;
        float volume = 1;
        float target = 1;
        bool fading = false;
    };

    Samples samplesFor(const AudioClip& clip);
    void fadeOut(const AudioSource& source);

    int sampleRate_;
    int rampSamples_;
    std::map<std::pair<std::string, float>, Samples> sounds_;
    std::vector<Voice> voices_;
};

}  // namespace engine
