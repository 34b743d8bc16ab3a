#include <algorithm>
#include <memory>
#include <string>

#include "BoatFixture.h"
#include "engine/audio/audio_source.h"

namespace camp {
namespace {

using engine::Transform;

bool IsItemLane(float y) {
    const auto& lanes = BoatController::kItemLaneY;
    return std::find(lanes.begin(), lanes.end(), y) != lanes.end();
}

using BoatStartTest = testing::BoatTest;

TEST_F(BoatStartTest, TheStartPlaysTheMusicTheSailingOnceAndTheWaterLooping) {
    OpenView();
    driver.frames(1);
    EXPECT_EQ(Effects(madeSounds), std::vector<std::string>{"BoatSailsAtConstantSpeed"});
    EXPECT_EQ(StartedOn(kMusic, madeSounds).size(), 1u);
    EXPECT_EQ(StartedOn(kWater, madeSounds), std::vector<std::string>{"WaterNoise"});
    const auto* water = get(kWater).getComponent<engine::AudioSource>();
    EXPECT_TRUE(water->loop());
    EXPECT_TRUE(water->isPlaying());
    EXPECT_FALSE(get(std::string(kView)).getComponent<engine::AudioSource>()->loop());
    driver.seconds(5);
    EXPECT_TRUE(water->isPlaying());
}

// What the start lays out, for a few seeds: rows of 4 to 6 coins 0.4 apart at z -1.3 and bonuses
// at z -1.5, on the three item lanes, each first x in the course's range and free of every
// object of Items before it.
class BoatLayoutTest : public testing::BoatTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(BoatLayoutTest, CoinRowsAndBonusesKeepTheSpacingRule) {
    BoatController& v = OpenView();
    const std::size_t templateItems = v.Items.size();
    scene().random().seed(GetParam());
    driver.frames(1);

    std::size_t coins = 0;
    int rows = 0;
    int rockets = 0;
    int magnets = 0;
    for (std::size_t i = templateItems; i < v.Items.size();) {
        const Transform& first = *v.Items[i];
        const engine::Vector3 at = first.position();
        SCOPED_TRACE(first.gameObject().name() + " at " + std::to_string(at.x));
        EXPECT_TRUE(first.isChildOf(*v.Map));
        EXPECT_TRUE(IsItemLane(at.y));
        EXPECT_GE(at.x, BoatController::kCourseStartX);
        EXPECT_LE(at.x, BoatController::kCourseEndX);
        for (std::size_t j = 0; j < i; ++j) {
            const float ix = v.Items[j]->position().x;
            EXPECT_TRUE(at.x > ix ? at.x - ix >= 0.5f : ix - at.x >= 2.5f) << "against x " << ix;
        }
        const std::string& name = first.gameObject().name();
        if (name == "Coin") {
            std::size_t n = 0;
            while (i + n < v.Items.size() && v.Items[i + n]->gameObject().name() == "Coin" &&
                   v.Items[i + n]->position().y == at.y &&
                   std::abs(v.Items[i + n]->position().x - (at.x + 0.4f * static_cast<float>(n))) < 1e-4f) {
                EXPECT_FLOAT_EQ(v.Items[i + n]->position().z, -1.3f);
                EXPECT_EQ(v.Coins[coins + n].get(),
                          v.Items[i + n]->gameObject().getComponent<boat::CoinController>());
                ++n;
            }
            EXPECT_GE(n, 4u);
            EXPECT_LE(n, 6u);
            coins += n;
            ++rows;
            i += n;
            continue;
        }
        EXPECT_FLOAT_EQ(at.z, -1.5f);
        EXPECT_TRUE(name == "BonusRoket" || name == "BonusMagnetCoin") << name;
        rockets += name == "BonusRoket" ? 1 : 0;
        magnets += name == "BonusMagnetCoin" ? 1 : 0;
        ++i;
    }
    EXPECT_EQ(rows, v.CountCoin);
    EXPECT_EQ(rockets, v.CountRocket);
    EXPECT_EQ(magnets, v.CountMagnet);
    EXPECT_EQ(coins, v.Coins.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoatLayoutTest, ::testing::Values(1u, 2u, 3u, 17u, 1234u));

// Before each coin a number from 4 to 6 is drawn; the row goes on while it has fewer coins than
// that, and ends at the first draw that fails, whatever would have come after.
struct RowCase {
    std::vector<std::uint32_t> counts;  // the draws of 4..6, as the draws below 3 they are
    std::size_t coins;
};

class BoatRowTest : public testing::BoatTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BoatRowTest, ARowEndsAtTheFirstCountItHasReached) {
    UseBareCourse();
    BoatController& v = OpenView();
    driver.frames(1);
    std::vector<std::uint32_t> below{1};  // the middle lane
    below.insert(below.end(), GetParam().counts.begin(), GetParam().counts.end());
    auto script = std::make_unique<testing::BoatScriptedRandom>(below, std::vector<float>{0});
    testing::BoatScriptedRandom& random = *script;
    scene().random().setGenerator(std::move(script));

    v.CreateCoin();
    ASSERT_EQ(v.Coins.size(), GetParam().coins);
    EXPECT_EQ(random.belowDrawn, static_cast<int>(1 + GetParam().coins + 1))
        << "the lane, then a draw a coin";
    for (std::size_t i = 0; i < v.Coins.size(); ++i) {
        EXPECT_EQ(v.Coins[i]->transform().position(),
                  (engine::Vector3{9.82f + 0.4f * static_cast<float>(i), -0.23f, -1.3f}));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, BoatRowTest,
                         ::testing::Values(RowCase{{0, 0, 0, 0, 0, 2}, 4}, RowCase{{2, 2, 2, 2, 1, 1}, 5},
                                           RowCase{{0, 0, 0, 0, 1, 2}, 6}, RowCase{{0, 0, 0, 0, 2, 2, 2}, 6}),
                         [](const auto& row) {
                             std::string name = "Drawn";
                             for (const std::uint32_t d : row.param.counts) {
                                 name += std::to_string(d + 4);
                             }
                             return name;
                         });

// The search for a free x gives up after 1000 draws and leaves the object out: a course too
// full for its counts made the view hang.
TEST_F(BoatStartTest, AnObjectWithNoFreeXLeftIsLeftOutAfterAThousandDraws) {
    UseBareCourse();
    BoatController& v = OpenView();
    driver.frames(1);
    // Every draw lands on x 41.49, just behind the first bridge (at 41): never free.
    auto script = std::make_unique<testing::BoatScriptedRandom>(std::vector<std::uint32_t>{},
                                                                std::vector<float>(2000, 0.5f));
    testing::BoatScriptedRandom& random = *script;
    scene().random().setGenerator(std::move(script));
    const std::size_t items = v.Items.size();
    v.CreateRocketBonus();
    EXPECT_EQ(random.unitsDrawn, 1000);
    v.CreateCoin();
    EXPECT_EQ(random.unitsDrawn, 2000);
    EXPECT_EQ(v.Items.size(), items);
    EXPECT_TRUE(v.Coins.empty());
}

TEST_F(BoatStartTest, CountsTooLargeForTheCourseMakeWhatFitsAndTheRaceGoesOn) {
    UseCounts(60, 10, 10);
    BoatController& v = OpenView();
    const std::size_t templateItems = v.Items.size();
    driver.frames(1);
    EXPECT_GT(v.Items.size(), templateItems + 10);
    EXPECT_LT(v.Items.size(), templateItems + std::size_t{60} * 4);
    ASSERT_GE(driver.runUntil([&] { return v.IsHint; }, 10), 0);
}

}  // namespace
}  // namespace camp
