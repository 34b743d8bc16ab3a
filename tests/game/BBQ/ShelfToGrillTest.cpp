/*
 * Drives the barbecue view with simulated presses, moves and releases, and checks what becomes of
 * a shelf product dropped on or off the grill. A drop that is accepted leaves the shelf item at
 * home and makes a separate copy, which the places it covers then refer to; a refused one sends
 * the item back. Most tests start from the visible hint, since the shelf items are pressed only
 * after it. Frying begins at the third product on the grill, and from then on the hint stays away.
 * Sound checks read only the clips played after a saved count, so that count has to be taken just
 * before the action under test.
 */
#include "BBQTest.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using BBQShelfToGrillTest = testing::BBQTest;

// Places 1 to 5 lie along the grate at y -0.3.
constexpr float kPlaceY = -0.3f;

TEST_F(BBQShelfToGrillTest, AShelfProductReleasedOffTheGrillGlidesHomeAndTheHintComesBack) {
    OpenViewAndWaitForTheHint();
    // Home is read before the press, because from then on the item follows the finger.
    const Vector3 home = position(ShelfItem(3));
    std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.press(std::string(kView) + "/" + ShelfItem(3)));
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TakeAnObject"});
    EXPECT_FALSE(inView("FingerHint").activeSelf());
    EXPECT_EQ(inView(ShelfItem(3)).transform().localScale(), (Vector3{1.3f, 1.3f, 1.3f}));
    EXPECT_TRUE(view().IsDishMoved);

    // Held a little left of and above the finger, in front of everything.
    driver.move({0.1f, -0.75f});
    driver.frames(1);
    // The finger is at (0.1, -0.75), so the offset is -0.3 across and 0.1 up, and -8 is the depth
    // of a held item.
    EXPECT_EQ(position(ShelfItem(3)), (Vector3{-0.2f, -0.65f, -8}));

    // Counting again from here keeps the earlier "TakeAnObject" out of the release's list.
    since = driver.sounds().size();
    driver.release();
    driver.frames(1);
    // The hint's sound replaces the release's own.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"ReturnSound", "SoundPrompts"}));
    EXPECT_TRUE(inView("FingerHint").activeSelf());
    EXPECT_FALSE(view().IsDishMoved);
    EXPECT_EQ(view().CountItemOnDish, 0);

    // Three units a second toward home at the held depth, then home exactly, at full size.
    const Vector3 before = position(ShelfItem(3));
    driver.frames(1);
    // One frame is a sixtieth of a second, so three units a second make 0.05 a frame.
    EXPECT_NEAR((position(ShelfItem(3)) - before).magnitude(), 3.0f / 60, 1e-5f);
    EXPECT_EQ(position(ShelfItem(3)).z, -8);
    ASSERT_GE(driver.runUntil([&] { return position(ShelfItem(3)) == home; }, 3), 0);
    EXPECT_EQ(inView(ShelfItem(3)).transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(inView(ShelfItem(3)).getComponent<bbq::ItemController>()->isCanMoving);
}

TEST_F(BBQShelfToGrillTest, ADropOverTwoFreePlacesLeavesACopyCentredBetweenThem) {
    OpenViewAndWaitForTheHint();
    const Vector3 home = position(ShelfItem(3));
    const Vector3 p2 = PlaceAt(2);
    const Vector3 p3 = PlaceAt(3);
    const std::size_t since = driver.sounds().size();
    // Halfway between the two places the product touches both, and the drop is 0.05 above their
    // line, so the centring has to correct the height as well.
    DropShelfItem(3, {(p2.x + p3.x) / 2, kPlaceY + 0.05f});

    ASSERT_EQ(Products().size(), 1u);
    bbq::ItemOnGrill& product = *Products()[0];
    EXPECT_EQ(view().CountItemOnDish, 1);
    // One product may hold several places: both refer to the same copy, yet it counts once in
    // CountItemOnDish.
    EXPECT_EQ(place(2).Dish.get(), &product);
    EXPECT_EQ(place(3).Dish.get(), &product);
    EXPECT_EQ(place(1).Dish, nullptr);
    // The touch marks are cleared by the drop, so they cannot count towards the next one.
    EXPECT_FALSE(place(2).isTriggered);
    EXPECT_FALSE(place(3).isTriggered);
    EXPECT_EQ(product.Sprite(), PictureOf(3));
    // The shelf keeps its product; the release's "PutAnObject" gives way to the hint.
    EXPECT_EQ(position(ShelfItem(3)), home);
    EXPECT_EQ(inView(ShelfItem(3)).transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject", "SoundPrompts"}));

    // Under the last place that took it, one unit in front of the places; then centred at one
    // unit a second.
    EXPECT_EQ(product.transform().parent(), &inView("Grill/Place3").transform());
    EXPECT_FLOAT_EQ(product.transform().position().z, p3.z - 1);
    const Vector2 middle{(p2.x + p3.x) / 2, (p2.y + p3.y) / 2};
    ASSERT_GE(driver.runUntil([&] { return product.transform().position().xy() == middle; }, 2), 0);
    // Centring moves x and y only; the depth set when the copy was made stays.
    EXPECT_FLOAT_EQ(product.transform().position().z, p3.z - 1);
}

TEST_F(BBQShelfToGrillTest, TheCopysSizeGoesByItsPicture) {
    OpenViewAndWaitForTheHint();
    // Every other place is used, so places 2 and 4 lie between the products.
    for (int item : {1, 3, 5}) {
        PutOnPlace(item, item);  // places 1, 3 and 5
    }
    ASSERT_EQ(Products().size(), 3u);
    for (bbq::ItemOnGrill* product : Products()) {
        const std::string picture = product->Sprite();
        // The expected scale is chosen by the picture the copy shows, not by the shelf number it
        // came from.
        const bool drawnLarge = picture == "Piece Wing" || picture == "Piece of Steak";
        const float k = drawnLarge ? 0.87f : 1.3f;
        EXPECT_EQ(product->transform().localScale(), (Vector3{k, k, k})) << picture;
        // The children inherit the product's scale, so theirs makes up for it: 0.87 * 1.0 = 0.87
        // and 1.3 * 0.7 = 0.91, which keeps the bar and the icon at nearly the same size on both
        // kinds.
        const float signs = drawnLarge ? 1.0f : 0.7f;
        EXPECT_EQ(product->transform().child(0).localScale(), (Vector3{signs, signs, signs})) << picture;
        EXPECT_EQ(product->transform().child(1).localScale(), (Vector3{signs, signs, signs})) << picture;
        // Its collider fits the picture it shows.
        EXPECT_EQ(product->BoxCollider->size(),
                  product->gameObject().getComponent<engine::SpriteRenderer>()->localSize())
            << picture;
    }
}

TEST_F(BBQShelfToGrillTest, AProductPartlyOverAHeldPlaceTakesOnlyTheFreeOne) {
    OpenViewAndWaitForTheHint();
    PutOnPlace(5, 2);
    const Vector3 p2 = PlaceAt(2);
    const Vector3 p3 = PlaceAt(3);
    // The same halfway drop would take both places if they were free; here place 2 keeps its first
    // product.
    DropShelfItem(6, {(p2.x + p3.x) / 2, kPlaceY});
    ASSERT_EQ(Products().size(), 2u);
    EXPECT_EQ(place(2).Dish.get(), Products()[0]);
    EXPECT_EQ(place(3).Dish.get(), Products()[1]);
    // The centre is worked out from the places taken, so it is place 3 itself and not the middle
    // between 2 and 3.
    ASSERT_GE(driver.runUntil([&] { return Products()[1]->transform().position().xy() == p3.xy(); }, 2), 0);
}

TEST_F(BBQShelfToGrillTest, TheThirdProductStartsAllThreeTimersAndAFourthGoesHome) {
    OpenViewAndWaitForTheHint();
    PutOnPlace(1, 1);
    PutOnPlace(3, 3);
    // With two products nothing fries yet: the bar is hidden and its fill has not been taken, so
    // SomeProgressBar must not be dereferenced here.
    for (bbq::ItemOnGrill* product : Products()) {
        EXPECT_FALSE(product->ProgressBar->activeSelf());
        EXPECT_EQ(product->SomeProgressBar, nullptr);
    }
    // Taken before the third drop, so the ticking of all three products falls after it.
    const std::size_t since = driver.sounds().size();
    const Vector2 drop{PlaceAt(5).x + 0.06f, kPlaceY + 0.05f};
    DropShelfItem(5, drop);
    EXPECT_TRUE(view().IsStartFrying);
    EXPECT_TRUE(view().isPlay);
    EXPECT_TRUE(view().isStartGame);
    ASSERT_EQ(Products().size(), 3u);
    for (bbq::ItemOnGrill* product : Products()) {
        ASSERT_TRUE(product->SomeProgressBar);
        EXPECT_TRUE(product->ProgressBar->activeSelf());
        EXPECT_TRUE(product->Icon->activeSelf());
        // The first step is taken in the frame that starts the frying, so the bar already reads
        // 1.741 and not the full 1.75.
        EXPECT_FLOAT_EQ(product->SomeProgressBar->transform().localScale().x, 1.75f - 0.009f);
        EXPECT_EQ(ClipsOn(product->gameObject().path(), since),
                  std::vector<std::string>{"SoundTickingTheStopwatch"});
        EXPECT_TRUE(product->AudioSource->loop());
    }
    // Frying has started: the third release keeps its own sound, and no hint comes.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject"}));
    EXPECT_FALSE(inView("FingerHint").activeSelf());

    // None of the three was dropped on place 2, and the fourth is still refused: the count stays
    // at 3 and the item's return is heard instead of "PutAnObject".
    const std::size_t fourth = driver.sounds().size();
    PutOnPlace(2, 2);
    EXPECT_EQ(Products().size(), 3u);
    EXPECT_EQ(view().CountItemOnDish, 3);
    EXPECT_EQ(ViewClips(fourth), (std::vector<std::string>{"TakeAnObject", "ReturnSound"}));
    EXPECT_FALSE(inView("FingerHint").activeSelf());
}

TEST_F(BBQShelfToGrillTest, ABinnedProductBeforeFryingMakesFryingWaitForThreeAgain) {
    OpenViewAndWaitForTheHint();
    PutOnPlace(1, 1);
    PutOnPlace(3, 3);
    // This reference is good only until the bin has done with the product, so it is not used after
    // the drag.
    bbq::ItemOnGrill& first = *Products()[0];
    DragProduct(first, position("Basket").xy() + Vector2{0, 0.2f});
    // The count falls as soon as the product is dropped in the bin. The next drop therefore makes
    // two, not three, and frying starts only with the one on place 4.
    EXPECT_EQ(view().CountItemOnDish, 1);
    PutOnPlace(5, 5);
    EXPECT_FALSE(view().IsStartFrying);
    EXPECT_TRUE(inView("FingerHint").activeSelf());
    PutOnPlace(4, 4);
    EXPECT_TRUE(view().IsStartFrying);

    // Later products fry from their first frame.
    ASSERT_GE(driver.runUntil([&] { return place(1).Dish == nullptr; }, 5), 0);
    DragProduct(*Products()[1], position("Basket").xy() + Vector2{0, 0.2f});
    ASSERT_EQ(view().CountItemOnDish, 2);
    PutOnPlace(2, 1);
    bbq::ItemOnGrill& late = *Products().back();
    // Frying is already on, but a new product takes its bar in the frame after the drop, so the
    // pointer is null until one more frame has run.
    EXPECT_EQ(late.SomeProgressBar, nullptr);
    driver.frames(1);
    ASSERT_TRUE(late.SomeProgressBar);
    EXPECT_TRUE(late.ProgressBar->activeSelf());
}

// A long product (sausage, skewer) dropped beyond an end of the grill is centred while it waits
// half a second, then slides at 2 a second onto the end place, a quarter of its width inward,
// at the height where it was dropped. Anything else, or a long one dropped exactly at an end,
// is only centred over its places.
struct DropCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    int shelfItem;  // 1 and 2 are long, 5 is short
    int place;
    // Where the product's centre is when it is let go, compared with the grill's ends at -1.1 and
    // 0.315.
    float x;
    bool slides;
};

class BBQDropAtTheEndsTest : public testing::BBQTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BBQDropAtTheEndsTest, LongProductsHangingOverAnEndSlideOntoIt) {
    const DropCase c = GetParam();
    OpenViewAndWaitForTheHint();
    engine::GameObject& dish = inView(ShelfItem(c.shelfItem));
    const float dropY = kPlaceY + 0.04f;
    // The finger is left out here: the item is put at the exact x, the place is marked as touched
    // and the view's drop method is called directly. That lets a case sit precisely on an end,
    // where a small difference would change the outcome.
    dish.transform().setPosition({c.x, dropY, -8});
    place(c.place).isTriggered = true;
    view().ItemSetDish({place(c.place)}, dish);
    ASSERT_EQ(Products().size(), 1u);
    engine::Transform& product = Products()[0]->transform();

    const Vector3 p = PlaceAt(c.place);
    // Measured on the copy, after its own scale has been applied, and not on the shelf item.
    const float w = product.gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
    // Inward is to the left from place 5 and to the right from place 1. With a width of 0.4, a
    // product on place 5 at x 0.229 would stop at 0.129.
    const float inward = c.place == 5 ? -0.25f * w : 0.25f * w;
    // The two ends of the movement differ in height and depth too: a slide keeps the drop's height
    // and stops 0.2 in front of the place, while centring takes the place's height and stays one
    // unit in front.
    const Vector3 slideEnd{p.x + inward, dropY, p.z - 0.2f};
    const Vector3 centred{p.x, p.y, p.z - 1};

    // Centred first, at one unit a second, for as long as the half second lasts.
    const Vector3 made = product.position();
    driver.frames(1);
    EXPECT_NEAR((product.position().xy() - made.xy()).magnitude(), 1.0f / 60, 1e-4f) << c.name;
    // The limit is under the half second, so the centre must be reached before any slide can
    // begin. The farthest case starts at -1.12, about 0.35 from place 1 at -0.7764, and needs
    // about 0.35 s.
    ASSERT_GE(driver.runUntil([&] { return product.position().xy() == centred.xy(); }, 0.45), 0) << c.name;
    // Thirty frames are another half second, which carries the test past the wait whatever time
    // the centring took.
    driver.frames(30);
    if (c.slides) {
        EXPECT_NE(product.position().xy(), centred.xy()) << c.name;
        const Vector3 at = product.position();
        driver.frames(1);
        // The whole vector is measured, since the slide changes the depth along with x and y.
        EXPECT_NEAR((product.position() - at).magnitude(), 2.0f / 60, 1e-4f) << c.name;
        ASSERT_GE(driver.runUntil([&] { return product.position() == slideEnd; }, 3), 0) << c.name;
    } else {
        // Still centred after the wait, depth included, which shows that no slide was started.
        ASSERT_GE(driver.runUntil([&] { return product.position() == centred; }, 3), 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, BBQDropAtTheEndsTest,
                         ::testing::Values(DropCase{"LongBeyondTheRightEnd", 1, 5, 0.4f, true},
                                           DropCase{"LongAtTheRightEnd", 1, 5, 0.315f, false},
                                           DropCase{"OtherLongBeyondTheLeftEnd", 2, 1, -1.12f, true},
                                           DropCase{"LongAtTheLeftEnd", 2, 1, -1.1f, false},
                                           DropCase{"ShortBeyondTheRightEnd", 5, 5, 0.4f, false}),
                         [](const ::testing::TestParamInfo<DropCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(BBQShelfToGrillTest, ALongProductDraggedPastTheRightEndSlidesBackOntoTheGrill) {
    OpenViewAndWaitForTheHint();
    // The pictures on the shelf can differ between runs, so item 1 is used if it shows a long
    // product and item 2 otherwise.
    const int item = PictureOf(1) == "Sausage piece" || PictureOf(1) == "Piece of Shashlik" ? 1 : 2;
    DropShelfItem(item, {0.42f, kPlaceY});
    ASSERT_EQ(Products().size(), 1u);
    EXPECT_EQ(place(5).Dish.get(), Products()[0]);
    engine::Transform& product = Products()[0]->transform();
    const float w = product.gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
    // The drop was made at the places' own height, and a slide keeps that height.
    const Vector2 end{PlaceAt(5).x - 0.25f * w, kPlaceY};
    ASSERT_GE(driver.runUntil([&] { return product.position().xy() == end; }, 3), 0);
    // Its right end no longer hangs over the grill's.
    EXPECT_LT(product.position().x + w / 2, 0.315f + 0.05f);
}

}  // namespace
}  // namespace camp
