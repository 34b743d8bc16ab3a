/*
 * Follows the wrench from an icon on the instrument panel to a tool the child can drag. The icon
 * takes a tap once the bus is raised and the panel has arrived, flies to its waiting place and
 * changes its tag from "Untagged" to "WrenchAndArrow"; the next tap makes it "Wrench" and brings
 * the bolt panel in. The tests walk this chain in order, since each stage opens the next, and
 * check clips, colliders and arrival frames on the way.
 */
#include <cmath>

#include "RepairWheelTest.h"
#include "engine/scene/message.h"

namespace camp {
namespace {

// The wrench, from the instrument panel to its tap in use.
class WrenchTest : public testing::RepairWheelTest {
protected:
    void SetUp() override { OpenViewForTaps(); }
    // Raised, and half a second on: the panel starts back in with the wrench.
    void RaiseAndWaitForThePanel() {
        ASSERT_TRUE(steps.BringTheJack());
        ASSERT_TRUE(steps.TurnArrows(121));
        // Stops as soon as the flag is up, while the panel is still sliding, so the tests can tap
        // before isClickOnInstumentPanel is set.
        ASSERT_TRUE(steps.Until([&] { return view().isCanClickedWrechIcon; }, 2));
    }
    // Presses the wrench for a frame and lets go; the clips of that press.
    std::vector<std::string> PressWrench() {
        const std::size_t since = mark();
        // An EXPECT, because googletest's ASSERT macros return without a value and so cannot stand
        // in a function that returns the clips.
        EXPECT_TRUE(driver.tap("WrenchIcon"));
        driver.frames(1);
        return ViewClips(since);
    }
};

TEST_F(WrenchTest, BeforeTheJackIsUpTheWrenchIconTakesNoTap) {
    ASSERT_TRUE(steps.BringTheJack());
    EXPECT_EQ(driver.findPressable("WrenchIcon"), nullptr);
    // Calls the handler directly, past the missing press target, so the view itself must also
    // refuse the wrench before the jack is up.
    engine::sendMessage(get(kView), "ClickedWrechIcon");
    driver.frames(30);
    EXPECT_EQ(sprite(*view().WrenchIcon).sprite(), "WheelWrenchIcon");
    EXPECT_TRUE(wrench().isChildOf(*view().PanelInstruments));
}

TEST_F(WrenchTest, ATapWhileThePanelSlidesInOnlyPlaysItsSoundAndTheNextOneAfterItsArrivalCounts) {
    RaiseAndWaitForThePanel();
    ASSERT_FALSE(view().isClickOnInstumentPanel);
    EXPECT_EQ(PressWrench(), (std::vector<std::string>{"TakeAnObject"}));
    EXPECT_EQ(sprite(*view().WrenchIcon).sprite(), "WheelWrenchIcon");
    ASSERT_TRUE(steps.Until([&] { return view().isClickOnInstumentPanel; }, 2));
    PressWrench();
    EXPECT_EQ(sprite(*view().WrenchIcon).sprite(), "WheelWrench");
}

TEST_F(WrenchTest, TheTappedWrenchFliesInAndWaitsForItsNextTap) {
    RaiseAndWaitForThePanel();
    ASSERT_TRUE(steps.Until([&] { return view().isClickOnInstumentPanel; }, 2));
    const engine::Vector3 start = wrench().position();
    const engine::Ref<engine::PolygonCollider2D> iconCollider = view().WrenchCollider;
    const float panelX = view().PanelInstruments->position().x;
    const float w = spriteWidth(view().PanelInstruments);
    ASSERT_TRUE(driver.press("WrenchIcon"));
    driver.frames(1);
    driver.release();
    EXPECT_EQ(sprite(*view().WrenchIcon).sprite(), "WheelWrench");
    EXPECT_FALSE(view().isShowingArrow);

    const engine::Vector3 target{0.5f, -0.4f, start.z - 0.5f};
    // The press's frame already holds the first step. For a way of 0.99 the step of 2/60 gives
    // 29.7, so 30 frames: that one, 28 still in flight, and the arrival.
    const int flight = static_cast<int>(std::ceil(engine::Vector3::distance(start, target) / (2.0f / 60)));
    driver.frames(flight - 2);
    EXPECT_EQ(view().WrenchIcon->tag(), "Untagged");
    const std::size_t since = mark();
    driver.frames(1);
    EXPECT_EQ(wrench().position(), target);
    EXPECT_EQ(view().WrenchIcon->tag(), "WrenchAndArrow");
    // The wrench now hangs on the view and no longer on the panel, so it stays in place when the
    // panel slides out.
    EXPECT_EQ(wrench().parent(), &get(kView).transform());
    EXPECT_TRUE(view().IsTightenTheBolt);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BackpackPanelForItems"}));
    EXPECT_NEAR(view().Arrow->transform().position().x, target.x + 0.25f, 1e-5f);

    // A new collider, fitted to the wrench in use, that meets the bolts.
    ASSERT_TRUE(view().WrenchCollider);
    EXPECT_NE(view().WrenchCollider.get(), iconCollider.get());
    EXPECT_TRUE(view().WrenchCollider->isEnabled());
    EXPECT_TRUE(view().WrenchCollider->takesContacts());
    const engine::Bounds drawn = sprite(*view().WrenchIcon).bounds();
    const engine::WorldShape& shape = view().WrenchCollider->worldShape();
    EXPECT_EQ(shape.min, drawn.center.xy() - drawn.size.xy() / 2);
    EXPECT_EQ(shape.max, drawn.center.xy() + drawn.size.xy() / 2);
    // The icon's old collider may last until the end of the arrival's frame; one frame later a
    // single collider is left.
    driver.frames(1);
    EXPECT_EQ(view().WrenchIcon->getComponents<engine::PolygonCollider2D>().size(), 1u);

    // The panel slides out without the wrench.
    driver.seconds(1);
    EXPECT_NEAR(view().PanelInstruments->position().x, panelX + (w + w / 5), 1e-5f);
    EXPECT_EQ(wrench().position(), target);
}

TEST_F(WrenchTest, TheNextTapPutsTheWrenchInUseOnTheFirstBoltAndBringsTheBoltPanel) {
    ASSERT_TRUE(steps.TakeTheWrench());
    EXPECT_EQ(view().WrenchIcon->tag(), "Wrench");
    EXPECT_TRUE(view().isCanMovingWrench);
    EXPECT_EQ(view().CurentTargetBoldInWheel.get(), &bolt(0));
    // The resting place is kept both in the view and in the wrench's own instrument component, and
    // the two have to agree.
    EXPECT_EQ(view().WrenchStartPos, wrench().position());
    EXPECT_EQ(instrument(*view().WrenchIcon).StartPosition, wrench().position());
    EXPECT_TRUE(instrument(*view().WrenchIcon).isSetStartPosition);
    EXPECT_TRUE(view().isShowingArrow);
    EXPECT_NEAR(view().Arrow->transform().position().x, bolt(0).transform().position().x, 1e-5f);
}

TEST_F(WrenchTest, TheTapInUseIsFollowedByPutAnObjectAndAGlideOfNoLength) {
    RaiseAndWaitForThePanel();
    ASSERT_TRUE(steps.Until([&] { return view().isClickOnInstumentPanel; }, 2));
    PressWrench();
    ASSERT_TRUE(steps.Until([&] { return view().WrenchIcon->tag() == "WrenchAndArrow"; }, 3));
    const engine::Vector3 at = wrench().position();
    const float boltPanelX = view().PanelForBolds->position().x;
    const float w = spriteWidth(view().PanelForBolds);
    const std::size_t since = mark();
    ASSERT_TRUE(driver.press("WrenchIcon"));
    driver.frames(1);
    driver.release();
    driver.frames(1);
    // The panel's clip waits for a silent source: the press has just played.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject"}));
    EXPECT_EQ(wrench().position(), at);
    EXPECT_TRUE(view().isCanMovingWrench);

    // The bolt panel comes in by 6/5 of its width at 1 unit a second, from the press's frame.
    const int frames = static_cast<int>(std::ceil((w + w / 5) / (1.0f / 60)));
    // Two frames have run since the press. With w = 0.99 the way is 1.188, or 72 frames: those
    // two, 69 that must stop short, and the last one.
    driver.frames(frames - 3);
    EXPECT_GT(view().PanelForBolds->position().x, boltPanelX - (w + w / 5) + 1e-4f);
    driver.frames(1);
    EXPECT_NEAR(view().PanelForBolds->position().x, boltPanelX - (w + w / 5), 1e-5f);
}

TEST_F(WrenchTest, EveryPressOnTheWrenchPlaysTakeAnObjectWhatEverElseItDoes) {
    RaiseAndWaitForThePanel();
    // On the panel while it slides in, on the panel, flying, waiting for its tap, in use.
    EXPECT_EQ(PressWrench().front(), "TakeAnObject");
    ASSERT_TRUE(steps.Until([&] { return view().isClickOnInstumentPanel; }, 2));
    EXPECT_EQ(PressWrench().front(), "TakeAnObject");
    // Five frames into the flight a press may do nothing but sound, so the whole list is compared.
    // The other presses may be followed by further clips, so there only the first one counts.
    driver.frames(5);
    EXPECT_EQ(PressWrench(), (std::vector<std::string>{"TakeAnObject"}));
    ASSERT_TRUE(steps.Until([&] { return view().WrenchIcon->tag() == "WrenchAndArrow"; }, 3));
    EXPECT_EQ(PressWrench().front(), "TakeAnObject");
    EXPECT_EQ(PressWrench().front(), "TakeAnObject");
    EXPECT_EQ(view().WrenchIcon->tag(), "Wrench");
}

}  // namespace
}  // namespace camp
