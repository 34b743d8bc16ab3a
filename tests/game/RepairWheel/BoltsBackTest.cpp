/*
 * Checks putting the four bolts from the panel back on the new wheel. A bolt is pressed, dragged
 * and let go; one frame later the drop is settled, either by filling an empty place or by sending
 * the bolt gliding back to the panel. The fourth filled place sends the panel out and brings the
 * wrench back for tightening. The tests therefore take their sound mark between the drag and that
 * frame.
 */
#include <cmath>

#include "RepairWheelTest.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

// The new wheel is in place and the bolt panel in; the four bolts wait there to be dragged.
class BoltsBackTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.TakeTheWrench());
        ASSERT_TRUE(steps.UnscrewAllBolts());
        ASSERT_TRUE(steps.ChangeTheWheel());
        driver.seconds(1);
    }
    Vector2 placeXY(int i) { return bolt(i).transform().position().xy(); }
    // The wheel's bolts exist all along; a place counts as filled when its bolt's renderer is
    // enabled.
    bool IsFilled(int i) { return sprite(bolt(i)).isEnabled(); }
    // A placed bolt's panel object goes inactive, so a later call gives one that still waits. Keep
    // the reference when the same bolt is to be followed.
    engine::GameObject& FirstPanelBolt() { return *driver.findPressable("PlaceForBold"); }
};

TEST_F(BoltsBackTest, APressedPanelBoltFollowsTheFingerAboveAndLeftOfItInFrontOfEverything) {
    engine::GameObject& panelBolt = FirstPanelBolt();
    const auto aim = driver.aimPoint("PlaceForBold");
    ASSERT_TRUE(aim);
    EXPECT_FALSE(GameCore::IsCanHitFreeBold);
    const std::size_t since = mark();
    driver.press(*aim);
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject"}));
    // The press itself records where the bolt must return to, before any move.
    EXPECT_EQ(instrument(panelBolt).StartPosition, panelBolt.transform().position());
    const Vector2 finger{0.3f, 0.5f};
    driver.move(finger);
    driver.frames(1);
    // With the finger at (0.3, 0.5) the bolt is at (0.17, 0.67), at z -9.
    EXPECT_EQ(panelBolt.transform().position(), (Vector3{finger.x - 0.13f, finger.y + 0.17f, -9}));
    // Never cleared, not even by the main menu.
    EXPECT_TRUE(GameCore::IsCanHitFreeBold);
    driver.release();
    driver.frames(1);
}

TEST_F(BoltsBackTest, AnEmptyPlaceOnTheWheelTakesTheDroppedBoltWithPutAnObject) {
    engine::GameObject& panelBolt = FirstPanelBolt();
    ASSERT_FALSE(IsFilled(2));
    ASSERT_TRUE(steps.DragPanelBoltTo(placeXY(2)));
    const std::size_t since = mark();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject"}));
    EXPECT_FALSE(panelBolt.activeSelf());
    EXPECT_TRUE(IsFilled(2));
    // The bolt fills the place it is dropped on, not the first empty one.
    EXPECT_FALSE(IsFilled(0));
    EXPECT_EQ(view().WrenchIcon->tag(), "WrenchForTwist");
    EXPECT_FALSE(view().isShowingArrow);
}

// Everything but a drop on an empty place sends the bolt back to its place in the panel.
enum class Release { OnAFilledPlace, OffTheWheel, WithoutADrag };

class BoltReturnTest : public BoltsBackTest, public ::testing::WithParamInterface<Release> {};

TEST_P(BoltReturnTest, TheBoltGlidesBackToItsPanelPlaceWithReturnSound) {
    // Fills place 0 with one bolt first, so that the drop of a second one there finds it taken.
    if (GetParam() == Release::OnAFilledPlace) {
        ASSERT_TRUE(steps.DragPanelBoltTo(placeXY(0)));
        driver.frames(1);
        ASSERT_TRUE(IsFilled(0));
    }
    engine::GameObject& panelBolt = FirstPanelBolt();
    const Vector3 place = panelBolt.transform().position();
    switch (GetParam()) {
        case Release::OnAFilledPlace:
            ASSERT_TRUE(steps.DragPanelBoltTo(placeXY(0)));
            break;
        case Release::OffTheWheel:
            ASSERT_TRUE(steps.DragPanelBoltTo({-1.2f, 0.6f}));
            break;
        case Release::WithoutADrag:
            ASSERT_TRUE(driver.tap("PlaceForBold"));
            break;
    }
    // Read before the frame that settles the drop, because the glide already takes its first step
    // in it.
    const Vector3 dropped = panelBolt.transform().position();
    const std::size_t since = mark();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"ReturnSound", "ReturnSound"}));
    EXPECT_TRUE(panelBolt.activeSelf());
    // The glide covers 5 units a second, 5/60 a frame. A distance of 0.98 gives 11.76, so 12
    // frames; one has run above and 11 remain. For a distance of 0 the count would be -1, hence
    // the max.
    const int frames = static_cast<int>(std::ceil(Vector2::distance(dropped.xy(), place.xy()) / (5.0f / 60)));
    driver.frames(std::max(frames - 1, 0));
    EXPECT_EQ(panelBolt.transform().position(), place);
    EXPECT_TRUE(instrument(panelBolt).isCanMoving);
    // Each bool counts as 0 or 1. Only the bolt placed at the start may be on the wheel; the
    // returned one must not have filled anything.
    const int filled = IsFilled(0) + IsFilled(1) + IsFilled(2) + IsFilled(3);
    EXPECT_EQ(filled, GetParam() == Release::OnAFilledPlace ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoltReturnTest,
                         ::testing::Values(Release::OnAFilledPlace, Release::OffTheWheel,
                                           Release::WithoutADrag));

TEST_F(BoltsBackTest, APanelBoltTakenOnItsWayBackIsLeftToArrive) {
    engine::GameObject& panelBolt = FirstPanelBolt();
    const Vector3 place = panelBolt.transform().position();
    ASSERT_TRUE(steps.DragPanelBoltTo({-1.2f, 0.6f}));
    driver.frames(3);
    // isCanMoving is false while the bolt glides and true again once it is home. A press in
    // between is ignored: no clip, and the glide goes on to its end.
    ASSERT_FALSE(instrument(panelBolt).isCanMoving);
    const std::size_t since = mark();
    const Vector3 at = panelBolt.transform().position();
    driver.press(at.xy());
    driver.frames(1);
    driver.move({-1.0f, 0});
    driver.frames(2);
    driver.release();
    driver.frames(1);
    EXPECT_TRUE(ViewClips(since).empty());
    driver.seconds(1);
    EXPECT_EQ(panelBolt.transform().position(), place);
    EXPECT_TRUE(instrument(panelBolt).isCanMoving);
    // Then it takes presses again.
    ASSERT_TRUE(steps.DragPanelBoltTo(placeXY(1)));
    driver.frames(1);
    EXPECT_TRUE(IsFilled(1));
}

TEST_F(BoltsBackTest, WithTheFourthBoltTheWheelGetsATriggerAndTheWrenchComesBack) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(steps.DragPanelBoltTo(placeXY(i)));
        driver.frames(1);
    }
    ASSERT_EQ(view().Wheel->getComponents<engine::BoxCollider2D>().size(), 1u);
    // These positions are taken before the last drop, since both the panel and the wrench start to
    // move with it.
    const float panelX = view().PanelForBolds->position().x;
    const float w = spriteWidth(view().PanelForBolds);
    const Vector3 wrenchAway = wrench().position();
    ASSERT_TRUE(steps.DragPanelBoltTo(placeXY(3)));
    const std::size_t since = mark();
    driver.frames(1);
    // The panel's clip is replaced by the drop's in the same frame.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BackpackPanelForItems", "PutAnObject"}));
    EXPECT_TRUE(view().CheckInAllBoldsOnWheel());
    const auto boxes = view().Wheel->getComponents<engine::BoxCollider2D>();
    // The fourth bolt adds a box beside the wheel's own, which stays first in the list, so index 1
    // is the new one.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1]->isEnabled());
    EXPECT_TRUE(boxes[1]->takesContacts());
    // The wrench's bolt is number 0 while the index already stands at 1, one past the bolt being
    // tightened.
    EXPECT_EQ(view().CurrentBoldForWrench.get(), &bolt(0));
    EXPECT_EQ(view().curIndexBoldInWheel, 1);
    EXPECT_TRUE(view().IsTightenTheBolt2);
    EXPECT_FALSE(view().IsTightenTheBolt);
    EXPECT_TRUE(view().isShowingArrow);
    EXPECT_NEAR(view().Arrow->transform().position().x, bolt(0).transform().position().x, 1e-5f);

    // The wrench comes back 2 to the left at 3 units a second (its first step in the drop's frame).
    const Vector3 back = wrenchAway - Vector3{2, 0, 0};
    // 2 / (3/60) is 40 frames; taking off 1e-3 keeps a rounding error from making it 41. The
    // drop's frame was the first, so 38 more make 39, one step short, and the next arrives.
    const int frames = static_cast<int>(std::ceil(2 / (3.0f / 60) - 1e-3f));
    driver.frames(frames - 2);
    EXPECT_NE(wrench().position(), back);
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    driver.frames(1);
    EXPECT_EQ(wrench().position(), back);
    // The wrench can be taken only from the frame in which it arrives; one frame earlier its
    // collider was still off.
    EXPECT_TRUE(view().WrenchCollider->isEnabled());
    EXPECT_TRUE(view().isCanMovingWrench);
    driver.seconds(1);
    // The panel leaves by 1.2 times its own width.
    EXPECT_NEAR(view().PanelForBolds->position().x, panelX + (w + w / 5), 1e-5f);
}

}  // namespace
}  // namespace camp
