/*
 * Follows a drink at the picnic from the request to the empty glass: the bottle is carried to the
 * glass, tilted, poured, turned back and sent home, and the drink is then drunk. AskFathersDrink
 * gives the common start, with the father's draw scripted, the table laid and his first cake
 * served, so that his bubble shows a drink. The tests then drop the bottle through the fixture or
 * drive the pointer themselves. They read the outcome from positions, sprites and the frames at
 * which sounds start, counting from a mark taken before the action so that earlier sounds stay
 * out.
 */
#include "PicnicFixture.h"
#include "engine/core/quaternion.h"

namespace camp {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kFather = PicnicController::kFather;

class PicnicDrinkTest : public testing::PicnicTest {
protected:
    // The table laid; the father's first draw asks for his drink, and he has eaten his first
    // cake, so that his bubble shows the first drink of the queue.
    void AskFathersDrink(const std::function<void()>& beforeTheAsk = {}) {
        OpenView();
        ScriptDrinks({0});
        LayTheTable();
        if (beforeTheAsk) {
            beforeTheAsk();
        }
        ServeWanted(kFather);
        ASSERT_EQ(icon(kFather).sprite().rfind("Water_", 0), 0u);
    }
    // Works only while the bubble shows a drink. Once the father has drunk, the icon is a cake
    // again, so the tests take the reference early and keep it.
    picnic::TargetItemController& fathersBottle() { return bottleOf(icon(kFather).sprite()); }
    engine::GameObject& fathersGlass() { return *view().Wineglass3; }
    // The fill and the stream are each found as the first child of the glass or bottle, so putting
    // another child before them would break these helpers.
    engine::GameObject& fill() { return fathersGlass().transform().child(0).gameObject(); }
    engine::GameObject& stream(picnic::TargetItemController& bottle) {
        return bottle.transform().child(0).gameObject();
    }
    std::string PathOf(const picnic::TargetItemController& item) { return item.gameObject().path(); }
};

TEST_F(PicnicDrinkTest, ABottleOnItsGlassIsCarriedThereTiltedPouredTurnedBackAndSentHomeAndTheDrinkIsDrunk) {
    AskFathersDrink();
    picnic::TargetItemController& bottle = fathersBottle();
    ASSERT_EQ(bottle.Sprite()->sprite(), "Water_1");
    const Vector3 home = bottle.startPostion;
    const Vector3 glassAt = fathersGlass().transform().position();
    const Vector3 target = GlassPoint(kFather);
    const std::size_t since = mark();
    // The drop is about 0.14 from the glass point, inside the limit of 0.4. It leaves about 0.21
    // to the pouring place, some 13 frames at a unit a second.
    DropServed(bottle, target.xy() + Vector2{0.1f, -0.1f});
    EXPECT_TRUE(bottle.isWatterPoured);
    EXPECT_EQ(bottle.Sprite()->sprite(), "Water_1_0") << "opened when picked up";

    // To 0.17 right of and 0.1 above the glass point, at a unit a second.
    const Vector2 pourAt = target.xy() + Vector2{0.17f, 0.1f};
    ASSERT_GE(driver.runUntil([&] { return bottle.transform().position().xy() == pourAt; }, 3), 0);
    const std::int64_t there = scene().frame();
    ASSERT_GE(driver.runUntil([&] { return FirstStart("SoundIsPouringSoda", since).has_value(); }, 3), 0);
    const auto pour = FirstStart("SoundIsPouringSoda", since);
    EXPECT_EQ(pour->object, PathOf(bottle));
    EXPECT_EQ(pour->frame - there, 50) << "fifty tilting steps, one a frame";
    const float tilt = bottle.transform().rotation().zDegrees();
    // Fifty steps to about 122 degrees make a little over 2.4 degrees a frame.
    EXPECT_NEAR(tilt, 122, 1.5f);
    EXPECT_EQ(bottle.transform().position().z, -7.5f) << "tilted, then a unit away from the camera";

    // The pour: the glass comes forward, the stream shows, the lemonade fills the glass.
    EXPECT_EQ(fathersGlass().transform().position().z, glassAt.z - 0.5f);
    ASSERT_TRUE(stream(bottle).activeSelf());
    // A smaller z is nearer the camera, so the stream, brought forward by 0.4, lies just behind
    // the glass, brought forward by 0.5.
    EXPECT_EQ(stream(bottle).transform().position(),
              (Vector3{bottle.transform().position().x, bottle.transform().position().y, glassAt.z - 0.4f}));
    ASSERT_TRUE(fill().activeSelf());
    EXPECT_EQ(fill().getComponent<engine::SpriteRenderer>()->color(),
              (Color{1, 0.92156863f, 0.01568628f, 1}));
    const Vector3 startFill = fill().transform().localScale();
    driver.frames(1);
    // The fill grows by scale, 0.01 a frame in height and 0.004 in width. The height decides the
    // end: the stream stops once it reaches 1, so a fill that starts at 0.5 takes about 50 frames.
    EXPECT_NEAR(fill().transform().localScale().x - startFill.x, 0.004f, 1e-6f);
    EXPECT_NEAR(fill().transform().localScale().y - startFill.y, 0.01f, 1e-6f);
    ASSERT_GE(driver.runUntil([&] { return !stream(bottle).activeSelf(); }, 3), 0);
    const std::int64_t poured = scene().frame();
    EXPECT_GE(fill().transform().localScale().y, 1);
    EXPECT_EQ(fathersGlass().transform().position(), glassAt);

    // Turned back about a degree short of upright, lowered, closed and home at 3 a second.
    ASSERT_GE(driver.runUntil([&] { return bottle.isCanMoving; }, 2), 0);
    // One frame fewer than the tilt took, which leaves the bottle slightly tilted: above 0 and at
    // most 2 degrees.
    EXPECT_EQ(scene().frame() - poured, 49);
    EXPECT_NEAR(bottle.transform().rotation().zDegrees(), 1, 1);
    EXPECT_GT(bottle.transform().rotation().zDegrees(), 0);
    const std::size_t home0 = mark();
    ASSERT_GE(driver.runUntil([&] { return FirstStart("SoundPutBottle", home0).has_value(); }, 3), 0);
    EXPECT_EQ(bottle.transform().position(), home);
    EXPECT_EQ(bottle.Sprite()->sprite(), "Water_1");
    EXPECT_EQ(FirstStart("SoundPutBottle", home0)->object, kView);

    // Two seconds after the pour the father drinks, the glass empties, and he asks again.
    ASSERT_GE(driver.runUntil([&] { return FirstStart("SoundDrinks", since).has_value(); }, 3), 0);
    const auto drinks = FirstStart("SoundDrinks", since);
    EXPECT_EQ(drinks->frame - poured, 120);
    EXPECT_TRUE(drinks->loop);
    EXPECT_EQ(drinks->object, PathOf(bottle));
    ASSERT_GE(driver.runUntil([&] { return !fill().activeSelf(); }, 3), 0);
    EXPECT_LE(fill().transform().localScale().y, 0);
    // The drinking sound loops on the bottle, so without an explicit stop it would play on after
    // the glass is empty.
    EXPECT_FALSE(StopFrames(PathOf(bottle), since).empty());
    // His first cake was eaten before the drink, so the next request is for the second one, at
    // index 1.
    EXPECT_EQ(icon(kFather).sprite(), view().Cakes[1].Sprite1);
}

// The drink asked for, the open pictures there are, what the bottle shows while it pours and
// the colour of the glass.
struct Fill {
    const char* name;
    const char* drink;
    std::vector<std::string> openSprites;
    const char* opened;
    Color colour;
};

class PicnicFillTest : public PicnicDrinkTest, public ::testing::WithParamInterface<Fill> {};

TEST_P(PicnicFillTest, TheGlassFillsWithTheColourOfTheOpenBottle) {
    const Fill& f = GetParam();
    AskFathersDrink([&] {
        // With a single drink in the queue the father can ask for no other. Both lists are
        // replaced before he asks, so the request and the bottle's open picture come from this
        // row.
        view().Watters = {f.drink};
        view().AllWatersSprites = f.openSprites;
    });
    picnic::TargetItemController& bottle = fathersBottle();
    EXPECT_EQ(bottle.Sprite()->sprite(), f.drink);
    EXPECT_EQ(bottle.openSprite, f.opened);
    DropServed(bottle, GlassPoint(kFather).xy());
    ASSERT_GE(driver.runUntil([&] { return fill().activeSelf(); }, 5), 0);
    EXPECT_EQ(bottle.Sprite()->sprite(), f.opened);
    EXPECT_EQ(fill().getComponent<engine::SpriteRenderer>()->color(), f.colour);
}

// The last row offers no open picture for Water_0, so the bottle keeps its closed one while
// pouring and the glass turns green as for Soda, not black as for Cola. The colour thus follows
// the picture the bottle shows, not the drink that was asked for.
INSTANTIATE_TEST_SUITE_P(
    ByTheOpenBottle, PicnicFillTest,
    ::testing::Values(
        Fill{"Cola", "Water_0", {"Water_0_0", "Water_1_0", "Water_2_0"}, "Water_0_0", {0, 0, 0, 1}},
        Fill{"Lemonade",
             "Water_1",
             {"Water_0_0", "Water_1_0", "Water_2_0"},
             "Water_1_0",
             {1, 0.92156863f, 0.01568628f, 1}},
        Fill{"Soda", "Water_2", {"Water_0_0", "Water_1_0", "Water_2_0"}, "Water_2_0", {0, 1, 0, 1}},
        Fill{"ColaWithoutAnOpenPicture", "Water_0", {"", "Water_1_0"}, "Water_0", {0, 1, 0, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PicnicDrinkTest, ABottleIsPouredOnlyStrictlyWithinFourTenthsOfItsGlassAndOnlyOnce) {
    AskFathersDrink();
    picnic::TargetItemController& bottle = fathersBottle();
    const std::size_t since = mark();
    // The limit itself is outside: 0.4 is a miss and 0.399 pours.
    ReleaseAtDistance(bottle, bottle.targetPosition, 0.4f);
    EXPECT_FALSE(bottle.isWatterPoured);
    EXPECT_EQ(bottle.Sprite()->sprite(), bottle.normalSprite) << "closed again at once";
    EXPECT_EQ(ClipsOn(PathOf(bottle), since),
              (std::vector<std::string>{"TakeAnObject", "PutAnObject", "ReturnSound"}));
    // The bottle cannot be picked up while it flies home after a miss, so the second try has to
    // wait for this.
    ASSERT_GE(driver.runUntil([&] { return bottle.isCanMoving; }, 3), 0);

    ReleaseAtDistance(bottle, bottle.targetPosition, 0.399f);
    EXPECT_TRUE(bottle.isWatterPoured);
    // After a pour isCanMoving comes back as soon as the bottle is turned upright, before it is
    // home, so the flight home has to be checked as well.
    ASSERT_GE(driver.runUntil([&] { return bottle.isCanMoving && !bottle.IsGoingHome(); }, 10), 0);

    // Poured: the same glass again is a miss.
    const std::size_t again = mark();
    DropServed(bottle, GlassPoint(kFather).xy());
    EXPECT_FALSE(bottle.isCanMoving);
    EXPECT_EQ(ClipsOn(PathOf(bottle), again).back(), "ReturnSound");
    EXPECT_EQ(StartFrames("SoundIsPouringSoda", again).size(), 0u);
}

// A template with fewer drinks than members: the member left without one goes on to its cakes.
TEST_F(PicnicDrinkTest, AMemberWhoFindsTheDrinksQueueEmptyGoesOnAsIfItHadDrunk) {
    OpenView();
    ScriptDrinks({0});
    LayTheTable();
    // Emptied before the first cake is served, so that the father finds nothing when his turn to
    // drink comes.
    view().Watters.clear();
    ServeWanted(kFather);
    EXPECT_TRUE(view().isFatherWater);
    EXPECT_EQ(icon(kFather).sprite(), view().Cakes[1].Sprite1);
    EXPECT_EQ(view().CurrentFatherItemIndex, 2);
    for (const auto& bottle : view().Waters) {
        // An asked-for bottle changes to Water; Cake is the type a bottle has until then.
        EXPECT_EQ(bottle->type, TypeWant::Cake) << "no bottle was asked for";
    }
    // Two more cakes after the one already eaten make the three that close the bubble.
    ServeWanted(kFather);
    ServeWanted(kFather);
    EXPECT_FALSE(bubble(kFather).activeSelf()) << "three cakes, and the bubble closes";
}

TEST_F(PicnicDrinkTest, ABottleNobodyAskedForIsCarriedLikeACakeNobodyWantsAndGoesHome) {
    OpenView();
    ScriptDrinks({});
    LayTheTable();
    picnic::TargetItemController& bottle = *view().Waters[0];
    ASSERT_EQ(bottle.type, TypeWant::Cake);
    const Vector3 home = bottle.startPostion;
    const Vector2 grip = home.xy();
    driver.press(grip);
    driver.frames(1);
    driver.move({0.5f, 0});
    driver.frames(1);
    // The bottle hangs 0.1 left of the pointer and 0.1 above it, so a pointer at (0.5, 0) gives
    // (0.4, 0.1).
    EXPECT_EQ(bottle.transform().position().xy(), (Vector2{0.4f, 0.1f})) << "held like a cake";
    EXPECT_EQ(bottle.transform().position().z, -8.5f);
    EXPECT_EQ(bottle.Sprite()->sprite(), "Water_0") << "and not opened";
    // Put right over the father's glass, where a bottle he had asked for would pour, so the miss
    // comes from the missing request and not from the distance.
    bottle.transform().setPosition(GlassPoint(kFather) + Vector3{0, 0, -5.5f});
    const std::size_t since = mark();
    driver.release();
    driver.frames(1);
    EXPECT_EQ(ClipsOn(PathOf(bottle), since), (std::vector<std::string>{"PutAnObject", "ReturnSound"}));
    Vector3 last = bottle.transform().position();
    driver.frames(1);
    // Home at 3 units a second is 0.05 a frame.
    EXPECT_NEAR(Vector2::distance(last.xy(), bottle.transform().position().xy()), 3.0f / 60, 1e-4f);
    ASSERT_GE(driver.runUntil([&] { return bottle.isCanMoving; }, 3), 0);
    EXPECT_EQ(bottle.transform().position(), home);
    // The sound of putting the bottle down plays on the view, not on the bottle, so the list of
    // the bottle's own clips above does not hold it.
    EXPECT_EQ(ClipsOn(kView, since), (std::vector<std::string>{"SoundPutBottle"}));
}

TEST_F(PicnicDrinkTest, ABottleHeldWhenItsDrinkIsAskedForOpensAtOnce) {
    OpenView();
    ScriptDrinks({0});
    LayTheTable();
    picnic::TargetItemController& cake = cakeOf(kFather, 0);
    DropServed(cake, PlatePoint(kFather).xy());
    // The bubble does not show the drink yet, so the bottle is found from the front of the queue
    // and not from the icon.
    picnic::TargetItemController& bottle = bottleOf(view().Watters.front());
    const Vector2 grip = bottle.transform().position().xy();
    driver.press(grip);
    driver.frames(1);
    int frames = 0;
    // Waits up to 300 frames, 5 seconds, for the request. The pointer swings between 0 and 0.002
    // from the grip, so the bottle gets a move each frame and yet stays almost in place; if the
    // time runs out, the assertion after the loop fails.
    while (icon(kFather).sprite().rfind("Water_", 0) != 0 && frames++ < 300) {
        driver.move(grip + Vector2{0.002f * static_cast<float>(frames % 2), 0});
        driver.frames(1);
    }
    ASSERT_EQ(bottle.type, TypeWant::Water);
    EXPECT_EQ(bottle.Sprite()->sprite(), bottle.openSprite);
    driver.move({0.5f, 0});
    driver.frames(1);
    // The height above the pointer is now 0.5, against 0.1 for a bottle held like a cake, so the
    // change of type takes effect without a new press.
    EXPECT_EQ(bottle.transform().position().xy(), (Vector2{0.4f, 0.5f})) << "from now on held as a bottle";
    driver.release();
    driver.frames(1);
}

}  // namespace
}  // namespace camp
