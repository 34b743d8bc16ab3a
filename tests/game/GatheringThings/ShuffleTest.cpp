#include <memory>

#include "GatheringThingsFixture.h"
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

using ShuffleTest = testing::GatheringThingsTest;

std::vector<std::string> NamesOf(const std::vector<engine::Ref<engine::GameObject>>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const auto& i : items) {
        out.push_back(i->name());
    }
    return out;
}

TEST_F(ShuffleTest, EachPlaceTakesAnItemDrawnFromThoseNotPlacedYet) {
    // The room's order: Chasu Spichki Aptechka Nauwniki Banan Sachok Udochka Zont Bol Mishka
    // Gamburger Chainik. Draw k at place i swaps places i and i + k.
    auto script =
        std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{11, 0, 9, 3, 0, 6, 0, 1, 2, 0, 1, 0});
    ScriptedRandom& random = *script;
    scene().random().setGenerator(std::move(script));
    OpenView();

    EXPECT_EQ(random.bounds.size(), 12u);
    for (std::size_t i = 0; i < 12 && i < random.bounds.size(); ++i) {
        EXPECT_EQ(random.bounds[i], 12 - i);
    }
    EXPECT_EQ(NamesOf(view().AllItems),
              (std::vector<std::string>{"Chainik", "Spichki", "Chasu", "Udochka", "Banan", "Aptechka",
                                        "Nauwniki", "Bol", "Gamburger", "Mishka", "Sachok", "Zont"}));
    EXPECT_EQ(NamesOf(view().ItemsForFindFather), (std::vector<std::string>{"Chainik", "Spichki", "Chasu"}));
    EXPECT_EQ(NamesOf(view().ItemsForFindMother), (std::vector<std::string>{"Udochka", "Banan", "Aptechka"}));
    EXPECT_EQ(NamesOf(view().ItemsForFindSon), (std::vector<std::string>{"Nauwniki", "Bol", "Gamburger"}));
    EXPECT_EQ(Wanted(), "Chainik");
    EXPECT_EQ(icon().sprite(), "Chainik");
}

}  // namespace
}  // namespace camp
