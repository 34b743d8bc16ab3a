// Children press things at any moment: mid-slide, while something glides, on a bottle on its
// way home, the back button mid-pour. None of it may crash the view or leave it stuck.

#include <algorithm>

#include "PicnicFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class PicnicNoHarmTest : public testing::PicnicTest {
protected:
    void HoldAndMove(Vector2 grip, Vector2 to, int frames) {
        driver.press(grip);
        driver.frames(1);
        for (int i = 1; i <= frames; ++i) {
            driver.move(grip + (to - grip) * (static_cast<float>(i) / static_cast<float>(frames)));
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }
};

TEST_F(PicnicNoHarmTest, PressesWhileThePanelSlidesOutMoveNothing) {
    OpenView();
    RunUntilPanelStill();
    PlaceSlot(0);
    ASSERT_FALSE(view().isCanMovingItems);
    const Vector3 other = slot(2).transform().localPosition();
    const std::size_t since = mark();
    HoldAndMove(slot(2).transform().position().xy(), {0, -0.3f}, 40);
    EXPECT_EQ(slot(2).transform().localPosition(), other);
    const auto heard = ClipsOn(kView, since);
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "TakeAnObject"), heard.end());
    RunUntilPanelStill();
    EXPECT_EQ(slot(2).Type, PlateType::Plate) << "and the next phase comes as usual";
}

TEST_F(PicnicNoHarmTest, AnItemDraggedWhileAnotherGlidesOntoTheTableLandsToo) {
    OpenView();
    LayCloth();
    // The second is pressed while the first still glides.
    DropSlot(0, slot(0).targetPosition.xy() + Vector2{0.14f, 0});
    ASSERT_FALSE(view().Plate1->activeSelf());
    PlaceSlot(1);
    driver.seconds(1.5);
    EXPECT_TRUE(view().Plate1->activeSelf());
    EXPECT_TRUE(view().Plate2->activeSelf());
    PlaceSlot(2);
    driver.seconds(1.5);
    EXPECT_TRUE(view().Plate3->activeSelf());
    EXPECT_EQ(view().currentEventName, "SetInPlaceWineglass");
}

TEST_F(PicnicNoHarmTest, ABottleGrabbedOnItsWayHomeAfterAMissIsLeftToGoHome) {
    OpenView();
    ScriptDrinks({});
    LayTheTable();
    picnic::TargetItemController& bottle = *view().Waters[1];
    const Vector3 home = bottle.startPostion;
    DropServed(bottle, {1, 0.5f});
    ASSERT_TRUE(bottle.IsGoingHome());
    // Grabbed halfway and dragged off: the press was not taken, so neither is the drag.
    const Vector2 grip = bottle.transform().position().xy();
    const std::size_t since = mark();
    HoldAndMove(grip, {1.2f, 0.6f}, 60);
    EXPECT_EQ(bottle.transform().position(), home);
    EXPECT_TRUE(bottle.isCanMoving);
    EXPECT_EQ(StartFrames("SoundPutBottle", since).size(), 1u);
    EXPECT_TRUE(ClipsOn(bottle.gameObject().path(), since).empty());
}

TEST_F(PicnicNoHarmTest, APouredBottleCaughtOnItsWayHomeCanBeCarriedAndStillEndsAtHomeOnce) {
    OpenView();
    ScriptDrinks({0});
    LayTheTable();
    ServeWanted(PicnicController::kFather);
    picnic::TargetItemController& bottle = bottleOf(icon(PicnicController::kFather).sprite());
    const Vector3 home = bottle.startPostion;
    DropServed(bottle, GlassPoint(PicnicController::kFather).xy());
    ASSERT_GE(driver.runUntil([&] { return bottle.isCanMoving; }, 10), 0);
    ASSERT_TRUE(bottle.IsGoingHome());
    // Caught at once and carried off; the way home and the drag both move it, then it is let
    // go: a miss, poured already, and home it goes again.
    const std::size_t since = mark();
    HoldAndMove(bottle.transform().position().xy(), {1.3f, -0.5f}, 40);
    ASSERT_GE(driver.runUntil([&] { return bottle.isCanMoving && !bottle.IsGoingHome(); }, 5), 0);
    EXPECT_EQ(bottle.transform().position(), home);
    EXPECT_EQ(bottle.Sprite()->sprite(), bottle.normalSprite);
    // One arrival: the way home the drop cut short never arrives.
    EXPECT_EQ(StartFrames("SoundPutBottle", since).size(), 1u);
    ASSERT_GE(
        driver.runUntil([&] { return icon(PicnicController::kFather).sprite() != bottle.normalSprite; }, 8),
        0);
}

TEST_F(PicnicNoHarmTest, BackMidPourLeavesForTheMapWithoutHarm) {
    OpenView();
    ScriptDrinks({0});
    LayTheTable();
    ServeWanted(PicnicController::kFather);
    picnic::TargetItemController& bottle = bottleOf(icon(PicnicController::kFather).sprite());
    DropServed(bottle, GlassPoint(PicnicController::kFather).xy());
    ASSERT_GE(driver.runUntil([&] { return FirstStart("SoundIsPouringSoda").has_value(); }, 5), 0);
    ASSERT_TRUE(driver.tap("BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    driver.seconds(3);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().isChangingLevel);
}

}  // namespace
}  // namespace camp
