#include <cmath>

#include "BBQTest.h"
#include "engine/core/quaternion.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
class BBQBinTest : public testing::BBQTest {
protected:
    float LidAngle() { return view().Basket->ShoppingCartCover->localRotation().zDegrees(); }
};

TEST_F(BBQBinTest, AShelfProductFliesIntoTheBinAndComesBackToItsSpot) {
    OpenViewAndWaitForTheHint();
    engine::GameObject& item = inView(ShelfItem(4));
    const Vector3 home = item.transform().position();
    const Vector3 bin = position("Basket");
    const float h = inView("Basket").getComponent<engine::SpriteRenderer>()->bounds().size.y;

    std::size_t since = driver.sounds().size();
    DropShelfItem(4, bin.xy() + Vector2{0, 0.25f});
    // "PutItem", then the hint in its place: frying has not started.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutItem", "SoundPrompts"}));
    EXPECT_FALSE(item.getComponent<engine::BoxCollider2D>()->isEnabled());
    EXPECT_EQ(view().CountItemOnDish, 0);

    // To the bin's top at one unit a second, at its own depth.
    const Vector3 top{bin.x, bin.y + h, -8};
    const Vector3 at = item.transform().position();
    driver.frames(1);
    EXPECT_NEAR((item.transform().position() - at).magnitude(), 1.0f / 60, 1e-4f);
    since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return !ViewClips(since).empty(); }, 3), 0);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"SoundOfGarbageCan"});

    // From the top, down into it to y -0.6, shrinking toward half size at 3 a second; both begin
    // in the frame it arrives.
    EXPECT_EQ(item.transform().position(), (Vector3{top.x, top.y - 1.0f / 60, -8}));
    EXPECT_NEAR(item.transform().localScale().x, 1.3f - 3.0f / 60 / std::sqrt(3.0f), 1e-4f);
    ASSERT_GE(driver.runUntil([&] { return !item.activeSelf(); }, 3), 0);
    EXPECT_EQ(item.transform().position(), (Vector3{bin.x, -0.6f, -8}));

    // Back on its spot 0.6 s later, whole.
    EXPECT_EQ(driver.runUntil([&] { return item.activeSelf(); }, 2), 36);
    EXPECT_EQ(item.transform().position(), home);
    EXPECT_EQ(item.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(item.getComponent<engine::BoxCollider2D>()->isEnabled());
    EXPECT_TRUE(item.getComponent<bbq::ItemController>()->isCanMoving);
}

TEST_F(BBQBinTest, AGrillProductInTheBinLeavesTheCountAtOnceAndItsPlacesAtTheBottom) {
    OpenViewAndWaitForTheHint();
    std::vector<bbq::ItemOnGrill*> products = StartFrying();
    const Ref<bbq::ItemOnGrill> p = *products[1];
    const std::string path = p->gameObject().path();
    const std::size_t since = driver.sounds().size();
    DragProduct(*p, position("Basket").xy() + Vector2{0, 0.3f});
    EXPECT_EQ(view().CountItemOnDish, 2);
    EXPECT_TRUE(p->isBasket);
    EXPECT_FALSE(p->BoxCollider->isEnabled());
    // The release's "PutAnObject" comes after the flight's "PutItem".
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutItem", "PutAnObject"}));
    EXPECT_EQ(place(3).Dish, p);
    // It ticks on its own source all the way down.
    EXPECT_TRUE(p->AudioSource->isPlaying());

    for (int frame = 0; p && frame < 300; ++frame) {
        EXPECT_TRUE(p->AudioSource->isPlaying());
        EXPECT_EQ(place(3).Dish, p);  // held until it reaches the bottom
        driver.frames(1);
    }
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(place(3).Dish, nullptr);
    EXPECT_EQ(find(path), nullptr);
    // The place takes a new product.
    PutOnPlace(4, 3);
    EXPECT_EQ(view().CountItemOnDish, 3);
}

// Whatever touches the bin opens its lid, 2 degrees a frame up to 60; a second after the last
// touch ends it closes the same way.
TEST_F(BBQBinTest, TheLidOpensForAnyTouchAndClosesASecondAfterTheLast) {
    OpenViewAndWaitForTheHint();
    const Vector2 bin = position("Basket").xy() + Vector2{0, 0.2f};
    ASSERT_TRUE(driver.press(std::string(kView) + "/Salt"));
    driver.frames(1);
    driver.move(bin);
    driver.frames(2);  // the move reaches the tool, then the touch begins
    EXPECT_TRUE(view().IsBasketTriggered);
    EXPECT_NEAR(LidAngle(), 2, 1e-3f);
    driver.frames(29);
    EXPECT_NEAR(LidAngle(), 60, 1e-3f);
    driver.frames(10);
    EXPECT_NEAR(LidAngle(), 60, 1e-3f);

    driver.move({-1.5f, 0.5f});
    driver.frames(2);
    EXPECT_FALSE(view().IsBasketTriggered);
    driver.frames(59);
    EXPECT_NEAR(LidAngle(), 60, 1e-3f);
    driver.frames(1);
    EXPECT_NEAR(LidAngle(), 58, 1e-3f);
    ASSERT_GE(
        driver.runUntil(
            [&] { return view().Basket->ShoppingCartCover->localRotation() == Quaternion::identity(); }, 1),
        28);
    driver.release();
    driver.frames(1);
    WaitForTool("Salt");

    // A touch during the closing opens it again from where it is.
    ASSERT_TRUE(driver.press(std::string(kView) + "/Pepper"));
    driver.frames(1);
    driver.move(bin);
    driver.frames(20);
    driver.move({-1.5f, 0.5f});
    driver.frames(80);
    driver.move(bin);
    driver.frames(1);  // the move reaches the tool while the lid still closes
    const float closing = LidAngle();
    EXPECT_LT(closing, 60);
    EXPECT_GT(closing, 0);
    driver.frames(1);
    EXPECT_NEAR(LidAngle(), closing + 2, 1e-3f);
    driver.release();
    driver.frames(1);
}

}  // namespace
}  // namespace camp
