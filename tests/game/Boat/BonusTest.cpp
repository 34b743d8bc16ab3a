#include <cmath>
#include <functional>
#include <vector>

#include "BoatFixture.h"
#include "engine/audio/audio_source.h"

namespace camp {
namespace {

using engine::Vector3;

class BoatBonusTest : public testing::BoatTest {
protected:
    void SetUp() override {
        UseBareCourse();
        OpenView();
        StartTheRace();  // in the top lane
        SettleInLane();
    }
    // A bonus on the top lane, `gap` ahead of the bow; returns the frame the boat took it in.
    // `placed` runs once the bonus is in place, before the frames run.
    std::int64_t Take(const engine::Template& t, std::string_view name, float gap = 0.3f,
                      const std::function<void()>& placed = {}) {
        const Vector3 boatAt = boat().transform().position();
        engine::Transform& bonus =
            Put(t, name, {boatAt.x, BoatController::kItemLaneY[0], BoatController::kBonusZ});
        BringAhead(bonus, gap);
        if (placed) {
            placed();
        }
        since = driver.sounds().size();
        const engine::Ref<engine::Transform> taken = bonus;
        EXPECT_GE(driver.runUntil([&] { return !taken; }, 2), 0) << name;
        // Destroyed at the end of the frame whose contact took it.
        return scene().frame();
    }
    // A coin of the view's, as the layout makes them, at a world point.
    boat::CoinController& CoinAt(Vector3 at) {
        engine::Transform& coin = Put(view().CoinTemplate, "Coin", at);
        auto* controller = coin.gameObject().getComponent<boat::CoinController>();
        view().Coins.emplace_back(controller);
        return *controller;
    }
    void StopTheLake() {
        view().isMapMoving = false;
        driver.frames(1);
    }
    std::size_t since = 0;
};

TEST_F(BoatBonusTest, ARocketSpeedsTheLakeUpThenSlowsItFrameByFrameBackToCruising) {
    const std::int64_t taken = Take(view().RocketTemplate, "BonusRoket");
    EXPECT_FLOAT_EQ(view().BoatSpeed, 2.3f);
    EXPECT_EQ(StartedOn(kBoat, since), std::vector<std::string>{"BoomSound"});
    EXPECT_TRUE(boat().Source()->loop()) << "looping as the hint left it";
    EXPECT_EQ(Bonus(since), std::vector<std::string>{"SoundTakeBonusItem"});
    const float lake = lakeX();
    driver.frames(1);
    EXPECT_NEAR(lakeX() - lake, -2.3f / 60, 1e-5);

    // 3.5 s on, 0.1 off a frame: 2.2, 2.1 and so on, past 1.3000001 to 1.2, then 1.3 again.
    driver.frames(static_cast<int>(taken + 209 - scene().frame()));
    EXPECT_FLOAT_EQ(view().BoatSpeed, 2.3f);
    std::vector<float> speeds;
    const std::size_t beforeSlowing = driver.sounds().size();
    while (speeds.size() < 20 && (speeds.empty() || speeds.back() != 1.3f)) {
        driver.frames(1);
        speeds.push_back(view().BoatSpeed);
    }
    ASSERT_EQ(speeds.back(), 1.3f);
    ASSERT_EQ(speeds.size(), 12u);
    float expected = 2.3f;
    for (std::size_t i = 0; i + 1 < speeds.size(); ++i) {
        expected -= 0.1f;
        EXPECT_EQ(speeds[i], expected) << i;
    }
    EXPECT_LT(speeds[speeds.size() - 2], 1.3f);
    EXPECT_EQ(StartedOn(kBoat, beforeSlowing), std::vector<std::string>{"BoatSailsAtConstantSpeed"});
}

TEST_F(BoatBonusTest, ASecondRocketRestartsTheWholeBoost) {
    Take(view().RocketTemplate, "BonusRoket");
    driver.seconds(2);
    const std::int64_t second = Take(view().RocketTemplate, "BonusRoket");
    driver.frames(static_cast<int>(second + 209 - scene().frame()));
    EXPECT_FLOAT_EQ(view().BoatSpeed, 2.3f);
    driver.frames(1);
    EXPECT_LT(view().BoatSpeed, 2.3f);
}

// Each frame a flagged coin is within 1 unit of the boat, one more pull of 1 a second begins:
// the coin closes in 1/60, then 2/60, then 3/60 a frame, until it touches the boat.
TEST_F(BoatBonusTest, AMagnetPullsNearCoinsEverFasterUntilTheyTouchTheBoat) {
    const Vector3 boatAt = boat().transform().position();
    boat::CoinController* near = nullptr;
    boat::CoinController* far = nullptr;
    Take(view().MagnetTemplate, "BonusMagnetCoin", 0.01f, [&] {
        near = &CoinAt({boatAt.x + 0.5f, boatAt.y - 0.6f, BoatController::kCoinZ});
        far = &CoinAt({boatAt.x + 1.5f, boatAt.y - 0.5f, BoatController::kCoinZ});
    });
    view().isMapMoving = false;  // the lake stands, so only the pulls move the coins
    EXPECT_EQ(Bonus(since), std::vector<std::string>{"SoundTakeBonusItem"});
    EXPECT_TRUE(near->IsCanMove);
    EXPECT_TRUE(far->IsCanMove);
    EXPECT_EQ(near->Boat.get(), &boat().transform());
    ASSERT_EQ(near->Pulls(), 1) << "pulled from the frame the magnet was taken in";
    const Vector3 farAt = far->transform().position();
    Vector3 last = near->transform().position();
    for (int n = 2; n <= 4; ++n) {
        driver.frames(1);
        const Vector3 now = near->transform().position();
        EXPECT_EQ(near->Pulls(), n);
        EXPECT_NEAR(Vector3::distance(now, last), static_cast<float>(n) / 60, 1e-5) << n;
        EXPECT_LT(Vector3::distance(now, boatAt), Vector3::distance(last, boatAt));
        last = now;
    }
    EXPECT_EQ(far->transform().position(), farAt) << "more than a unit away";
    const std::size_t before = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return !near->isCanTriggered; }, 1), 0);
    driver.frames(1);
    EXPECT_EQ(near->Pulls(), 0);
    EXPECT_EQ(Bonus(before), std::vector<std::string>{"CoinSound"}) << "the boat collects it";
}

// After the 7 s no new pull begins, but the pulls under way go on.
TEST_F(BoatBonusTest, TheMagnetWearsOffAfterSevenSecondsButPullsUnderWayGoOn) {
    const Vector3 boatAt = boat().transform().position();
    boat::CoinController& coin = CoinAt({boatAt.x + 3, boatAt.y, BoatController::kCoinZ});
    boat::CoinController& late = CoinAt({boatAt.x + 3, boatAt.y - 0.5f, BoatController::kCoinZ});
    const std::int64_t taken = Take(view().MagnetTemplate, "BonusMagnetCoin", 0.01f);
    view().isMapMoving = false;
    // Within reach for the last five frames of the 7 s.
    driver.frames(static_cast<int>(taken + 415 - scene().frame()));
    coin.transform().setPosition({boatAt.x + 0.8f, boatAt.y - 0.55f, BoatController::kCoinZ});
    driver.frames(5);
    EXPECT_EQ(coin.Pulls(), 5);
    EXPECT_FALSE(coin.IsCanMove);
    Vector3 last = coin.transform().position();
    for (int i = 0; i < 2; ++i) {
        driver.frames(1);
        EXPECT_EQ(coin.Pulls(), 5);
        EXPECT_NEAR(Vector3::distance(coin.transform().position(), last), 5.0f / 60, 1e-5);
        last = coin.transform().position();
    }
    // A coin within reach only now is left where it is.
    late.transform().setPosition({boatAt.x + 0.3f, boatAt.y - 0.45f, BoatController::kCoinZ});
    const Vector3 lateAt = late.transform().position();
    driver.frames(5);
    EXPECT_EQ(late.transform().position(), lateAt);
    EXPECT_EQ(late.Pulls(), 0);
}

TEST_F(BoatBonusTest, ASecondMagnetRestartsTheSevenSeconds) {
    const std::int64_t first = Take(view().MagnetTemplate, "BonusMagnetCoin");
    boat::CoinController& coin = CoinAt({0, -0.71f, BoatController::kCoinZ});
    driver.frames(static_cast<int>(first + 200 - scene().frame()));
    const std::int64_t second = Take(view().MagnetTemplate, "BonusMagnetCoin");
    driver.frames(static_cast<int>(first + 421 - scene().frame()));
    EXPECT_TRUE(coin.IsCanMove);
    driver.frames(static_cast<int>(second + 421 - scene().frame()));
    EXPECT_FALSE(coin.IsCanMove);
}

}  // namespace
}  // namespace camp
