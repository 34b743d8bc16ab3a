/*
 * Checks SoundByName, which looks up a clip by name in its owner's list and plays it on an audio
 * source, once or looped for a number of seconds. Speaker owns two such players that share one
 * clip list and one source but differ in what a missing name does. The tests start sounds, run
 * frames for the stops to fall due, and read the source and the sound log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/SoundByName.h"

namespace camp {
namespace {

// A controller with the shape every view has: its clips, its gate, its own source.
class Speaker final : public engine::Behaviour {
public:
    // Two clips are named Steps, and their lengths tell which one was picked. The list and the
    // flag come before the players, which are built from them.
    std::vector<engine::AudioClip> AudioClips{{"Steps", 0.5f}, {"Door", 0.4f}, {"Steps", 9.0f}};
    bool isCanPlaySounds = true;
    SoundByName sound{*this, AudioClips, isCanPlaySounds};
    // This player is given no gate, so isCanPlaySounds is not passed to it.
    SoundByName emptying{*this, AudioClips, MissingClip::EmptiesTheSource};
    void onCreated() override {
        sound.SetSource(gameObject().getComponent<engine::AudioSource>());
        emptying.SetSource(gameObject().getComponent<engine::AudioSource>());
    }
};

class SoundByNameTest : public ::testing::Test {
protected:
    engine::testing::Driver driver;
    engine::GameObject& object = [this]() -> engine::GameObject& {
        engine::GameObject& o = driver.scene().createObject("View");
        // The source has to be there before Speaker, whose onCreated looks it up for both players.
        o.addComponent<engine::AudioSource>();
        o.addComponent<Speaker>();
        return o;
    }();
    Speaker& speaker = *object.getComponent<Speaker>();
    engine::AudioSource& source = *object.getComponent<engine::AudioSource>();

    // "+Clip" for a start, "-Clip" for a stop, from the sound log.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const engine::SoundEvent& e : driver.sounds()) {
            out.push_back((e.kind == engine::SoundEvent::Kind::Start ? "+" : "-") + e.clip);
        }
        return out;
    }
};

TEST_F(SoundByNameTest, TheFirstClipOfThatNamePlaysOnceAtOnce) {
    speaker.sound.PlayOnce("Steps");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.loop());
    EXPECT_EQ(source.clip().length(), 0.5f);
    // Thirty frames are the clip's whole 0.5 s. Running to its end logs no stop, so the log holds
    // just the start.
    driver.frames(30);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Events(), std::vector<std::string>{"+Steps"});
}

TEST_F(SoundByNameTest, ALoopStopsAfterItsSecondsWithLoopingOff) {
    speaker.sound.PlayLooped("Door", 1.0f);
    EXPECT_TRUE(source.loop());
    EXPECT_TRUE(speaker.sound.IsLoopStopPending());
    // One frame short of the second asked for. Door lasts only 0.4 s, so it can still be playing
    // here only by looping.
    driver.frames(59);
    EXPECT_TRUE(source.isPlaying());
    driver.frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.loop());
    EXPECT_FALSE(speaker.sound.IsLoopStopPending());
    EXPECT_EQ(Events(), (std::vector<std::string>{"+Door", "-Door"}));
}

TEST_F(SoundByNameTest, StartingASoundReplacesTheOneOnTheSourceAndCancelsAPendingStop) {
    struct Case {
        const char* name;
        bool looped;
    };
    for (const Case c : {Case{"a one-shot", false}, Case{"a new loop", true}}) {
        SCOPED_TRACE(c.name);
        speaker.sound.PlayLooped("Door", 1.0f);
        // Halfway through the first loop, whose stop is due at frame 60.
        driver.frames(30);
        if (c.looped) {
            speaker.sound.PlayLooped("Steps", 2.0f);
        } else {
            speaker.sound.PlayOnce("Steps");
        }
        EXPECT_EQ(source.loop(), c.looped);
        // The first loop's stop would have come 30 frames on; the source plays past it.
        driver.frames(31);
        // This is frame 61 from the first start. The new loop has 2 s and must still play; the
        // one-shot ended after its 30 frames, so for it only the cancelled stop can be checked.
        EXPECT_TRUE(c.looped ? source.isPlaying() : !speaker.sound.IsLoopStopPending());
        // Clears the source, so the next case starts from silence.
        speaker.sound.Silence();
        driver.frames(120);
    }
}

TEST_F(SoundByNameTest, AMissingNameKeepsWhatPlaysOrEmptiesTheSourceAsChosen) {
    speaker.sound.PlayLooped("Door", 1.0f);
    speaker.sound.PlayOnce("NoSuchClip");
    speaker.sound.PlayLooped("NoSuchClip", 1.0f);
    EXPECT_EQ(source.clip().name(), "Door");
    EXPECT_TRUE(speaker.sound.IsLoopStopPending());

    // Both players use the same source, so this one cuts off the Door that the other started,
    // which logs its stop.
    speaker.emptying.PlayOnce("NoSuchClip");
    EXPECT_TRUE(source.clip().empty());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Events(), (std::vector<std::string>{"+Door", "-Door"}));
}

TEST_F(SoundByNameTest, AClosedGateOrNoSourcePlaysNothing) {
    // Set after the player was built, so the gate has to be read at each call.
    speaker.isCanPlaySounds = false;
    speaker.sound.PlayOnce("Door");
    speaker.sound.PlayLooped("Steps", 1.0f);
    speaker.sound.PlayOnce(engine::AudioClip{"Given", 1.0f});
    // Has neither a gate nor a source, so here it is the lack of a source that keeps it silent.
    SoundByName unbound{speaker, speaker.AudioClips};
    unbound.PlayOnce("Door");
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(speaker.sound.IsLoopStopPending());
}

TEST_F(SoundByNameTest, HidingTheViewCancelsTheLoopStop) {
    speaker.sound.PlayLooped("Door", 1.0f);
    object.setActive(false);
    // Showing the view again must not bring the cancelled stop back, so the check comes after both
    // changes.
    object.setActive(true);
    EXPECT_FALSE(speaker.sound.IsLoopStopPending());
}

}  // namespace
}  // namespace camp
