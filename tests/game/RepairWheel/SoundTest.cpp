#include "RepairWheelTest.h"

namespace camp {
namespace {

// The view's source once the panel's first clip has played out: quiet until the child acts.
class SoundTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenView();
        driver.seconds(1.5);
        ASSERT_FALSE(source().isPlaying());
        since = mark();
    }
    std::vector<engine::SoundEvent> Events() const { return EventsSince(since); }
    std::size_t since = 0;
};

TEST_F(SoundTest, ATwistSoundLoopsForItsSecondsAndIgnoresRequestsUntilThen) {
    view().PlayAudioForTwist("SoundSpinsTheKey", 1);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(source().loop());
    EXPECT_TRUE(view().IsTwistStopPending());
    driver.frames(30);
    view().PlayAudioForTwist("SoundTheKeyUntwists", 1);
    EXPECT_EQ(source().clip().name(), "SoundSpinsTheKey");
    driver.frames(29);
    EXPECT_TRUE(source().isPlaying());
    driver.frames(1);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_FALSE(source().loop());
    EXPECT_FALSE(view().IsTwistStopPending());
    view().PlayAudioForTwist("SoundTheKeyUntwists", 1);
    EXPECT_EQ(source().clip().name(), "SoundTheKeyUntwists");
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"SoundSpinsTheKey", "SoundTheKeyUntwists"}));
}

// Kept as the view always did it: a one-shot started in between keeps the twist's stop from
// acting, the stop stays pending and further twist requests are ignored until it is stopped.
TEST_F(SoundTest, AOneShotInBetweenKeepsTheStopFromActingAndItStaysPending) {
    view().PlayAudioForTwist("SoundRaisesTheJack", 0.7f);
    driver.frames(10);
    // Longer than what is left of the twist's stretch: still playing when the stop comes due.
    view().PlayAudio("TookOffTheWheel");
    EXPECT_FALSE(source().loop());
    EXPECT_TRUE(view().IsTwistStopPending());
    driver.frames(40);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(view().IsTwistStopPending());
    view().PlayAudioForTwist("SoundRaisesTheJack", 0.7f);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"SoundRaisesTheJack", "TookOffTheWheel"}));
    // When the stop came due (0.7 s after the twist began) it left the source alone.
    const std::int64_t due = Events().front().frame + 42;
    for (const engine::SoundEvent& e : Events()) {
        EXPECT_FALSE(e.kind == engine::SoundEvent::Kind::Stop && e.frame >= due)
            << e.clip << " at " << e.frame;
    }

    view().StopAudioForTwist();
    EXPECT_FALSE(view().IsTwistStopPending());
    view().PlayAudioForTwist("SoundRaisesTheJack", 0.7f);
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(SoundTest, StoppingTheTwistSoundStopsTheSourceAndCancelsItsStop) {
    view().PlayAudioForTwist("SoundSpinsTheKey", 1);
    driver.frames(5);
    view().StopAudioForTwist();
    EXPECT_FALSE(source().isPlaying());
    EXPECT_FALSE(source().loop());
    EXPECT_FALSE(view().IsTwistStopPending());
    // A cancelled stop does not act on a later twist sound.
    driver.frames(30);
    view().PlayAudioForTwist("SoundTheKeyUntwists", 1);
    driver.frames(59);
    EXPECT_TRUE(source().isPlaying());
    // Without a pending stop, stopping does nothing at all.
    driver.frames(1);
    const std::size_t before = driver.sounds().size();
    view().PlayAudio("PutAnObject");
    view().StopAudioForTwist();
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(driver.sounds().size(), before + 1);
}

TEST_F(SoundTest, OneShotsPlayAtOnceTheLaterReplacingTheEarlierAndUnknownNamesChangeNothing) {
    view().PlayAudio("PutAnObject");
    view().PlayAudio("ReturnSound");
    EXPECT_EQ(source().clip().name(), "ReturnSound");
    EXPECT_TRUE(source().isPlaying());
    view().PlayAudio("NoSuchClip");
    view().PlayAudioForTwist("NoSuchClip", 1);
    EXPECT_EQ(source().clip().name(), "ReturnSound");
    EXPECT_FALSE(view().IsTwistStopPending());
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject", "ReturnSound"}));
}

}  // namespace
}  // namespace camp
