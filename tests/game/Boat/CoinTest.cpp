/*
 * Follows a coin from the lake to its end: the moving lake brings it to the boat, the contact
 * marks it picked and chimes, it rises, and as it vanishes the view may play a burst there. Bursts
 * wait on isCanPlay and clips on the bonus channel need a minimum gap, so the spacing in frames
 * decides what a test sees. The sound tests call the view directly, without a coin.
 */
#include <vector>

#include "BoatFixture.h"
#include "engine/render/particle_system.h"

namespace camp {
namespace {

using engine::Vector3;

class BoatCoinTest : public testing::BoatTest {
protected:
    // UseBareCourse replaces the shell's template, so it has to come before OpenView, which makes
    // the view from it.
    void SetUp() override {
        UseBareCourse();
        OpenView();
        StartTheRace();  // in the top lane
        SettleInLane();
    }
    // A coin on the top lane, `ahead` past the bow.
    engine::Ref<engine::Transform> CoinAhead(float ahead) {
        // The distance runs from the bow, 0.25 ahead of the boat's position, to the coin's own
        // position and not to its left edge as in BringAhead. The returned reference turns false
        // once the coin is destroyed.
        const Vector3 boatAt = boat().transform().position();
        return Put(view().CoinTemplate, "Coin",
                   {boatAt.x + 0.25f + ahead, BoatController::kItemLaneY[0], -1.3f});
    }
    engine::ParticleSystem& burst() { return *view().ParticleForCoin; }
};

TEST_F(BoatCoinTest, ACollectedCoinChimesRisesHalfAUnitAndBursts) {
    const engine::Ref<engine::Transform> coin = CoinAhead(0.1f);
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(
        driver.runUntil([&] { return coin->gameObject().getComponent<boat::CoinController>()->IsPicked; }, 1),
        0);
    EXPECT_EQ(Bonus(since), std::vector<std::string>{"CoinSound"});
    // The pickup frame already made the first of the ten steps of 0.05, so nine more complete the
    // 0.5.
    const float startY = coin->position().y - 3.0f / 60;  // it rose a step at once
    EXPECT_NEAR(coin->position().y, BoatController::kItemLaneY[0] + 3.0f / 60, 1e-5);
    Vector3 last = coin->position();
    // 0.5 at 3 a second: ten steps, carried left by the lake all the while.
    for (int i = 0; i < 9; ++i) {
        driver.frames(1);
        ASSERT_TRUE(coin) << i;
        EXPECT_NEAR(coin->position().y - last.y, 3.0f / 60, 1e-5);
        EXPECT_NEAR(coin->position().x - last.x, -1.3f / 60, 1e-5);
        last = coin->position();
    }
    EXPECT_NEAR(coin->position().y, startY + 0.5f, 1e-5);
    // At full height the coin still exists; the next frame removes it and starts the burst.
    EXPECT_FALSE(burst().isPlaying());
    driver.frames(1);
    EXPECT_FALSE(coin) << "gone once at the top";
    EXPECT_TRUE(burst().isPlaying());
    const Vector3 at = burst().transform().position();
    EXPECT_NEAR(at.y, startY + 0.5f, 1e-5);
    EXPECT_NEAR(at.z, -1.3f - 0.5f, 1e-5);
}

// Bursts come at most every half second: a coin collected in between is gone without one.
TEST_F(BoatCoinTest, ABurstPlaysAtMostEveryHalfSecond) {
    const engine::Ref<engine::Transform> first = CoinAhead(0.1f);
    // The lake moves 1.3 a second, so the extra 0.26 brings this coin 0.2 s after the first. Both
    // rise equally long, so it vanishes well inside the half second the first burst blocks.
    const engine::Ref<engine::Transform> second = CoinAhead(0.1f + 1.3f * 0.2f);
    ASSERT_GE(driver.runUntil([&] { return !first; }, 2), 0);
    // A changed seed tells a new burst from the first one still playing, which isPlaying could
    // not.
    const std::uint32_t seed = burst().burstSeed();
    EXPECT_FALSE(view().isCanPlay);
    ASSERT_GE(driver.runUntil([&] { return !second; }, 2), 0);
    EXPECT_EQ(burst().burstSeed(), seed) << "no second burst";
    ASSERT_GE(driver.runUntil([&] { return view().isCanPlay; }, 1), 0);
    const engine::Ref<engine::Transform> third = CoinAhead(0.1f);
    ASSERT_GE(driver.runUntil([&] { return !third; }, 2), 0);
    EXPECT_NE(burst().burstSeed(), seed);
}

// A coin is collected once: a second pickup (a rising coin touching the boat again) is ignored.
TEST_F(BoatCoinTest, ACoinIsCollectedOnce) {
    const engine::Ref<engine::Transform> coin = CoinAhead(0.1f);
    ASSERT_GE(
        driver.runUntil([&] { return coin->gameObject().getComponent<boat::CoinController>()->IsPicked; }, 1),
        0);
    view().PickedCoin(coin->gameObject());
    const float y = coin->position().y;
    driver.frames(1);
    // Two rises at once would add up to 0.1 in this frame instead of 0.05.
    EXPECT_NEAR(coin->position().y - y, 3.0f / 60, 1e-5) << "one rise, not two";
    // With the frame above, these 12 frames outlast the ten-step rise, so the coin's own burst is
    // over with before the seed is read.
    driver.seconds(0.2);
    view().isCanPlay = true;  // a second burst would show now
    const std::uint32_t seed = burst().burstSeed();
    driver.seconds(0.3);
    EXPECT_EQ(burst().burstSeed(), seed);
}

// The bonus channel drops a clip started less than 0.1 s (6 frames) after the last one.
struct ChannelCase {
    int framesApart;
    bool heard;
};

class BoatBonusChannelTest : public BoatCoinTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(BoatBonusChannelTest, AClipWithinATenthOfASecondOfAnotherIsDropped) {
    const std::size_t since = driver.sounds().size();
    view().PlayBonusAudio("CoinSound");
    driver.frames(GetParam().framesApart);
    view().PlayBonusAudio("CollisionSound");
    const std::vector<std::string> expected = GetParam().heard
                                                  ? std::vector<std::string>{"CoinSound", "CollisionSound"}
                                                  : std::vector<std::string>{"CoinSound"};
    EXPECT_EQ(Bonus(since), expected);
}

// Five frames are about 0.083 s and six are 0.1 s, so the middle two rows sit on either side of
// the limit.
INSTANTIATE_TEST_SUITE_P(Gaps, BoatBonusChannelTest,
                         ::testing::Values(ChannelCase{0, false}, ChannelCase{5, false}, ChannelCase{6, true},
                                           ChannelCase{30, true}),
                         [](const auto& row) { return "Frames" + std::to_string(row.param.framesApart); });

TEST_F(BoatCoinTest, ACoinJustAfterAMagnetIsCollectedUnheard) {
    const Vector3 boatAt = boat().transform().position();
    // At about 0.022 a frame the lake needs three frames for the 0.06 between the edges, fewer
    // than the six the channel asks for, so the coin's clip is dropped.
    Put(view().MagnetTemplate, "BonusMagnetCoin", {boatAt.x + 0.5f, BoatController::kItemLaneY[0], -1.5f});
    // Its left edge 0.06 behind the magnet's: touched three frames later.
    const engine::Ref<engine::Transform> coin = CoinAhead(0.29f);
    const std::size_t since = driver.sounds().size();
    // Waiting for the coin to vanish proves it was collected, not missed.
    ASSERT_GE(driver.runUntil([&] { return !coin; }, 2), 0);
    EXPECT_EQ(Bonus(since), std::vector<std::string>{"SoundTakeBonusItem"});
}

struct EventCase {
    const char* event;
    const char* clip;  // "" for none
};

class BoatSoundEventTest : public BoatCoinTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(BoatSoundEventTest, EachEventHasItsClipOnTheBonusChannelUntilBack) {
    const std::size_t since = driver.sounds().size();
    view().PlaySoundEvent(GetParam().event);
    const std::string clip = GetParam().clip;
    EXPECT_EQ(Bonus(since), clip.empty() ? std::vector<std::string>{} : std::vector<std::string>{clip});
    // Ten frames clear the channel's six-frame gap, so the silence after Back comes from Back
    // itself.
    driver.frames(10);
    view().ClickBtnBack();
    const std::size_t afterBack = driver.sounds().size();
    view().PlaySoundEvent(GetParam().event);
    EXPECT_TRUE(Bonus(afterBack).empty());
}

// GoogleTest rejects empty test names, so the row with the empty event is named here.
INSTANTIATE_TEST_SUITE_P(
    Events, BoatSoundEventTest,
    ::testing::Values(EventCase{"coin", "CoinSound"}, EventCase{"rocket", "SoundTakeBonusItem"},
                      EventCase{"collision", "CollisionSound"}, EventCase{"magnet", "SoundTakeBonusItem"},
                      EventCase{"splash", ""}, EventCase{"", ""}),
    [](const auto& row) { return std::string(*row.param.event ? row.param.event : "empty"); });

}  // namespace
}  // namespace camp
