/*
 * Keeps the scene's list of sources and turns their plays and stops into log entries, passed on to
 * the output when one is set. A source has no per-frame update: it stores a flag and the scene
 * time its pass began, and isPlaying() works out the rest on demand. So a clip that simply runs
 * out reports no Stop.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

const std::string& AudioClip::name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

void Audio::add(AudioSource& source) {
    sources_.push_back(&source);
}

void Audio::remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void Audio::started(const AudioSource& s) {
    log_.push_back(
        {SoundEvent::Kind::Start, scene_->frame(), s.gameObject().path(), s.clip().name(), s.loop()});
    if (output_ != nullptr) {
        output_->started(s);
    }
}

void Audio::stopped(const AudioSource& s) {
    log_.push_back(
        {SoundEvent::Kind::Stop, scene_->frame(), s.gameObject().path(), s.clip().name(), s.loop()});
    if (output_ != nullptr) {
        output_->stopped(s);
    }
}

void Audio::endFrame() {
    if (output_ != nullptr) {
        output_->endFrame(sources_);
    }
}

// --- AudioSource

void AudioSource::onAttached() {
    scene().audio().add(*this);
}

void AudioSource::onDetached() {
    stopAs(true);
    scene().audio().remove(*this);
}

void AudioSource::onShown() {
    if (playOnEnable_) {
        play();
    }
}

void AudioSource::onHidden() {
    stopAs(true);
}

void AudioSource::setClip(AudioClip clip) {
    // Stop before the swap, so that the Stop entry carries the old clip's name.
    stopAs(true);
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    // With a 2 s clip begun at 10 and loop cleared at 15, two whole passes are skipped, passStart_
    // becomes 14 and the sound ends at 16. Left at 10, it would count as finished at once.
    if (loop_ && !loop && isPlaying() && clip_.length() > 0) {
        // Keep the pass under way: restart the count from its beginning.
        const double elapsed = scene().time() - passStart_;
        const double passes = static_cast<double>(static_cast<std::int64_t>(elapsed / clip_.length()));
        passStart_ += passes * clip_.length();
    }
    loop_ = loop;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!isLive() || clip_.empty()) {
        return;
    }
    if (isPlaying()) {
        stopAs(true);
    }
    playing_ = true;
    passStart_ = scene().time();
    scene().audio().started(*this);
}

void AudioSource::stop() {
    stopAs(true);
}

void AudioSource::stopAs(bool report) {
    if (!playing_) {
        return;
    }
    // Read before the flag is cleared, since isPlaying() depends on it. A clip that has already
    // run out still has playing_ set and is cleared without a report.
    const bool wasAudible = isPlaying();
    playing_ = false;
    if (report && wasAudible) {
        scene().audio().stopped(*this);
    }
}

bool AudioSource::isPlaying() const {
    if (!playing_) {
        return false;
    }
    // The small tolerance lets frame times that add up to a hair under the length count as
    // finished.
    return loop_ || scene().time() - passStart_ < static_cast<double>(clip_.length()) - 1e-9;
}

}  // namespace engine
