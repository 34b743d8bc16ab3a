/*
 * Checks the ghost that shows where a pressed item belongs: its picture, place and fade, and when
 * it goes. The tests start with the cloths on a still panel, and Press and Release each run one
 * frame, so the counts start from the frame that handled the input. The view has a single ghost,
 * which is why an earlier release can take it from a later press.
 */
#include "PicnicFixture.h"

namespace camp {
namespace {

using engine::Vector3;

class PicnicHintTest : public testing::PicnicTest {
protected:
    void SetUp() override {
        OpenView();
        RunUntilPanelStill();
    }
    engine::GameObject& ghost() { return *view().Hint; }
    float alpha() { return ghost().getComponent<engine::SpriteRenderer>()->color().a; }
    void Press(int k) {
        driver.press(slot(k).transform().position().xy());
        driver.frames(1);
    }
    void Release() {
        driver.release();
        driver.frames(1);
    }
};

TEST_F(PicnicHintTest, APressSoundsAndShowsTheItemsGhostAtItsTargetFadingInFromNothingToHalf) {
    const std::size_t since = mark();
    Press(1);
    EXPECT_EQ(ClipsOn(kView, since), (std::vector<std::string>{"TakeAnObject"}));
    ASSERT_TRUE(ghost().activeSelf());
    EXPECT_EQ(ghost().transform().position(), (Vector3{0, -0.3f, -4}));
    const auto& sprite = *ghost().getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite.sprite(), "Tablecloth_1");
    // Red, green and blue 255, not 1 (drawing clamps them: the item's own colours, faint).
    EXPECT_EQ(sprite.color().r, 255);
    EXPECT_EQ(sprite.color().g, 255);
    EXPECT_EQ(sprite.color().b, 255);

    // Up by 0.008 a frame from 0, the first step in the press's frame.
    EXPECT_NEAR(alpha(), 0.008f, 1e-6f);
    driver.frames(1);
    EXPECT_NEAR(alpha(), 0.016f, 1e-6f);
    float top = alpha();
    int frames = 1;
    // The >= carries the loop through the frame in which alpha rests at the top, so it ends on the
    // first fall.
    while (alpha() >= top && frames < 100) {
        top = alpha();
        driver.frames(1);
        ++frames;
    }
    // 62 steps give 0.496, still under a half, so a 63rd is taken.
    EXPECT_NEAR(top, 0.504f, 1e-4f);
    // The 63rd step (0.504) in the 62nd frame after the press, a frame's rest, then down.
    EXPECT_EQ(frames, 64);
    EXPECT_NEAR(alpha(), top - 0.008f, 1e-5f);
}

TEST_F(PicnicHintTest, TheGhostGoesThreeTenthsOfASecondAfterTheRelease) {
    Press(0);
    driver.frames(10);
    Release();
    // 0.3 s is 18 frames: 17 pass here and the next one hides the ghost.
    driver.frames(17);
    EXPECT_TRUE(ghost().activeSelf());
    driver.frames(1);
    EXPECT_FALSE(ghost().activeSelf());
    EXPECT_FALSE(view().isAnimationHint);
}

TEST_F(PicnicHintTest, APressSoonAfterAReleaseLosesItsGhostWhenTheEarlierReleasesTimeIsUp) {
    Press(0);
    driver.frames(5);
    Release();
    driver.frames(5);
    Press(2);
    EXPECT_EQ(ghost().getComponent<engine::SpriteRenderer>()->sprite(), "Tablecloth_2");
    EXPECT_NEAR(alpha(), 0.008f, 1e-6f) << "the new ghost fades in from nothing";
    // The second press was handled 6 frames after the release; 11 more make 17, and the hide falls
    // due on the 18th.
    driver.frames(11);
    EXPECT_TRUE(ghost().activeSelf());
    driver.frames(1);
    EXPECT_FALSE(ghost().activeSelf()) << "still held, yet gone 0.3 s after the first release";
    const float still = alpha();
    driver.frames(3);
    EXPECT_EQ(alpha(), still) << "and its blink has stopped";
}

}  // namespace
}  // namespace camp
