/*
 * Lays the picnic table through the pointer and checks each phase: a cloth, then the panel's
 * plates and glasses, then the dishes of cakes. Items are dragged from the panel and either glide
 * onto the table near their target or go back home. The view's isCanMovingItems marks when the
 * panel accepts drags, so the tests wait for it before they press. The panel's three slots are
 * reused from phase to phase, so what a slot holds depends on how far the laying has come.
 */
#include "PicnicFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class PicnicLayingTest : public testing::PicnicTest {
protected:
    void SetUp() override {
        OpenView();
        RunUntilPanelStill();
    }
    // Presses the item and drags it, the pointer ending at `finger`; the pointer stays held.
    void HoldAt(PicnicItemController& item, Vector2 finger) {
        // Read once before the press, since the item moves with the pointer and would shift the
        // path.
        const Vector2 grip = item.transform().position().xy();
        driver.press(grip);
        driver.frames(1);
        for (int i = 1; i <= 10; ++i) {
            driver.move(grip + (finger - grip) * (static_cast<float>(i) / 10));
            driver.frames(1);
        }
    }
    void Release() {
        driver.release();
        driver.frames(1);
    }
    const engine::SpriteRenderer& sprite(const engine::GameObject& o) {
        return *o.getComponent<engine::SpriteRenderer>();
    }
};

TEST_F(PicnicLayingTest, ADraggedItemHangsLeftOfAndAboveTheFingerAGlassOrBottleNearerThanTheRest) {
    // Taken while the slot is at rest, because a held item changes its depth.
    const float clothZ = slot(0).transform().position().z - 1.1f;
    // The item hangs at the finger plus (-0.25, 0.22), here (-0.75, 0.02). That is far from the
    // cloth's target, so the release is a miss and the phase goes on.
    HoldAt(slot(0), {-0.5f, -0.2f});
    EXPECT_EQ(slot(0).transform().position(), (Vector3{-0.75f, 0.02f, clothZ}));
    EXPECT_EQ(picture(0).transform().localScale(), (Vector3{1, 1, 1})) << "pressed at full size";
    Release();
    driver.seconds(1);

    LayCloth(1);
    HoldAt(slot(0), {0.3f, 0.4f});
    EXPECT_EQ(slot(0).transform().position(), (Vector3{0.05f, 0.62f, clothZ}))
        << "a plate as deep as a cloth";
    Release();
    // The missed plate cannot be moved again until it is home, and it is the next one to be
    // placed.
    driver.seconds(1);
    PlaceSlot(0);
    driver.seconds(1);
    PlaceSlot(1);
    driver.seconds(1);
    PlaceSlot(2);
    RunUntilNextPhase();
    ASSERT_EQ(slot(1).Type, PlateType::Wineglass);
    HoldAt(slot(1), {0.3f, 0.4f});
    // Same offset from the finger as the plate, but 1.9 in front of the resting slot instead of
    // 1.1.
    EXPECT_EQ(slot(1).transform().position(), (Vector3{0.05f, 0.62f, clothZ - 0.8f}));
}

TEST_F(PicnicLayingTest, AMissedItemGoesBackAtSevenUnitsASecondShrinkingAStepAFrameUnsnapped) {
    LayCloth();
    PicnicItemController& plate = slot(1);
    const Vector3 home = plate.transform().position();
    const std::size_t since = mark();
    DropSlot(1, {-1.2f, -0.6f});
    EXPECT_EQ(ClipsOn(kView, since), (std::vector<std::string>{"TakeAnObject", "ReturnSound"}));
    // Stays false for the whole way home, so a new press cannot take the plate until it arrives.
    EXPECT_FALSE(plate.isCanMoving);

    // Each frame: at most 7/60 closer in x and y, and the picture 0.015 smaller, until each is done.
    Vector3 last = plate.transform().position();
    float scale = picture(1).transform().localScale().x;
    EXPECT_NEAR(scale, 1 - 0.015f, 1e-5f) << "the first step in the release's frame";
    // Starts at one because the release's frame has already shrunk the picture once.
    int steps = 1;
    for (int frame = 0; frame < 60; ++frame) {
        driver.frames(1);
        // An upper bound, as the last step covers only what is left. Depth is left out because it
        // is restored separately at the end.
        EXPECT_LE(Vector2::distance(last.xy(), plate.transform().position().xy()), 7.0f / 60 + 1e-4f);
        last = plate.transform().position();
        const float now = picture(1).transform().localScale().x;
        if (now != scale) {
            EXPECT_NEAR(scale - now, 0.015f, 1e-5f);
            ++steps;
        }
        scale = now;
    }
    EXPECT_EQ(plate.transform().position(), home) << "the last frame puts it back at its panel depth too";
    EXPECT_TRUE(plate.isCanMoving);
    // Ten steps from 1 fall a hair short of 0.85, so an eleventh follows.
    EXPECT_EQ(steps, 11);
    EXPECT_LT(scale, 0.85f);
    // Only the shrinking axes leave full size; z keeps the 1 it got from the press.
    EXPECT_EQ(picture(1).transform().localScale().z, 1);
}

// Which item, released how far (in x) from its target, and whether it is taken.
struct Reach {
    const char* what;
    float distance;
    bool isTaken;
};

// Has no SetUp, because each case needs the table laid to a different point before its item is on
// the panel.
class PicnicDropReachTest : public testing::PicnicTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(PicnicDropReachTest, AnItemIsTakenOnlyStrictlyInsideItsReach) {
    const Reach& r = GetParam();
    OpenView();
    const std::string what = r.what;
    if (what != "cloth") {
        LayCloth();
    }
    // Three rounds of slots lie between the cloth and the dishes, so a dish case has to play
    // through them all.
    if (what == "dish") {
        LaySlots();
        LaySlots();
        LaySlots();
    } else {
        RunUntilPanelStill();
    }
    PicnicItemController& item = what == "dish" ? *dishes()[1] : slot(1);
    const std::size_t since = mark();
    // Moves the item's target as well as the item, so that the gap equals the distance to the last
    // bit. A cloth at 0.15 or a dish at 0.2 can then show that the limit itself already misses.
    ReleaseAtDistance(item, item.targetPosition, r.distance);
    // Read only now, since the call above has changed it.
    const Vector3 target = item.targetPosition;
    const auto clips = ClipsOn(kView, since);
    const bool returned = std::find(clips.begin(), clips.end(), "ReturnSound") != clips.end();
    EXPECT_EQ(returned, !r.isTaken);
    // Taken: it glides onto the table and is heard landing there.
    if (r.isTaken) {
        const std::string landed =
            what == "cloth" ? "TableclothWasSetUp" : (what == "plate" ? "SoundPutPlate" : "TakeAnObject");
        // A dish lands with the same clip that a press starts, so the search has to begin after
        // the release.
        const std::size_t released = mark();
        EXPECT_GE(driver.runUntil([&] { return FirstStart(landed, released).has_value(); }, 3), 0);
        // A dish stays where it landed for a while, but a slot goes straight back to its start,
        // ready for the next phase.
        EXPECT_EQ(item.transform().position().xy(), what == "dish" ? target.xy() : item.StartPostion.xy());
    }
    if (what == "cloth") {
        EXPECT_EQ(view().isCanMovingItems, !r.isTaken) << "a cloth taken freezes the other two at once";
    }
}

// The suffix is built from the item and the outcome, and test names must be unique, so a second
// case with the same pair would clash.
INSTANTIATE_TEST_SUITE_P(JustInsideAndExactlyAt, PicnicDropReachTest,
                         ::testing::Values(Reach{"cloth", 0.149f, true}, Reach{"cloth", 0.15f, false},
                                           Reach{"plate", 0.149f, true}, Reach{"plate", 0.199f, false},
                                           Reach{"dish", 0.199f, true}, Reach{"dish", 0.2f, false}),
                         [](const auto& test) {
                             return std::string(test.param.what) + (test.param.isTaken ? "Taken" : "Missed");
                         });

TEST_F(PicnicLayingTest, AnyOneClothEndsItsPhaseTheTableWearsItAndThePlatesCome) {
    const std::size_t since = mark();
    DropSlot(1, {0, -0.3f});
    EXPECT_FALSE(view().isCanMovingItems);
    // The picture flies at 16 units a second to the cloth's place.
    const Vector3 before = picture(1).transform().position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, picture(1).transform().position()), 16.0f / 60, 1e-4f);
    ASSERT_GE(driver.runUntil([&] { return !slot(1).gameObject().activeSelf(); }, 2), 0);
    EXPECT_EQ(view().PlaceForTableСloth->sprite(), "NTable_Tablecloth_1");
    EXPECT_EQ(view().currentEventName, "SetInPlacePlate");
    const auto set = FirstStart("TableclothWasSetUp", since);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->object, kView);

    // The two others stay where they are.
    const Vector3 other = slot(0).transform().position();
    // Dropped right on the target, so only the frozen panel can keep this cloth from being taken.
    DropSlot(0, {0, -0.3f});
    EXPECT_EQ(slot(0).transform().position(), other);

    ASSERT_GE(driver.runUntil([&] { return FirstStart("BackpackPanelForItems", since).has_value(); }, 2), 0);
    // 30 frames are the half second between the cloth being set and the panel's sound.
    EXPECT_EQ(FirstStart("BackpackPanelForItems", since)->frame - set->frame, 30);
    RunUntilPanelStill();
    const engine::Ref<engine::GameObject> plates[] = {view().Plate1, view().Plate2, view().Plate3};
    // The first and third plates look alike, so it is the target position that tells them apart.
    const char* sprites[] = {"Dishes_0", "Dishes_1", "Dishes_0"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(slot(k).gameObject().activeSelf());
        EXPECT_EQ(slot(k).Type, PlateType::Plate);
        EXPECT_EQ(sprite(picture(k)).sprite(), sprites[k]);
        EXPECT_EQ(picture(k).transform().localScale(), (Vector3{0.85f, 0.85f, 0.85f}));
        EXPECT_EQ(slot(k).targetPosition, plates[k]->transform().position());
    }
}

TEST_F(PicnicLayingTest, PlatesGoOnInAnyOrderEachToItsOwnPlaceAndTheThirdEndsThePhase) {
    LayCloth();
    const std::size_t since = mark();
    // Out of slot order on purpose: an item shown by order of arrival would light up the wrong
    // plate.
    PlaceSlot(2);
    driver.seconds(1);
    PlaceSlot(0);
    driver.seconds(1);
    // Both carry "Dishes_0"; each shows the plate at its own target.
    EXPECT_TRUE(view().Plate3->activeSelf());
    EXPECT_TRUE(view().Plate1->activeSelf());
    EXPECT_FALSE(view().Plate2->activeSelf());
    EXPECT_TRUE(view().isCanMovingItems) << "two plates do not end the phase";
    EXPECT_FALSE(FirstStart("BackpackPanelForItems", since));
    EXPECT_FALSE(slot(0).gameObject().activeSelf());
    EXPECT_EQ(slot(0).transform().localPosition(), (Vector3{0, 0.5f, -0.1f})) << "reset into the panel";

    PlaceSlot(1);
    driver.seconds(1);
    EXPECT_TRUE(view().Plate2->activeSelf());
    EXPECT_EQ(view().currentEventName, "SetInPlaceWineglass");
    // One sound for each plate; a landing handled twice would make it four.
    EXPECT_EQ(StartFrames("SoundPutPlate", since).size(), 3u);
    RunUntilPanelStill();
    EXPECT_EQ(slot(0).Type, PlateType::Wineglass);
    // The resting size belongs to the item: a glass lies on the panel at 1.5, a plate at 0.85.
    EXPECT_EQ(picture(2).transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
}

TEST_F(PicnicLayingTest, TheDishesAreMadeOnThePanelWithTheMembersCakesAndTheTableShowsTheSameCakes) {
    LayCloth();
    LaySlots();
    LaySlots();
    LaySlots();
    ASSERT_EQ(view().currentEventName, "SetInPlaceCake");
    const auto made = dishes();
    ASSERT_EQ(made.size(), 3u);
    const Vector3 panel = view().PanelForItems->transform().position();
    const float w = view().PanelForItems->getComponent<engine::SpriteRenderer>()->bounds().size.x;
    const float heights[] = {0.6f, 0.1f, -0.4f};
    // Indices into the view's Cakes, a row for each slot. That list is shuffled at set-up, so the
    // expected pictures are looked up through it. Cake 4 is the mother's alone; each of the others
    // used here is on two lists.
    const std::size_t cakes[3][3] = {{5, 1, 2}, {3, 4, 1}, {5, 3, 2}};
    const engine::Ref<engine::GameObject> table[] = {view().PlaceForDish1, view().PlaceForDish2,
                                                     view().PlaceForDish3};
    const picnic::TargetItemsForCharacters* lists[] = {&view().ItemsForFather, &view().ItemsForMother,
                                                       &view().ItemsForSon};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        PicnicItemController& dish = *made[static_cast<std::size_t>(k)];
        EXPECT_FALSE(slot(k).gameObject().activeSelf());
        EXPECT_TRUE(dish.isDish);
        EXPECT_EQ(dish.Type, PlateType::Cake);
        EXPECT_EQ(dish.transform().position(),
                  (Vector3{panel.x + w / 3.1f - 0.2f, heights[k], panel.z - 2.5f}));
        EXPECT_EQ(dish.transform().localScale(), (Vector3{0.7f, 0.7f, 0.7f}));
        ASSERT_EQ(lists[k]->Cakes.size(), 3u);
        for (int c = 0; c < 3; ++c) {
            const std::string& cake = view().Cakes[cakes[k][c]].Sprite1;
            // The cakes start at child 1 in the panel's dish but at child 0 in its copy on the
            // table.
            EXPECT_EQ(sprite(dish.transform().child(c + 1).gameObject()).sprite(), cake);
            EXPECT_EQ(sprite(table[k]->transform().child(c).gameObject()).sprite(), cake);
            EXPECT_EQ(lists[k]->Cakes[static_cast<std::size_t>(c)].Sprite1, cake);
        }
    }

    // A dish on the table: its copy shows at once, the dish itself goes half a second later.
    PicnicItemController& dish = *made[1];
    const std::size_t since = mark();
    DropItem(dish, dish.targetPosition.xy());
    ASSERT_GE(driver.runUntil([&] { return view().PlaceForDish2->activeSelf(); }, 3), 0);
    const std::int64_t shown = scene().frame();
    EXPECT_EQ(dish.transform().position(), dish.targetPosition);
    EXPECT_TRUE(dish.gameObject().activeSelf());
    // The press starts this clip as well, so the search steps over the first sound after the mark
    // to find the landing.
    EXPECT_TRUE(FirstStart("TakeAnObject", since + 1));
    ASSERT_GE(driver.runUntil([&] { return !dish.gameObject().activeSelf(); }, 2), 0);
    EXPECT_EQ(scene().frame() - shown, 30);
    EXPECT_FALSE(view().PlaceForDish1->activeSelf());
}

TEST_F(PicnicLayingTest, DishesLaidInQuickSuccessionAskTheFamilyOnlyOnce) {
    LayCloth();
    LaySlots();
    LaySlots();
    LaySlots();
    const auto made = dishes();
    DropItem(*made[0], made[0]->targetPosition.xy());
    driver.seconds(1);
    // The last two land a few frames apart.
    DropItem(*made[1], made[1]->targetPosition.xy(), 3);
    DropItem(*made[2], made[2]->targetPosition.xy(), 3);
    // Marked after the last drop, so the panel sounds of earlier phases stay out of the count.
    const std::size_t since = mark();
    ASSERT_GE(driver.runUntil([&] { return engine::isActive(view().Speek); }, 5), 0);
    // Time for a second ask to show itself, had each of the late landings started one.
    driver.seconds(1);

    EXPECT_EQ(StartFrames("BackpackPanelForItems", since).size(), 1u);
    // The index moves on with each ask, so a family asked twice would leave it at 2.
    EXPECT_EQ(view().CurrentFatherItemIndex, 1);
    // Cake 5 is the father's and the son's first: each copy offers itself to both, once.
    for (const char* copy : {"PlaceForDish1/Cake1", "PlaceForDish3/Cake1"}) {
        SCOPED_TRACE(copy);
        // The exact list also rules out repeats: offering the cakes twice would add the names
        // again.
        EXPECT_EQ(served(copy).CharactersName, (std::vector<std::string>{"Father", "Son"}));
    }
    EXPECT_EQ(served("PlaceForDish2/Cake1").CharactersName, (std::vector<std::string>{"Mother"}));
}

}  // namespace
}  // namespace camp
