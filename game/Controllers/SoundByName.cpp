/*
 * Finds clips by name and plays them on one audio source, once or looped for a set time. Requests
 * by name go through Resolve, which settles what a missing clip means, and then through Start,
 * which sets up the source. The loop stop is a separate routine sharing that source, so each new
 * request has to cancel or replace it.
 */
#include "game/Controllers/SoundByName.h"

#include <algorithm>

namespace camp {

namespace {
// Gives clips_ a real vector to point at when no list is passed, so ClipNamed needs no null check.
const std::vector<engine::AudioClip> kNoClips;
}  // namespace

SoundByName::SoundByName(engine::Behaviour& owner) : SoundByName(owner, kNoClips) {}

SoundByName::SoundByName(engine::Behaviour& owner, const std::vector<engine::AudioClip>& clips,
                         MissingClip missing)
    : clips_(&clips), missing_(missing), loopStop_(owner) {}

// The list and the flag are kept by address, so both must outlive this object; later changes to
// either are seen.
SoundByName::SoundByName(engine::Behaviour& owner, const std::vector<engine::AudioClip>& clips,
                         const bool& playsWhile, MissingClip missing)
    : clips_(&clips), playsWhile_(&playsWhile), missing_(missing), loopStop_(owner) {}

engine::AudioClip SoundByName::ClipNamed(std::string_view name) const {
    const auto it = std::find_if(clips_->begin(), clips_->end(),
                                 [name](const engine::AudioClip& clip) { return clip.name() == name; });
    return it != clips_->end() ? *it : engine::AudioClip{};
}

bool SoundByName::Resolve(std::string_view name, engine::AudioClip& clip) const {
    clip = ClipNamed(name);
    // An empty clip can count as success: Start then puts it on the source. On false the callers
    // return with any pending stop intact.
    return clip || missing_ == MissingClip::EmptiesTheSource;
}

void SoundByName::PlayOnce(std::string_view name) {
    if (engine::AudioClip clip; Resolve(name, clip)) {
        PlayOnce(clip);
    }
}

void SoundByName::PlayOnce(const engine::AudioClip& clip) {
    if (!MayPlay()) {
        return;
    }
    // Otherwise a stop left from an earlier loop would cut this clip short.
    loopStop_.stop();
    Start(clip, false);
}

void SoundByName::PlayLooped(std::string_view name, float seconds) {
    engine::AudioClip clip;
    if (!MayPlay() || !Resolve(name, clip)) {
        return;
    }
    Start(clip, true);
    loopStop_.restart(StopLoopAfter(seconds));  // in place of any pending stop
}

void SoundByName::Start(const engine::AudioClip& clip, bool loop) {
    if (!MayPlay()) {
        return;
    }
    // The clip first: turning looping on would make a finished one-shot count as playing.
    source_->setClip(clip);
    source_->setLoop(loop);
    source_->play();  // does nothing on a disabled source or without a clip
}

void SoundByName::Silence() {
    if (source_) {
        source_->stop();
        source_->setLoop(false);
    }
}

engine::Routine SoundByName::StopLoopAfter(float seconds) {
    co_await engine::seconds(seconds);
    Silence();
}

}  // namespace camp
