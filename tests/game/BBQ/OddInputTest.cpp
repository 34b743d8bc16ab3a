#include "BBQTest.h"

namespace camp {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using BBQOddInputTest = testing::BBQTest;

TEST_F(BBQOddInputTest, TapsWhileTheScreenClearsDoNothing) {
    OpenView();
    ASSERT_TRUE(shell().BackgroundBlackBoxCollider->isEnabled());
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    driver.seconds(1);
    EXPECT_TRUE(ViewClips(since).empty());
    EXPECT_FALSE(shell().isChangingLevel);
    EXPECT_NE(find(kView), nullptr);
}

// Pressed again on its way home, a shelf product keeps going home and leaves nothing on the grill.
TEST_F(BBQOddInputTest, ASecondDragOfAShelfProductOnItsWayHomeIsIgnored) {
    OpenViewAndWaitForTheHint();
    engine::GameObject& item = inView(ShelfItem(3));
    const Vector3 home = item.transform().position();
    DropShelfItem(3, {-0.4f, 0.6f});
    driver.frames(5);
    const Vector3 at = item.transform().position();
    driver.press(at.xy());
    const Vector3 p3 = PlaceAt(3);
    for (int i = 1; i <= 10; ++i) {
        driver.frames(1);
        driver.move(Vector2{p3.x + 0.3f, p3.y - 0.1f});
    }
    driver.frames(1);
    driver.release();
    driver.frames(1);
    EXPECT_TRUE(Products().empty());
    ASSERT_GE(driver.runUntil([&] { return item.getComponent<bbq::ItemController>()->isCanMoving; }, 3), 0);
    EXPECT_EQ(item.transform().position(), home);
    PutOnPlace(3, 3);
    EXPECT_EQ(Products().size(), 1u);
}

// A burnt product may be dragged on its way home, but only a release it was free for counts;
// it goes on home and goes into the bin the next time.
TEST_F(BBQOddInputTest, ABurntProductDraggedOnItsWayHomeStillGetsHomeAndIntoTheBinLater) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[2];
    ASSERT_GE(driver.runUntil([&] { return p.isBasket; }, 25), 0);
    DragProduct(p, {-0.3f, 0.55f});
    driver.frames(3);
    DragProduct(p, position("Basket").xy() + Vector2{0, 0.3f});
    ASSERT_TRUE(p.gameObject().getComponent<bbq::ItemOnGrill>());
    ASSERT_GE(driver.runUntil([&] { return p.isCanMoving; }, 3), 0);
    EXPECT_EQ(p.transform().position(), p.StartPosition);
    EXPECT_EQ(view().CountItemOnDish, 3);

    const Ref<bbq::ItemOnGrill> burnt = p;
    DragProduct(p, position("Basket").xy() + Vector2{0, 0.3f});
    EXPECT_EQ(view().CountItemOnDish, 2);
    ASSERT_GE(driver.runUntil([&] { return burnt == nullptr; }, 5), 0);
}

// Binned during the pause after its second tool, a product is on its way into the bin when its
// next step comes due: it stays binned, nothing to press or serve.
TEST_F(BBQOddInputTest, AProductBinnedInItsLastPauseStaysBinned) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[0];
    DoTask(p);
    ASSERT_GE(driver.runUntil([&] { return p.isTurn; }, 3), 0);
    TapProduct(p);
    ASSERT_GE(driver.runUntil([&] { return !p.isTurn && p.isCanMoving; }, 5), 0);
    DoTask(p);
    // In the pause: into the bin, and the next step arrives while it flies.
    DragProduct(p, position("Basket").xy() + Vector2{0, 0.3f});
    ASSERT_TRUE(p.isBasket);
    p.ProggressBarPlay();
    EXPECT_FALSE(p.isFinished);
    EXPECT_FALSE(p.BoxCollider->isEnabled());
    EXPECT_FALSE(p.isCanMoving);
}

// A second tool dropped on a product that a tool is working on goes home; the first finishes.
TEST_F(BBQOddInputTest, ASecondToolOnAProductAtWorkGoesHome) {
    OpenViewAndWaitForTheHint();
    StartFrying();
    bbq::ItemOnGrill* found = AskingFor({"Salt", "Pepper", "Brush"});
    ASSERT_NE(found, nullptr);
    bbq::ItemOnGrill& p = *found;
    const std::string first = p.CurrentTargetItemName;
    UseTool(first, p);
    driver.frames(10);
    for (const char* other : {"Salt", "Pepper", "Brush"}) {
        if (other != first) {
            UseTool(other, p);
            WaitForTool(other);
        }
    }
    WaitForTool(first);
    driver.seconds(2);
    EXPECT_TRUE(p.isTurn);
    EXPECT_TRUE(p.isTurned);
}

}  // namespace
}  // namespace camp
