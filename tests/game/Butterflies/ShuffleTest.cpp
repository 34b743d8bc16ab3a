#include <memory>
#include <string>
#include <vector>

#include "ButterfliesFixture.h"
#include "engine/core/random.h"

namespace camp {
namespace {

// Hands out scripted integer draws (0 once the script is used up) and records each bound asked.
class ScriptedRandom final : public engine::RandomGenerator {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}

    float nextUnit() override { return 0; }
    std::uint32_t nextBelow(std::uint32_t n) override {
        bounds.push_back(n);
        const std::uint32_t v = next_ < draws_.size() ? draws_[next_++] : 0;
        return n == 0 ? 0 : v % n;
    }

    std::vector<std::uint32_t> bounds;

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

using ButterfliesShuffleTest = testing::ButterfliesTest;

struct ShuffleCase {
    std::vector<std::uint32_t> draws;  // k at place i swaps places i and i + k
    std::vector<std::string> order;
};

// Place i draws from i to 5 (5 excluded), for i from 0 to 4, and the panel shows the picture of
// the first name; every butterfly can come first.
TEST_F(ButterfliesShuffleTest, EachPlaceTakesANameDrawnFromThoseNotPlacedYet) {
    const ShuffleCase cases[] = {
        {{0, 0, 0, 0, 0},
         {"ButterflyBlue", "ButterflyRed", "ButterflyOrange", "ButterflyRed2", "ButterflyRed3"}},
        {{1, 0, 0, 0, 0},
         {"ButterflyRed", "ButterflyBlue", "ButterflyOrange", "ButterflyRed2", "ButterflyRed3"}},
        {{2, 3, 0, 1, 0},
         {"ButterflyOrange", "ButterflyRed3", "ButterflyBlue", "ButterflyRed", "ButterflyRed2"}},
        {{3, 0, 2, 0, 0},
         {"ButterflyRed2", "ButterflyRed", "ButterflyRed3", "ButterflyBlue", "ButterflyOrange"}},
        {{4, 3, 2, 1, 0},
         {"ButterflyRed3", "ButterflyBlue", "ButterflyRed", "ButterflyOrange", "ButterflyRed2"}},
    };
    for (const ShuffleCase& c : cases) {
        auto script = std::make_unique<ScriptedRandom>(c.draws);
        ScriptedRandom& random = *script;
        scene().random().setGenerator(std::move(script));
        ButterfliesController& v = MakeView();

        EXPECT_EQ(random.bounds, (std::vector<std::uint32_t>{5, 4, 3, 2, 1}));
        EXPECT_EQ(v.TargetItemNames, c.order);
        EXPECT_EQ(v.TargetItemSprite->sprite(), c.order.front());
        EXPECT_EQ(v.CurrentTargetitemIndex, 0);
        scene().destroy(get(kView));
        driver.frames(1);
    }
}

}  // namespace
}  // namespace camp
