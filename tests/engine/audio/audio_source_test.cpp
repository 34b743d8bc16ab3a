/*
 * Checks when an AudioSource counts as playing and which start and stop events the driver records.
 * The tests step the driver by frames of 1/60 s against a 0.5 s clip, so one pass lasts 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Order matters: each member is built from the one before it. Every test gets its own set, so
    // the recorded sounds start empty.
    testing::Driver driver;
    Scene& scene = driver.scene();
    GameObject& object = scene.createObject("Speaker");
    AudioSource& source = object.addComponent<AudioSource>(AudioClip{"Chirp", 0.5f});
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAndIsRecorded) {
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // 29 frames are 0.483 s, just inside the clip; the next one reaches 0.5 s.
    driver.frames(29);
    EXPECT_TRUE(source.isPlaying());
    driver.frames(1);
    EXPECT_FALSE(source.isPlaying());
    // One event only: running to the clip's end records no Stop, unlike the cut-offs in the next
    // test.
    ASSERT_EQ(driver.sounds().size(), 1u);
    EXPECT_EQ(driver.sounds()[0].object, "Speaker");
    EXPECT_EQ(driver.sounds()[0].clip, "Chirp");
    EXPECT_EQ(driver.sounds()[0].kind, SoundEvent::Kind::Start);
}

TEST_F(AudioSourceTest, ClearingTheClipHidingOrDisablingStopsIt) {
    for (int way = 0; way < 3; ++way) {
        // Undoes what the previous pass switched off, as play() needs the clip, the active object
        // and the enabled source together.
        source.setClip(AudioClip{"Chirp", 0.5f});
        object.setActive(true);
        source.setEnabled(true);
        source.play();
        ASSERT_TRUE(source.isPlaying());
        if (way == 0) {
            source.setClip({});
        } else if (way == 1) {
            object.setActive(false);
        } else {
            source.setEnabled(false);
        }
        EXPECT_FALSE(source.isPlaying()) << way;
        EXPECT_EQ(driver.sounds().back().kind, SoundEvent::Kind::Stop) << way;
    }
}

TEST_F(AudioSourceTest, PlayDoesNothingWithoutClipOrWhenDisabledOrHidden) {
    source.setClip({});
    source.play();
    source.setClip(AudioClip{"Chirp", 0.5f});
    source.setEnabled(false);
    source.play();
    source.setEnabled(true);
    object.setActive(false);
    source.play();
    // Each play() above met exactly one obstacle: no clip, then disabled, then hidden.
    EXPECT_TRUE(driver.sounds().empty());
}

TEST_F(AudioSourceTest, LoopingPlaysOnAndTurningLoopOffFinishesThePass) {
    source.setLoop(true);
    source.play();
    driver.frames(40);  // 0.667 s: in the second pass
    EXPECT_TRUE(source.isPlaying());
    // Dropped 10 frames into the second pass, which still runs out: frame 59 plays, frame 60 does
    // not.
    source.setLoop(false);
    driver.frames(19);
    EXPECT_TRUE(source.isPlaying());
    driver.frames(1);  // the second pass ends at 1.0 s
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndPlayOnEnablePlaysWhenSwitchedOn) {
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.setVolume(-0.02f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    source.setPlayOnEnable(true);
    // The source is already enabled, so it must go off first for the next line to count as
    // switching on. It then plays even at volume 0.
    source.setEnabled(false);
    source.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
