/*
 * Drives the view's PlayAudio directly, in its timed looping form and its one-shot form, and
 * checks how a later call affects the countdown of an earlier one. Each test plays at most 90
 * frames after SetUp's two, so it ends before the door sound that the trace test expects at frame
 * 95.
 */
#include "BusViewTest.h"

namespace camp {
namespace {

// The view's own source during the drive-up, which plays nothing after its first sound for
// six seconds: room for the sounds the tests ask for.
class BusSoundTest : public testing::BusViewTest {
protected:
    void SetUp() override {
        OpenView();
        // The drive-up sound starts on the first frame, so it is already in the log when its size
        // is taken and stays out of Events().
        driver.frames(2);
        since = driver.sounds().size();
    }
    engine::AudioSource& source() { return *get(kView).getComponent<engine::AudioSource>(); }
    std::vector<engine::SoundEvent> Events() const {
        const auto window = driver.sounds().since(since);
        return {window.begin(), window.end()};
    }
    std::size_t since = 0;
};

TEST_F(BusSoundTest, ALoopedSoundStopsAfterItsSeconds) {
    view().PlayAudio("CharacterStepsMother", 1.0f);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(source().loop());
    driver.frames(59);
    EXPECT_TRUE(source().isPlaying());
    driver.frames(1);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_FALSE(source().loop());
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back().kind, engine::SoundEvent::Kind::Stop);
    EXPECT_EQ(Events().back().clip, "CharacterStepsMother");
}

TEST_F(BusSoundTest, AOneShotReplacesALoopAndCancelsItsStop) {
    view().PlayAudio("CharacterStepsMother", 1.0f);
    driver.frames(30);
    view().PlayAudio("TheCarDroveOff");
    EXPECT_FALSE(source().loop());
    // The loop would have stopped after 30 more frames; playing 60 shows that its stop no longer
    // applies.
    driver.frames(60);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip().name(), "TheCarDroveOff");
}

TEST_F(BusSoundTest, ANewLoopStartsItsOwnCountdown) {
    view().PlayAudio("CharacterStepsFather", 1.0f);
    driver.frames(30);
    view().PlayAudio("CharacterStepsPanda", 1.0f);
    // Frame 75 is past the first loop's end at 60, but only 45 frames into the second, which stops
    // 15 later.
    driver.frames(45);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip().name(), "CharacterStepsPanda");
    driver.frames(15);
    EXPECT_FALSE(source().isPlaying());
}

TEST_F(BusSoundTest, UnknownClipsAndSoundsAfterTheViewLeftPlayNothing) {
    view().PlayAudio("NoSuchClip");
    view().PlayAudio("NoSuchClip", 1.0f);
    EXPECT_TRUE(Events().empty());

    // Both clips exist, so only the flag can keep them silent.
    view().isCanPlaySounds = false;
    view().PlayAudio("OpenedDoor");
    view().PlayAudio("CharacterStepsFather", 1.0f);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace camp
