#include "PicnicFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kFather = PicnicController::kFather;
constexpr int kMother = PicnicController::kMother;
constexpr int kSon = PicnicController::kSon;

class PicnicServingTest : public testing::PicnicTest {
protected:
    // The table laid, the bubbles open; the drink draws scripted in the order members ask.
    void Serve(std::vector<std::uint32_t> drinkDraws = {}) {
        OpenView();
        draws = &ScriptDrinks(std::move(drinkDraws));
        LayTheTable();
    }
    const std::string& CakeSprite(std::size_t shuffled) { return view().Cakes[shuffled].Sprite1; }
    float BubbleAlpha(int member) { return bubble(member).getComponent<engine::SpriteRenderer>()->color().a; }
    // Serves the member's wants one after the other until the bubble closes; the icons seen.
    std::vector<std::string> ServeAll(int member) {
        std::vector<std::string> asked;
        for (int i = 0; i < 6 && bubble(member).activeSelf(); ++i) {
            asked.push_back(icon(member).sprite());
            ServeWanted(member);
        }
        return asked;
    }

    testing::DrinkDraws* draws = nullptr;
};

TEST_F(PicnicServingTest, TheBubblesOpenAskingForCakesFiveThreeAndFiveAndEachCopyKnowsWhoWantsIt) {
    Serve();
    EXPECT_EQ(icon(kFather).sprite(), CakeSprite(5));
    EXPECT_EQ(icon(kMother).sprite(), CakeSprite(3));
    EXPECT_EQ(icon(kSon).sprite(), CakeSprite(5));
    EXPECT_EQ(view().CurrentFatherItemIndex, 1);
    EXPECT_EQ(view().CurrentMotherItemIndex, 1);
    EXPECT_EQ(view().CurrentSonItemIndex, 1);
    EXPECT_FALSE(view().isCanMovingItems) << "the panel stays out";

    // Cake 5 stands first on the father's and on the son's dish: both copies offer themselves
    // to both, in the order they asked, each at the wanting member's plate point.
    for (const char* copy : {"PlaceForDish1/Cake1", "PlaceForDish3/Cake1"}) {
        SCOPED_TRACE(copy);
        const auto& cake = served(copy);
        EXPECT_EQ(cake.type, TypeWant::Cake);
        EXPECT_EQ(cake.CharactersName, (std::vector<std::string>{"Father", "Son"}));
        EXPECT_EQ(cake.targetPositions, (std::vector<Vector3>{PlatePoint(kFather), PlatePoint(kSon)}));
    }
    EXPECT_EQ(served("PlaceForDish2/Cake1").CharactersName, (std::vector<std::string>{"Mother"}));
    EXPECT_TRUE(served("PlaceForDish1/Cake2").CharactersName.empty());
}

// The father's draws, and where his drink comes among his wants.
struct DrinkPlace {
    const char* name;
    std::vector<std::uint32_t> draws;
    int drinkAfter;  // cakes asked before the drink
    int drawn;
};

class PicnicDrinkPlaceTest : public PicnicServingTest, public ::testing::WithParamInterface<DrinkPlace> {};

TEST_P(PicnicDrinkPlaceTest, EachMemberAsksItsCakesInOrderAndTheDrinkOnceAfterTheFirstSecondOrThird) {
    const DrinkPlace& p = GetParam();
    Serve(p.draws);
    const std::vector<std::string> asked = ServeAll(kFather);
    std::vector<std::string> expected = {CakeSprite(5), CakeSprite(1), CakeSprite(2)};
    expected.insert(expected.begin() + p.drinkAfter, "Water_1");
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(draws->drawn, p.drawn) << "no draw once the drink has been asked, nor at the third cake";
    EXPECT_FALSE(bubble(kFather).activeSelf());
    EXPECT_TRUE(bubble(kMother).activeSelf()) << "one closed bubble does not end the picnic";
}

INSTANTIATE_TEST_SUITE_P(DrawsOf0To49, PicnicDrinkPlaceTest,
                         ::testing::Values(DrinkPlace{"AfterTheFirst", {24}, 1, 1},
                                           DrinkPlace{"AfterTheSecond", {25, 0}, 2, 2},
                                           DrinkPlace{"AfterTheThird", {49, 25}, 3, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PicnicServingTest, DrinksAreAskedInTheirQueuesOrderWhoeverAsksFirst) {
    Serve({0, 0});
    ServeWanted(kSon);
    EXPECT_EQ(icon(kSon).sprite(), "Water_1");
    EXPECT_EQ(icon(kSon).transform().localScale(), (Vector3{0.6f, 0.6f, 0.6f}));
    ServeWanted(kFather);
    EXPECT_EQ(icon(kFather).sprite(), "Water_0");
    EXPECT_EQ(view().Watters, (std::vector<std::string>{"Water_2"}));
    // Only the bottle showing the drink takes the want, for the asker's glass.
    const auto& lemonade = bottleOf("Water_1");
    EXPECT_EQ(lemonade.type, TypeWant::Water);
    EXPECT_EQ(lemonade.CharacterName, "Son");
    EXPECT_EQ(lemonade.targetPosition, GlassPoint(kSon));
    EXPECT_EQ(lemonade.openSprite, "Water_1_0");
    EXPECT_EQ(lemonade.Stakan, view().Wineglass1);
    EXPECT_EQ(bottleOf("Water_2").type, TypeWant::Cake) << "not asked for yet";
}

TEST_F(PicnicServingTest, AServedCakeGlidesOntoThePlateThenTheBubbleFadesAndTheCakeIsEatenInThreeBites) {
    Serve({49});
    picnic::TargetItemController& cake = cakeOf(kFather, 0);
    const std::string whole = cake.Sprite()->sprite();
    const Vector3 plate = PlatePoint(kFather);
    DropServed(cake, plate.xy() + Vector2{0.2f, 0});
    EXPECT_FALSE(cake.isCanMoving);

    // The glide, at a unit a second; the bubble still shows the cake.
    Vector3 last = cake.transform().position();
    while (cake.transform().position().xy() != plate.xy()) {
        ASSERT_EQ(BubbleAlpha(kFather), 1);
        driver.frames(1);
        EXPECT_NEAR(Vector2::distance(last.xy(), cake.transform().position().xy()), 1.0f / 60, 1e-4f);
        last = cake.transform().position();
    }
    const std::int64_t onPlate = scene().frame();
    EXPECT_EQ(cake.transform().position(), (plate - Vector3{0, 0, 0.5f}));
    EXPECT_EQ(icon(kFather).sprite(), whole);

    // The fade starts as the cake lands: 36 frames, on the bubble and its icon alike.
    EXPECT_NEAR(BubbleAlpha(kFather), 0.9f, 1e-6f);
    driver.frames(34);
    EXPECT_GT(BubbleAlpha(kFather), 1e-5f);
    driver.frames(1);
    EXPECT_NEAR(BubbleAlpha(kFather), 0, 1e-5f);
    EXPECT_NEAR(icon(kFather).color().a, 0, 1e-5f);

    const std::string path = std::string(kView) + "/PlaceForDish1/Cake1";
    ASSERT_GE(driver.runUntil([&] { return cake.Sprite()->sprite() != whole; }, 2), 0);
    const auto eat = FirstStart("SoundEat");
    ASSERT_TRUE(eat);
    EXPECT_EQ(eat->object, path);
    EXPECT_EQ(eat->frame - onPlate, 30);
    EXPECT_EQ(cake.Sprite()->sprite(), whole + "_0");
    driver.frames(30);
    EXPECT_EQ(cake.Sprite()->sprite(), whole + "_1");
    driver.frames(30);
    EXPECT_EQ(cake.Sprite()->sprite(), "");
    // Then the next want, fading in.
    EXPECT_EQ(icon(kFather).sprite(), CakeSprite(1));
    EXPECT_EQ(view().CurrentFatherItemIndex, 2);
    driver.frames(1);
    EXPECT_GT(BubbleAlpha(kFather), 0);
}

TEST_F(PicnicServingTest, ACakeDroppedExactlyAQuarterFromTheWantingPlateGoesHome) {
    Serve();
    picnic::TargetItemController& cake = cakeOf(kMother, 0);
    const Vector3 home = cake.startPostion;
    const std::size_t since = mark();
    ReleaseAtDistance(cake, cake.targetPositions[0], 0.25f);
    const std::string path = std::string(kView) + "/PlaceForDish2/Cake1";
    EXPECT_EQ(ClipsOn(path, since), (std::vector<std::string>{"TakeAnObject", "PutAnObject", "ReturnSound"}));
    ASSERT_GE(driver.runUntil([&] { return cake.isCanMoving; }, 3), 0);
    EXPECT_EQ(cake.transform().position(), home);
    EXPECT_EQ(ClipsOn(kView, since), (std::vector<std::string>{"SoundPutBottle"}));

    ReleaseAtDistance(cake, cake.targetPositions[0], 0.249f);
    EXPECT_FALSE(cake.isCanMoving);
    driver.seconds(2);
    EXPECT_EQ(view().CurrentMotherItemIndex, 2) << "served, eaten, and the next cake asked";
}

// How far (in x) each wanting member's point lies from where cake 5 is released, and who is
// served: the father asked first, the son second.
struct TwoWants {
    const char* name;
    float fathersPoint;
    float sonsPoint;
    int served;
};

class PicnicTwoWantsTest : public PicnicServingTest, public ::testing::WithParamInterface<TwoWants> {};

TEST_P(PicnicTwoWantsTest, ACakeWantedByTwoGoesToTheStrictlyNearerPlateAndOnATieToTheLaterAsker) {
    const TwoWants& w = GetParam();
    Serve({49, 49});
    picnic::TargetItemController& cake = cakeOf(kFather, 0);
    ASSERT_EQ(cake.CharactersName, (std::vector<std::string>{"Father", "Son"}));
    // A small stage: the two plate points moved next to where the cake is let go.
    const Vector2 grip = cake.transform().position().xy();
    driver.press(grip);
    driver.frames(1);
    driver.move(grip + Vector2{0.01f, 0});
    driver.frames(1);
    const Vector3 at = cake.transform().position();
    cake.targetPositions[0] = at + Vector3{w.fathersPoint, 0, 0};
    cake.targetPositions[1] = at + Vector3{w.sonsPoint, 0, 0};
    driver.release();
    driver.frames(1);
    ASSERT_FALSE(cake.isCanMoving) << "served";
    driver.seconds(3);
    EXPECT_EQ(view().CurrentFatherItemIndex, w.served == kFather ? 2 : 1);
    EXPECT_EQ(view().CurrentSonItemIndex, w.served == kSon ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(NearerOrTied, PicnicTwoWantsTest,
                         ::testing::Values(TwoWants{"TiedGoesToTheSon", 0.1f, 0.1f, kSon},
                                           TwoWants{"TheFatherStrictlyNearer", 0.1f, 0.11f, kFather},
                                           TwoWants{"TheSonNearer", 0.2f, -0.1f, kSon}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PicnicServingTest, ServingOneCopyOfACakeToAMemberTakesThatMemberOffTheOtherCopy) {
    Serve({49, 49});
    picnic::TargetItemController& fathers = cakeOf(kFather, 0);
    picnic::TargetItemController& sons = cakeOf(kSon, 0);
    DropServed(fathers, PlatePoint(kFather).xy());
    EXPECT_EQ(sons.CharactersName, (std::vector<std::string>{"Son"}));
    EXPECT_EQ(sons.targetPositions, (std::vector<Vector3>{PlatePoint(kSon)}));
    driver.seconds(3);

    // The son's copy no longer serves the father, who now wants his second cake anyway.
    const Vector3 home = sons.startPostion;
    DropServed(sons, PlatePoint(kFather).xy());
    ASSERT_GE(driver.runUntil([&] { return sons.isCanMoving; }, 3), 0);
    EXPECT_EQ(sons.transform().position(), home);
    DropServed(sons, PlatePoint(kSon).xy());
    EXPECT_FALSE(sons.isCanMoving);
    driver.seconds(3);
    EXPECT_EQ(view().CurrentSonItemIndex, 2);
}

// The wants of a cake are pairs: a point and a name go together or not at all.
TEST_F(PicnicServingTest, AWantIsRemovedOnlyWhereItsPointAndItsNameMatchTogether) {
    Serve();
    picnic::TargetItemController& cake = cakeOf(kMother, 1);
    const Vector3 a{0.1f, 0.2f, -3}, b{0.5f, 0.2f, -3};
    cake.targetPositions = {a, b};
    cake.CharactersName = {"Son", "Father"};
    cake.CheckPosition(b, "Son");
    EXPECT_EQ(cake.targetPositions, (std::vector<Vector3>{a, b}));
    EXPECT_EQ(cake.CharactersName, (std::vector<std::string>{"Son", "Father"}));
    cake.CheckPosition(b, "Father");
    EXPECT_EQ(cake.targetPositions, (std::vector<Vector3>{a}));
    EXPECT_EQ(cake.CharactersName, (std::vector<std::string>{"Son"}));
}

}  // namespace
}  // namespace camp
