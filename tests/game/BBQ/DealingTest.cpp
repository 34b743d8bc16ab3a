/*
 * Checks what the barbecue view deals out: the pair of tasks each product gets, the pictures on
 * the shelf spots, and the pictures each plate orders. The tests open the view through the shared
 * fixture, then compare its lists with what the products, spots and plates show. Shuffled results
 * are checked by membership or over many draws, and the order tests repeat over several seeds.
 */
#include <map>
#include <set>

#include "BBQTest.h"

namespace camp {
namespace {

using BBQDealingTest = testing::BBQTest;

// Keeps the order of the tasks, which the caller relies on when it compares entries 0 and 1 with
// the first product's tasks.
std::vector<std::string> ToolsOf(const std::vector<bbq::TaskModel>& tasks) {
    std::vector<std::string> out;
    out.reserve(tasks.size());
    for (const bbq::TaskModel& t : tasks) {
        out.push_back(t.ItemName);
    }
    return out;
}

TEST_F(BBQDealingTest, TheFirstProductTakesTheFirstTwoTasksOfTheShuffleMadeAtCreation) {
    OpenViewAndWaitForTheHint();
    // Copied before a product is put down, so the comparison uses the list as it stood before that
    // deal.
    const std::vector<std::string> shuffled = ToolsOf(view().Tasks);
    ASSERT_EQ(std::set<std::string>(shuffled.begin(), shuffled.end()),
              (std::set<std::string>{"Salt", "Pepper", "Brush"}));
    PutOnPlace(3, 3);
    bbq::ItemOnGrill& first = *Products()[0];
    EXPECT_EQ(first.Task1->ItemName, shuffled[0]);
    EXPECT_EQ(first.Task2->ItemName, shuffled[1]);
    EXPECT_EQ(first.CurrentTargetItemName, shuffled[0]);
    // Each task is named after its tool and shows that tool's sign.
    const std::map<std::string, std::string> signs = {
        {"Salt", "BBQSignSalt"}, {"Pepper", "BBQSignPepper"}, {"Brush", "BBQSignBrush"}};
    EXPECT_EQ(first.Task1->Icon, signs.at(shuffled[0]));
    EXPECT_EQ(first.IconSpriteRender->sprite(), signs.at(shuffled[0]));
}

TEST_F(BBQDealingTest, NoProductEverGetsTheSameTaskTwice) {
    OpenView();
    std::set<std::pair<std::string, std::string>> pairs;
    // Three first tools times two remaining ones give six ordered pairs. With even odds, 60 deals
    // miss one of them about once in 9,000 runs.
    for (int i = 0; i < 60; ++i) {
        const auto [first, second] = view().DealTasks();
        EXPECT_NE(first.ItemName, second.ItemName);
        pairs.insert({first.ItemName, second.ItemName});
    }
    // Every later product is dealt from a new shuffle: all six orders of two tasks come up.
    EXPECT_EQ(pairs.size(), 6u);
}

// Over several seeds: every plate orders three pictures shown on the shelf, never the last
// spot's (each spot shows a picture of its own).
class BBQSeededDealingTest : public testing::BBQTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    BBQSeededDealingTest() : BBQTest(Seeded(GetParam())) {}
    // Static because its result is an argument to the base constructor, so it runs before the
    // fixture's base exists.
    static engine::testing::DriverOptions Seeded(std::uint64_t seed) {
        engine::testing::DriverOptions options;
        options.seed = seed;
        return options;
    }
};

TEST_P(BBQSeededDealingTest, OrdersNeverNameTheLastSpot) {
    OpenViewAndWaitForTheHint();
    std::set<std::string> shelf;
    for (int n = 1; n <= 5; ++n) {
        shelf.insert(PictureOf(n));
    }
    // Five distinct names prove that the set lost no duplicate; the next check then shows that
    // spot 6 has a picture the others lack.
    ASSERT_EQ(shelf.size(), 5u);
    ASSERT_EQ(shelf.count(PictureOf(6)), 0u);
    for (int seat = 1; seat <= 3; ++seat) {
        for (const std::string& ordered : plate(seat).TargetDishName) {
            EXPECT_EQ(shelf.count(ordered), 1u) << ordered;
        }
    }
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, BBQSeededDealingTest, ::testing::Range<std::uint64_t>(1, 9));

TEST_F(BBQDealingTest, EachSpotShowsAPictureOfItsSize) {
    OpenViewAndWaitForTheHint();
    const std::map<std::string, std::set<std::string>> ofSize = {
        {"Plate4", {"Sausage piece", "Piece of Shashlik"}},
        {"Plate3", {"Piece of Steak", "Piece Wing", "Piece of Bacon"}},
        {"Plate2", {"Piece of Corn", "Piece Fish", "Piece of Cutlet"}},
    };
    for (int n = 1; n <= 6; ++n) {
        // The spot's own sprite names its size, so the test doesn't depend on which spot has
        // which; a sprite outside the table makes at() throw and fails the test.
        const std::string spot =
            inView("Shelf/Spot" + std::to_string(n)).getComponent<engine::SpriteRenderer>()->sprite();
        EXPECT_EQ(ofSize.at(spot).count(PictureOf(n)), 1u) << n << " " << PictureOf(n);
    }
    // The pictures shown left the list: two of each smaller size remain one each.
    EXPECT_EQ(view().ItemsSprites.size(), 2u);
}

TEST_F(BBQDealingTest, OrderPicturesAreScaledByTheirNames) {
    struct Case {
        const char* picture;
        float scale;
    };
    // Scale doesn't follow shelf size: steak and bacon both belong to Plate3, yet get 0.5 and
    // 0.71. "Cake" stands for a name with no scale of its own and stays at 1.
    const Case cases[] = {{"Sausage piece", 0.5f},
                          {"Piece of Steak", 0.5f},
                          {"Piece Wing", 0.5f},
                          {"Piece of Shashlik", 0.5f},
                          {"Piece of Corn", 0.71f},
                          {"Piece of Bacon", 0.71f},
                          {"Piece of Ham2", 0.71f},
                          {"Piece Fish", 0.71f},
                          {"Piece of Cutlet", 0.71f},
                          {"Piece of Ham", 0.71f},
                          {"Cake", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(bbq::PlateController::OrderScale(c.picture), c.scale) << c.picture;
    }
    OpenViewAndWaitForTheHint();
    bbq::PlateController& p = plate(2);
    // Replaces the order with one name from each scale group, so a mix-up between the three slots
    // would show.
    p.SetTartgetItem("Piece Wing", "Piece Fish", "Cake");
    EXPECT_EQ(p.TargetItemSprite1->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(p.TargetItemSprite2->transform().localScale(), (engine::Vector3{0.71f, 0.71f, 0.71f}));
    EXPECT_EQ(p.TargetItemSprite3->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(p.TargetDishName, (std::array<std::string, 3>{"Piece Wing", "Piece Fish", "Cake"}));
}

}  // namespace
}  // namespace camp
