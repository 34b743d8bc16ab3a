#include "KiteViewTest.h"
#include "game/Controllers/Kite/ItemInScrollController.h"
#include "game/Controllers/Kite/KitePanelController.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class KitePanelListTest : public testing::KiteViewTest {
protected:
    kite::ItemInScrollController& itemController(int i) {
        return *get(item(i)).getComponent<kite::ItemInScrollController>();
    }
    Vector2 aim(int i) { return *driver.aimPoint(item(i)); }
    // Press on an item, move the finger by `by` over `frames` frames, and let go.
    void DragItem(int i, Vector2 by, int frames = 10) {
        ASSERT_TRUE(driver.drag(item(i), aim(i) + by, frames));
        driver.frames(1);
    }
};

TEST_F(KitePanelListTest, TheListFollowsTheFingerAndSpringsBackIntoItsBounds) {
    ReachTheMaterials();
    ASSERT_FLOAT_EQ(list().position().y, 0.065f);
    const float x = list().position().x;

    // Up by 0.3 (inside the bounds): one to one, and it stays.
    ASSERT_TRUE(driver.press(item(3)));
    driver.frames(1);
    driver.move(aim(3) + Vector2{0, 0.3f});
    driver.frames(1);
    EXPECT_NEAR(list().position().y, 0.365f, 1e-4);
    EXPECT_FLOAT_EQ(list().position().x, x);
    driver.release();
    driver.frames(5);
    EXPECT_NEAR(list().position().y, 0.365f, 1e-4);

    // Beyond the top: back to 0.4 at 1.5 a second. Beyond the bottom: back to 0.065.
    struct Case {
        float by;
        float bound;
    };
    for (const Case c : {Case{0.25f, 0.4f}, Case{-0.6f, 0.065f}}) {
        SCOPED_TRACE(c.bound);
        DragItem(3, {0, c.by});
        const float released = list().position().y;
        driver.frames(1);
        EXPECT_NEAR(std::abs(list().position().y - released), 1.5f / 60, 1e-4);
        ASSERT_GE(driver.runUntil([&] { return list().position().y == c.bound; }, 2), 0);
        EXPECT_TRUE(view().isCanScrolling);
    }
}

TEST_F(KitePanelListTest, TheLongDecorationsScrollBetweenOtherBounds) {
    ReachTheLongDecorations();
    EXPECT_FLOAT_EQ(list().position().y, 0.19f) << "the slide-in starts the list at its rest";
    DragItem(3, {0, 0.5f});
    ASSERT_GE(driver.runUntil([&] { return list().position().y == 0.5f; }, 2), 0);
    DragItem(3, {0, -0.6f});
    ASSERT_GE(driver.runUntil([&] { return list().position().y == 0.19f; }, 2), 0);
}

// The release is a tap when the finger ends up under 0.05 from where it pressed.
TEST_F(KitePanelListTest, AReleaseUnderAFifthOfATenthFromThePressIsATap) {
    ReachTheMaterials();
    KiteController& v = view();
    struct Case {
        Vector3 finger;
        bool chooses;
    };
    for (const Case c : {Case{{0, 0.05f, 0}, false}, Case{{0.05f, 0, 0}, false}, Case{{0, 0.0499f, 0}, true},
                         Case{{0, 0, 0}, true}}) {
        SCOPED_TRACE(c.finger.x + c.finger.y);
        // The press and the finger's last place, as the item reports them (exact in floats).
        const Vector3 press{0, 0, -10};
        v.MouseStartPosition = press;
        v.MouseStartPositionForSelectedItem = press;
        v.PanelChangePosition(press + c.finger);
        const std::size_t since = driver.sounds().size();
        v.MouseUp(&itemController(2));
        EXPECT_EQ(CountOf(ViewClips(since), "PatternSelectionSound"), c.chooses ? 1 : 0);
        v.PanelIsHided();
    }
    // Through the pointer: a short wobble still chooses, a scroll does not.
    const std::size_t since = driver.sounds().size();
    DragItem(4, {0, 0.02f});
    EXPECT_EQ(CountOf(ViewClips(since), "PatternSelectionSound"), 1);
    DragItem(4, {0, 0.1f});
    EXPECT_EQ(CountOf(ViewClips(since), "PatternSelectionSound"), 1);
}

// A release just past a bound springs the list back within its first step; the list must
// still scroll afterwards.
TEST_F(KitePanelListTest, ASpringThatArrivesAtOnceLeavesTheListScrollable) {
    ReachTheMaterials();
    DragItem(3, {0, 0.345f});
    EXPECT_FLOAT_EQ(list().position().y, 0.4f);
    EXPECT_TRUE(view().isCanScrolling);
    DragItem(3, {0, -0.2f});
    EXPECT_NEAR(list().position().y, 0.2f, 1e-3) << "it still follows the finger";
}

// While the list springs back, drags move nothing: a press, drag and release then is a tap.
TEST_F(KitePanelListTest, WhileTheListSpringsBackADragIsATap) {
    ReachTheMaterials();
    DragItem(3, {0, 0.5f});
    ASSERT_FALSE(view().isCanScrolling);
    const std::size_t since = driver.sounds().size();
    const float y = list().position().y;
    DragItem(2, {0, -0.3f}, 3);
    EXPECT_LT(list().position().y, y) << "the spring goes on";
    EXPECT_GT(list().position().y, 0.39f);
    EXPECT_EQ(CountOf(ViewClips(since), "PatternSelectionSound"), 1);
}

// Once the panel is not usable, a release neither springs the list back nor chooses.
TEST_F(KitePanelListTest, AReleaseWhileThePanelIsNotUsableDoesNothing) {
    ReachTheMaterials();
    view().PanelController->Hide();
    ASSERT_FALSE(view().isCanSelectedItem);
    const std::size_t since = driver.sounds().size();
    DragItem(3, {0, 0.6f});
    EXPECT_NEAR(list().position().y, 0.665f, 1e-3) << "left beyond its bound";
    driver.seconds(1);
    EXPECT_NEAR(list().position().y, 0.665f, 1e-3);
    TapItem(2);
    EXPECT_TRUE(ViewClips(since).empty());
    // The next slide-in puts it back at its rest.
    view().PanelController->Show();
    EXPECT_FLOAT_EQ(list().position().y, 0.065f);
}

}  // namespace
}  // namespace camp
