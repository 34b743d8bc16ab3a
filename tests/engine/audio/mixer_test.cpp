/*
 * Plays clips in a scene whose audio goes to a Mixer and judges the outcome by the loudness of the
 * mixed samples. The clips move on as rms pulls samples, while driver frames carry stops, volume
 * changes and vanished objects to the voices, so the order of the two matters in a test. After
 * such a frame a short pull lets the fade-out pass before silence is measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class MixerTest : public ::testing::Test {
public:
    // Members die in reverse order, so the mixer goes before the driver and its scene. Detaching
    // it here keeps the scene from holding a pointer to a dead mixer.
    ~MixerTest() override { scene.audio().setOutput(nullptr); }

protected:
    MixerTest() { scene.audio().setOutput(&mixer); }

    AudioSource& source(std::string name, AudioClip clip) {
        return scene.createObject(std::move(name)).addComponent<AudioSource>(std::move(clip));
    }

    // Loudness of the next `seconds` of output.
    float rms(float seconds) {
        // At 8000 samples a second, 0.1 s is 800 samples. Each call takes the stretch after the
        // previous one, so a call whose result is dropped still moves the sound on.
        std::vector<float> out(static_cast<std::size_t>(seconds * static_cast<float>(mixer.sampleRate())));
        mixer.mix(out);
        double sum = 0;
        for (const float v : out) {
            sum += static_cast<double>(v) * v;
        }
        return out.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
    }

    testing::Driver driver;
    Scene& scene = driver.scene();
    Mixer mixer{8000};
};

TEST_F(MixerTest, APlayingClipIsHeardAndAStoppedOneFallsSilent) {
    EXPECT_EQ(rms(0.1f), 0.0f);
    AudioSource& speaker = source("Speaker", AudioClip{"TakeAnObject", 1.0f});
    speaker.play();
    driver.frames(1);
    EXPECT_GT(rms(0.1f), 0.02f);
    speaker.stop();
    driver.frames(1);
    rms(0.01f);  // the fade-out
    EXPECT_EQ(rms(0.1f), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(MixerTest, TheVolumeScalesTheSound) {
    AudioSource& speaker = source("Speaker", AudioClip{"PutAnObject", 1.0f});
    speaker.play();
    const float full = rms(0.2f);
    speaker.setVolume(0.5f);
    // Playing again starts the clip over, so both measurements cover its first 0.2 s and differ by
    // the volume alone.
    speaker.play();
    EXPECT_NEAR(rms(0.2f), full * 0.5f, full * 0.01f);
    speaker.setVolume(0);
    driver.frames(1);
    rms(0.01f);
    EXPECT_EQ(rms(0.1f), 0.0f) << "a volume change reaches a voice at the frame's end";
}

TEST_F(MixerTest, SoundsAddUpAndEachEndsWithItsClipUnlessItLoops) {
    AudioSource& once = source("Once", AudioClip{"ReturnSound", 0.2f});
    AudioSource& looped = source("Looped", AudioClip{"BackgroundMusic_1", 0.5f});
    looped.setLoop(true);
    once.play();
    const float alone = rms(0.1f);
    once.play();
    looped.play();
    EXPECT_GT(rms(0.1f), alone) << "two sounds";
    // With the 0.1 s mixed just before, 0.6 s have passed since both plays: beyond the 0.2 s clip,
    // and beyond the 0.5 s one, which has wrapped round.
    rms(0.5f);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "the short clip has ended, the loop goes on";
    EXPECT_GT(rms(1.0f), 0.01f);
}

TEST_F(MixerTest, ADestroyedOrHiddenSourceFallsSilentAtTheFramesEnd) {
    AudioSource& a = source("A", AudioClip{"SoundPrompts", 2.0f});
    AudioSource& b = source("B", AudioClip{"MagicSound_1", 2.0f});
    a.play();
    b.play();
    scene.destroy(a.gameObject());
    b.gameObject().setActive(false);
    driver.frames(1);
    rms(0.01f);
    EXPECT_EQ(rms(0.1f), 0.0f);
}

}  // namespace
}  // namespace engine
