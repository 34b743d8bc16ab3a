#pragma once
// A sound source on an object.
//
// - play() (re)starts the clip from its beginning. It does nothing on a disabled source, on a
//   hidden object or with no clip.
// - isPlaying() is true from play until the clip's length has run out (never, while looping)
//   or until stop.
// - Setting or clearing the clip stops playback. Turning loop off lets the current pass end.
// - The volume is clamped to 0..1.
// - Hiding the object or disabling the source stops it; with playOnEnable, becoming live plays.
// Every start and stop is reported to the scene's Audio (its log and its output).

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip, bool playOnEnable = false, bool loop = false)
        : clip_(std::move(clip)), loop_(loop), playOnEnable_(playOnEnable) {}

    const AudioClip& clip() const { return clip_; }
    void setClip(AudioClip clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float v);
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool p) { playOnEnable_ = p; }

    void play();
    void stop();
    bool isPlaying() const;

protected:
    void onAttached() override;
    void onDetached() override;
    void onShown() override;
    void onHidden() override;

private:
    void stopAs(bool report);

    AudioClip clip_;
    bool loop_ = false;
    bool playOnEnable_ = false;
    float volume_ = 1;
    bool playing_ = false;
    double passStart_ = 0;
};

}  // namespace engine
