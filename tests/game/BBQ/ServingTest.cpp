#include "BBQTest.h"

namespace camp {
namespace {

using engine::Ref;
using engine::Vector3;
using BBQServingTest = testing::BBQTest;

TEST_F(BBQServingTest, AServedProductGoesOntoThePlateAndIsEatenInTwoBites) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[0];
    const std::string picture = p.Sprite();
    plate(2).SetTartgetItem("Piece Fish", picture, "Piece Wing");
    Finish(p);
    const Ref<engine::GameObject> served = p.gameObject();
    const int count = view().CountItemOnDish;

    const std::size_t since = driver.sounds().size();
    Serve(p, 2);
    // Taken: in front of the plate, under it, no more a product on the grill; its signs and
    // its picture in the order hidden.
    ASSERT_TRUE(served);
    EXPECT_EQ(served->transform().parent(), &plate(2).transform());
    const std::string inPlate = "Seat2/Plate/" + served->name();
    EXPECT_EQ(served->getComponent<bbq::ItemOnGrill>(), nullptr);
    EXPECT_FALSE(served->transform().child(0).gameObject().activeSelf());
    EXPECT_FALSE(served->transform().child(1).gameObject().activeSelf());
    EXPECT_FALSE(plate(2).TargetItemSprite2->gameObject().activeSelf());
    EXPECT_TRUE(plate(2).TargetItemSprite1->gameObject().activeSelf());
    EXPECT_TRUE(inView("Seat2/Bubble").activeSelf());
    EXPECT_FLOAT_EQ(plate(2).DishPositionZ, -6.3f);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject"}));

    // Onto the plate at 3 units a second, three units farther than it came (from -6 to -3).
    const Vector3 on{plate(2).transform().position().x, plate(2).transform().position().y, -3};
    EXPECT_GT(served->transform().position().z, -6);
    EXPECT_NEAR((served->transform().position() - on).magnitude(), 3 - 3.0f / 60, 0.3f);
    // Three units of depth alone take a second; the first step came with the release.
    ASSERT_GE(driver.runUntil([&] { return served->transform().position() == on; }, 3), 59);
    EXPECT_EQ(ViewClips(since).back(), "SoundPutInPlate");

    // Bites at +1 s and +1.5 s, gone at +2 s, and counted.
    EXPECT_EQ(FramesUntilShown(inPlate + "/Mask1", 2), 60);
    EXPECT_EQ(FramesUntilShown(inPlate + "/Mask2", 1), 30);
    EXPECT_EQ(view().countCharacterEats, 0);
    EXPECT_EQ(driver.runUntil([&] { return !served->activeSelf(); }, 1), 30);
    EXPECT_EQ(view().countCharacterEats, 1);
    EXPECT_EQ(view().CountItemOnDish, count - 1);
}

// A plate that ordered a product twice takes two of them, in front of each other, and refuses a
// third; so does a plate that did not order it. Refused, a product goes back to the grill with
// its finished sign.
TEST_F(BBQServingTest, APlateTakesWhatItOrderedAndNoMore) {
    OpenViewAndWaitForTheHint();
    PutOnPlace(3, 1);
    PutOnPlace(3, 3);
    PutOnPlace(3, 5);
    const std::string picture = PictureOf(3);
    plate(1).SetTartgetItem("Piece Fish", "Piece of Cutlet", "Piece of Corn");
    plate(3).SetTartgetItem(picture, "Piece Fish", picture);
    std::vector<bbq::ItemOnGrill*> products = Products();
    FinishAll(products);

    // Not ordered at that plate.
    const Vector3 home = products[0]->StartPosition;
    std::size_t since = driver.sounds().size();
    Serve(*products[0], 1);
    ASSERT_NE(products[0]->gameObject().getComponent<bbq::ItemOnGrill>(), nullptr);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject", "ReturnSound"}));
    ASSERT_GE(driver.runUntil([&] { return products[0]->isCanMoving; }, 5), 0);
    EXPECT_EQ(products[0]->transform().position(), home);
    EXPECT_TRUE(products[0]->Icon->activeSelf());
    EXPECT_EQ(products[0]->IconSpriteRender->sprite(), "BBQSignComplete");

    const Ref<engine::GameObject> first = products[0]->gameObject();
    const Ref<engine::GameObject> second = products[1]->gameObject();
    Serve(*products[0], 3);
    Serve(*products[1], 3);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getComponent<bbq::ItemOnGrill>(), nullptr);
    EXPECT_EQ(second->getComponent<bbq::ItemOnGrill>(), nullptr);
    EXPECT_LT(second->transform().position().z, first->transform().position().z);
    EXPECT_FALSE(plate(3).TargetItemSprite1->gameObject().activeSelf());
    EXPECT_FALSE(plate(3).TargetItemSprite3->gameObject().activeSelf());
    EXPECT_TRUE(inView("Seat3/Bubble").activeSelf());

    since = driver.sounds().size();
    Serve(*products[2], 3);
    EXPECT_NE(products[2]->gameObject().getComponent<bbq::ItemOnGrill>(), nullptr);
    EXPECT_EQ(ViewClips(since).back(), "ReturnSound");
    ASSERT_GE(driver.runUntil([&] { return view().countCharacterEats == 2; }, 5), 0);
}

TEST_F(BBQServingTest, TheBubbleGoesWithTheLastPictureOfItsOrder) {
    OpenViewAndWaitForTheHint();
    PutOnPlace(1, 1);
    PutOnPlace(3, 3);
    PutOnPlace(5, 5);
    std::vector<bbq::ItemOnGrill*> products = Products();
    plate(1).SetTartgetItem(products[0]->Sprite(), products[1]->Sprite(), products[2]->Sprite());
    FinishAll(products);
    for (bbq::ItemOnGrill* p : products) {
        EXPECT_TRUE(inView("Seat1/Bubble").activeSelf());
        Serve(*p, 1);
    }
    EXPECT_FALSE(inView("Seat1/Bubble").activeSelf());
    ASSERT_GE(driver.runUntil([&] { return view().countCharacterEats == 3; }, 5), 0);
    EXPECT_EQ(view().CountItemOnDish, 0);
}

// A product taken by a plate leaves its places at once. One refilled during the eating holds a
// new product, and the served one still counts, once.
TEST_F(BBQServingTest, AServingCountsOnceEvenWhenItsPlaceIsRefilledDuringTheEating) {
    OpenViewAndWaitForTheHint();
    std::vector<bbq::ItemOnGrill*> products = StartFrying();
    bbq::ItemOnGrill& p = *products[0];
    plate(2).SetTartgetItem(p.Sprite(), "Piece Fish", "Piece Fish");
    Finish(p);
    Serve(p, 2);
    driver.frames(1);
    EXPECT_EQ(place(1).Dish, nullptr);
    EXPECT_EQ(view().CountItemOnDish, 3);  // until it is eaten

    // Meanwhile another goes into the bin and a new one takes the served one's place.
    DragProduct(*products[1], position("Basket").xy() + engine::Vector2{0, 0.2f});
    EXPECT_EQ(view().CountItemOnDish, 2);
    PutOnPlace(6, 1);
    ASSERT_NE(place(1).Dish, nullptr);
    EXPECT_EQ(view().countCharacterEats, 0);

    ASSERT_GE(driver.runUntil([&] { return view().countCharacterEats == 1; }, 5), 0);
    EXPECT_EQ(view().CountItemOnDish, 2);
    EXPECT_NE(place(1).Dish, nullptr);
    driver.seconds(3);
    EXPECT_EQ(view().countCharacterEats, 1);
}

}  // namespace
}  // namespace camp
