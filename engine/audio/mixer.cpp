/*
 * Holds one voice per start and sums them into the output buffer on demand. Starts and stops
 * arrive as callbacks, endFrame() refreshes each voice's target volume and loop flag from its
 * source, and mix() moves the volume towards that target sample by sample. A voice let go by its
 * source drops the pointer and lives on only until its fade or its samples end.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"

namespace engine {

// A ramp across the full 0..1 range takes 5 ms, 220 samples at 44100 Hz. The lower bounds keep the
// step in mix() from dividing by zero.
Mixer::Mixer(int sampleRate)
    : sampleRate_(std::max(1, sampleRate)), rampSamples_(std::max(1, sampleRate_ / 200)) {}

Mixer::Samples Mixer::samplesFor(const AudioClip& clip) {
    // Length is part of the key because the same name synthesised at another length gives
    // different samples.
    auto key = std::make_pair(clip.name(), clip.length());
    auto it = sounds_.find(key);
    if (it == sounds_.end()) {
        auto samples =
            std::make_shared<const std::vector<float>>(synthesize(clip.name(), clip.length(), sampleRate_));
        it = sounds_.emplace(std::move(key), std::move(samples)).first;
    }
    return it->second;
}

void Mixer::fadeOut(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source == &source && !v.fading) {
            v.fading = true;
            v.target = 0;
            v.source = nullptr;
        }
    }
}

void Mixer::started(const AudioSource& source) {
    // The old voice fades under the new one, so a restart overlaps for a moment instead of
    // cutting.
    fadeOut(source);
    if (source.clip().empty()) {
        return;
    }
    Voice v;
    v.source = &source;
    v.samples = samplesFor(source.clip());
    v.loop = source.loop();
    v.volume = v.target = source.volume();
    voices_.push_back(std::move(v));
}

void Mixer::stopped(const AudioSource& source) {
    fadeOut(source);
}

void Mixer::endFrame(const std::vector<AudioSource*>& sources) {
    for (Voice& v : voices_) {
        if (v.fading) {
            continue;
        }
        // The source may be gone: look it up among the live ones before touching it.
        const auto it = std::find(sources.begin(), sources.end(), v.source);
        if (it == sources.end() || !(*it)->isPlaying()) {
            v.fading = true;
            v.target = 0;
            v.source = nullptr;
            continue;
        }
        v.target = (*it)->volume();
        v.loop = (*it)->loop();
    }
}

void Mixer::mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const float step = 1.0f / static_cast<float>(rampSamples_);
    for (Voice& v : voices_) {
        const std::vector<float>& s = *v.samples;
        for (float& o : out) {
            // Wrapping is decided when the next sample is needed, so clearing loop mid-pass lets
            // that pass finish. The empty check prevents reading s[0] of a clip without samples.
            if (v.position >= s.size()) {
                if (!v.loop || s.empty()) {
                    break;
                }
                v.position = 0;
            }
            if (v.volume != v.target) {
                v.volume = v.volume < v.target ? std::min(v.target, v.volume + step)
                                               : std::max(v.target, v.volume - step);
            }
            o += s[v.position++] * v.volume;
        }
    }
    // Volume alone is no reason to drop a voice: one muted by its source must keep its place in
    // the clip, so only fading voices go at zero.
    std::erase_if(voices_, [](const Voice& v) {
        return (v.fading && v.volume <= 0) || (!v.loop && v.position >= v.samples->size());
    });
    for (float& o : out) {
        o = std::clamp(o, -1.0f, 1.0f);
    }
}

}  // namespace engine
