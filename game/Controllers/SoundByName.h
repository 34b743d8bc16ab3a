#pragma once
// Sound by clip name on a view's own effects source.
//
//     std::vector<engine::AudioClip> AudioClips;        // the view's clips, set by its template
//     SoundByName sound_{*this, AudioClips};             // a member declared after AudioClips
//     sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
//     sound_.PlayOnce("BtnBack");                        // once, at once
//     sound_.PlayLooped("CharacterStepsMother", 2.0f);   // looped, stopped after 2 s
//
// - The clip is the first of the list whose name equals the wanted name.
// - Starting a sound replaces the one playing on the source and cancels a pending loop stop.
//   The stop, when it comes due, stops the source and turns looping off.
// - A name without a clip changes nothing by default (what plays goes on); with
//   MissingClip::EmptiesTheSource it leaves the source without a clip, so nothing is heard.
// - With a `playsWhile` flag, every request does nothing while the flag is false.
// - Without a source nothing happens. The loop stop is a routine of the owner: it is cancelled
//   when the owner is hidden or destroyed.
// - A view's own variant (a twist sound with a pending stop of its own) builds on ClipNamed,
//   Start and Silence and keeps its stop in a slot of its own; PlayOnce leaves that alone.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {

enum class MissingClip { KeepsWhatPlays, EmptiesTheSource };

class SoundByName {
public:
    // Plays clips given as such only (PlayOnce(clip)); names find nothing.
    explicit SoundByName(engine::Behaviour& owner);
    SoundByName(engine::Behaviour& owner, const std::vector<engine::AudioClip>& clips,
                MissingClip missing = MissingClip::KeepsWhatPlays);
    SoundByName(engine::Behaviour& owner, const std::vector<engine::AudioClip>& clips, const bool& playsWhile,
                MissingClip missing = MissingClip::KeepsWhatPlays);
    SoundByName(const SoundByName&) = delete;
    SoundByName& operator=(const SoundByName&) = delete;

    void SetSource(engine::Ref<engine::AudioSource> source) { source_ = std::move(source); }
    const engine::Ref<engine::AudioSource>& Source() const { return source_; }

    // The first clip with that name; an empty clip when there is none.
    engine::AudioClip ClipNamed(std::string_view name) const;

    void PlayOnce(std::string_view name);
    void PlayOnce(const engine::AudioClip& clip);
    void PlayLooped(std::string_view name, float seconds);
    bool IsLoopStopPending() const { return loopStop_.isRunning(); }

    // The building blocks: puts the clip on the source with that looping and plays it, gate
    // permitting (no pending stop is touched); stops the source and turns looping off.
    void Start(const engine::AudioClip& clip, bool loop);
    void Silence();

private:
    // The clip to play for a name, or nothing to do at all.
    bool Resolve(std::string_view name, engine::AudioClip& clip) const;
    bool MayPlay() const { return source_ && (playsWhile_ == nullptr || *playsWhile_); }
    engine::Routine StopLoopAfter(float seconds);

    const std::vector<engine::AudioClip>* clips_;
    const bool* playsWhile_ = nullptr;
    MissingClip missing_ = MissingClip::KeepsWhatPlays;
    engine::Ref<engine::AudioSource> source_;
    engine::RoutineSlot loopStop_;
};

}  // namespace camp
