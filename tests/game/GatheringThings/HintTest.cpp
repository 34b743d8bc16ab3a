/*
 * Checks when the prompt sound and the size pulse of the wanted item come, and which actions by
 * the player hold them back. Setup runs to the father's arrival and keeps that frame and the
 * length of the sound log, so prompts are counted from there on and delays are measured in frames.
 * The tests then wait, press or drag, and read the item's scale to see the pulse.
 */
#include "GatheringThingsFixture.h"

namespace camp {
namespace {

class HintTest : public testing::GatheringThingsTest {
protected:
    void SetUp() override {
        OpenView();
        WaitForArrival(CharacterType::Father);
        arrived = scene().frame();
        mark = driver.sounds().size();
    }

    std::vector<std::int64_t> Prompts() { return StartFrames("SoundPrompts", mark); }
    engine::Vector3 ScaleOf(const std::string& name) { return get(name).transform().localScale(); }

    std::int64_t arrived = 0;
    std::size_t mark = 0;
};

TEST_F(HintTest, PulsesTheWantedItemSevenSecondsAfterArrivalAndAgainAfterEachPulse) {
    const std::string wanted = Wanted();
    ASSERT_GE(driver.runUntil([&] { return !Prompts().empty(); }, 8), 0);
    // Seven seconds at 60 frames a second is 420 frames, compared exactly.
    EXPECT_EQ(Prompts().front() - arrived, 7 * 60);

    // Up to 1.3 and back to 1 in x and y by 0.01 a frame; z stays.
    float peak = 1;
    int frames = 0;
    // Growing by 0.3 at 0.01 a frame takes 30 frames, and shrinking as many, so a pulse lasts
    // about 60. The minimum of 60 keeps the loop from ending at once while the scale is still 1.
    while (frames < 60 || ScaleOf(wanted).x > 1.0f) {
        EXPECT_EQ(ScaleOf(wanted).z, 1.0f);
        EXPECT_EQ(ScaleOf(wanted).x, ScaleOf(wanted).y);
        peak = std::max(peak, ScaleOf(wanted).x);
        driver.frames(1);
        ++frames;
    }
    // The tolerance is just over one step of 0.01, so the turning point may fall a frame early or
    // late.
    EXPECT_NEAR(peak, 1.3f, 0.011f);
    EXPECT_NEAR(ScaleOf(wanted).x, 1.0f, 0.011f);
    EXPECT_NEAR(frames, 60, 2);

    // The next pulse comes 7 s after this one ended.
    const std::int64_t ended = scene().frame();
    ASSERT_GE(driver.runUntil([&] { return Prompts().size() == 2; }, 8), 0);
    EXPECT_NEAR(static_cast<double>(Prompts()[1] - ended), 7 * 60, 2);
    for (const auto& i : view().AllItems) {
        if (i->name() != wanted) {
            EXPECT_EQ(i->transform().localScale(), engine::Vector3::one()) << i->name();
        }
    }
}

TEST_F(HintTest, NeverComesForAnItemPressedBeforeItAndNotAfterItGlidedHome) {
    const std::string wanted = Wanted();
    driver.seconds(2);
    // Picked up, then dropped far from the bag: it glides home with no pulse, now or later.
    ASSERT_TRUE(driver.drag(wanted, engine::Vector2{0, -1}, 10));
    driver.frames(1);
    ASSERT_GE(driver.runUntil(
                  [&] { return get(wanted).getComponent<backpack::ItemController>()->isCanMoving; }, 10),
              0);
    // Twenty seconds is well over the 7 s delay, so a countdown started again by the glide would
    // show here.
    driver.seconds(20);
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(ScaleOf(wanted), engine::Vector3::one());
}

TEST_F(HintTest, APressInMidPulseHoldsTheItemAtItsBaseSize) {
    const std::string wanted = Wanted();
    ASSERT_GE(driver.runUntil([&] { return !Prompts().empty(); }, 8), 0);
    driver.frames(15);
    // Fifteen frames at 0.01 give about 1.15, so the press below falls in the growing half.
    ASSERT_GT(ScaleOf(wanted).x, 1.1f);

    ASSERT_TRUE(driver.press(wanted));
    driver.frames(1);
    EXPECT_EQ(ScaleOf(wanted), engine::Vector3::one());
    EXPECT_TRUE(GameCore::IsScaling);
    // A pulse still running under the press would change the scale within these frames.
    driver.frames(30);
    EXPECT_EQ(ScaleOf(wanted), engine::Vector3::one());
    driver.release();
    driver.frames(1);
}

TEST_F(HintTest, StartsAgainForTheNextWantedItem) {
    PackWanted();
    const std::string next = Wanted();
    // Taken after the drop, so a prompt for the packed item cannot be counted for the next one.
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return !StartFrames("SoundPrompts", since).empty(); }, 12), 0);
    driver.frames(10);
    EXPECT_GT(ScaleOf(next).x, 1.05f);
}

}  // namespace
}  // namespace camp
