/*
 * Checks the tent view as it is built, before any play: references are filled, names and tags
 * match, clips and sprites exist, and the layout fits the screen. Each case opens a fresh view and
 * compares the controller's fields with the objects in the scene. A failure here points to the
 * view's data, where the same mistake in a play-through would show up as a step that never
 * happens. Two layout cases change the scene themselves, by showing a figure or shrinking the
 * tent, so that they need not play up to that point.
 */
#include <algorithm>

#include "TentFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Tent/TentButtonController.h"
#include "game/Controllers/Tent/TentMessages.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using TentTemplateTest = testing::TentTest;

TEST_F(TentTemplateTest, TheViewHasThreeFamilyMembersEachWalkingAndStanding) {
    const TentController& v = OpenView();
    // With fewer than three the third arrival, and so the view's end, never comes.
    ASSERT_EQ(v.Characters.size(), 3u);
    for (const TentController::CharacerModel& c : v.Characters) {
        // Stops the test on an empty reference, since the lines below reach through both.
        ASSERT_TRUE(c.Side && c.Before);
        EXPECT_FALSE(c.Side->activeSelf()) << c.Side->name();
        EXPECT_FALSE(c.Before->activeSelf()) << c.Before->name();
        // Compared without depth, so two figures on the same spot at different depths still fail.
        EXPECT_NE(c.Side->transform().position().xy(), c.Before->transform().position().xy());
    }
}

TEST_F(TentTemplateTest, TheFieldsTheControllerUsesAreAllFilled) {
    const TentController& v = OpenView();
    EXPECT_TRUE(v.LeftBorder && v.RightBorder && v.TentSideView && v.SideView && v.TopView && v.FingerHint &&
                v.BackgroundSound && v.PanelInstruments && v.ItemController && v.Hint && v.Background &&
                v.SomeTent);
    EXPECT_EQ(v.SpritesTentSideView.size(), 5u) << "one for each of the five taps";
    EXPECT_FALSE(v.TentFirstImageInSideViewFinish.empty());
    EXPECT_FALSE(v.SpritePag.empty());
    // One index serves both arrays: the entry of KolsInTent and the entry of Pegs at i belong
    // together, and both start hidden.
    for (std::size_t i = 0; i < v.KolsInTent.size(); ++i) {
        ASSERT_TRUE(v.KolsInTent[i] && v.Pegs[i]) << i;
        EXPECT_FALSE(v.KolsInTent[i]->activeSelf());
        EXPECT_FALSE(v.Pegs[i]->activeSelf());
        EXPECT_TRUE(v.Pegs[i]->transform().isChildOf(*v.SomeTent)) << "pegs shrink with the tent";
    }
    // The view opens from the side; the top view must be off until the tent has been unfolded.
    EXPECT_TRUE(v.SideView->activeSelf());
    EXPECT_FALSE(v.TopView->activeSelf());

    // The objects the instrument's behaviour tells apart by name and tag.
    EXPECT_EQ(v.Hint->name(), "Hint");
    EXPECT_EQ(v.TentSideView->gameObject().name(), "Tent1");
    EXPECT_NE(v.TentSideView->gameObject().getComponent<TentItemController>(), nullptr);
    EXPECT_NE(v.TentSideView->gameObject().getComponent<engine::BoxCollider2D>(), nullptr);
    const engine::GameObject& instrument = v.ItemController->gameObject();
    EXPECT_EQ(instrument.name(), "Instument");
    EXPECT_EQ(instrument.tag(), "Instrument");
    EXPECT_EQ(instrument.transform().parent(), &*v.PanelInstruments) << "it rides with the panel";
    EXPECT_TRUE(v.ItemController->CurrentBoxCollider->takesContacts());
    EXPECT_NE(get(std::string(kView) + "/LeftBorder/BtnBack").getComponent<TentButtonController>(), nullptr);
}

TEST_F(TentTemplateTest, EveryClipOfTheViewIsThereWithALength) {
    const TentController& v = OpenView();
    for (const char* name :
         {"TentIsUnfolding", "TentStraightens", "SoundPrompts", "RodePanelForItems", "BackpackPanelForItems",
          "TakeAnObject", "TentSupportStopped", "HammerBlow", "BtnBack"}) {
        // Clips are looked up by name, so a misspelt name ends at end(). The assertion below has
        // to stop there, before the iterator is read for its length.
        const auto it = std::find_if(v.AudioClips.begin(), v.AudioClips.end(),
                                     [&](const engine::AudioClip& c) { return c.name() == name; });
        ASSERT_NE(it, v.AudioClips.end()) << name;
        EXPECT_GT(it->length(), 0) << name;
    }
}

TEST_F(TentTemplateTest, EverySpriteOfTheViewHasALookOfItsOwn) {
    const TentController& v = OpenView();
    const auto sprites = get(kView).getComponentsInChildren<engine::SpriteRenderer>(true);
    for (const engine::SpriteRenderer* sprite : sprites) {
        EXPECT_TRUE(scene().sprites().contains(sprite->sprite())) << sprite->gameObject().path();
    }
    // The controller holds these as plain names, so the loop over the renderers does not vouch for
    // them. A name the catalog lacks would show up only once it is put on a renderer.
    for (const std::string& name : v.SpritesTentSideView) {
        EXPECT_TRUE(scene().sprites().contains(name)) << name;
    }
    EXPECT_TRUE(scene().sprites().contains(v.TentFirstImageInSideViewFinish));
    EXPECT_TRUE(scene().sprites().contains(v.SpritePag));
}

// Laid out for a 16:9 screen two units high: what the child taps lies on it, what comes in
// waits just past its edges.
TEST_F(TentTemplateTest, WhatTheChildTapsLiesOnTheScreenAndWhatComesInWaitsJustPastItsEdges) {
    const TentController& v = OpenView();
    const float edge = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Right);
    // The limits below are worked out for this shape: half the width is 16/9, about 1.778, and
    // half the height is 1. On another shape the test stops here, as its numbers would mean
    // nothing.
    ASSERT_NEAR(edge, 16.0f / 9.0f, 1e-4);
    // The whole box must fit, edges included; a sprite that sticks out on one side fails even if
    // its centre is visible.
    const auto onScreen = [&](const engine::Bounds& b) {
        return b.min().x >= -edge && b.max().x <= edge && b.min().y >= -1 && b.max().y <= 1;
    };
    EXPECT_TRUE(onScreen(inView("LeftBorder/BtnBack").getComponent<engine::SpriteRenderer>()->bounds()));
    EXPECT_TRUE(onScreen(v.TentSideView->bounds()));

    // The panel starts off the right edge and its slide of 0.7 brings it wholly on.
    const engine::Bounds panelBox =
        v.PanelInstruments->gameObject().getComponent<engine::SpriteRenderer>()->bounds();
    // With the edge at 1.778 the panel's left side must start between 1.778 and 1.878, and its
    // right side before 2.478. Together these keep the panel narrower than the 0.7 it slides.
    EXPECT_GT(panelBox.min().x, edge);
    EXPECT_LT(panelBox.max().x - 0.7f, edge);
    EXPECT_LT(panelBox.min().x - edge, 0.1f) << "no child waits for it";

    // Each family member walks in from just past the edge on its side.
    for (const TentController::CharacerModel& c : v.Characters) {
        const engine::Bounds from = c.Side->getComponent<engine::SpriteRenderer>()->bounds();
        // The side is taken from the sign of the centre's x, so the figures may be placed on
        // either side without a change here.
        const bool fromLeft = from.center.x < 0;
        // The distance between the edge and the nearer side of the figure, positive while it is
        // wholly off the screen. On the left, a right side at -1.85 gives -1.778 + 1.85 = 0.072.
        const float gap = fromLeft ? -edge - from.max().x : from.min().x - edge;
        EXPECT_GE(gap, 0) << c.Side->name();
        EXPECT_LT(gap, 0.2f) << c.Side->name();
        // The standing figure is hidden at the start, so it is shown before its bounds are read.
        c.Before->setActive(true);
        EXPECT_TRUE(onScreen(c.Before->getComponent<engine::SpriteRenderer>()->bounds())) << c.Before->name();
    }
}

// The hold test uses the fixed targets: once the tent has shrunk to 0.8, each peg must still lie
// within reach of its target, where the finger also points.
TEST_F(TentTemplateTest, AfterTheRescaleEachPegLiesWithinReachOfItsHammerTarget) {
    const TentController& v = OpenView();
    // Both lists run in the order of v.Pegs: entry p is the target and the finger position for peg
    // p. Reordering the pegs means reordering these too.
    const Vector2 targets[] = {{-0.93f, 0.923f}, {0.87f, 0.872f}, {-0.971f, -0.648f}, {0.898f, -0.681f}};
    const Vector2 fingers[] = {{-0.63f, 0.55f}, {0.831f, 0.55f}, {-0.5f, -0.75f}, {0.742f, -0.714f}};
    // The pegs are children of the tent, so scaling it moves them as well; their positions must be
    // read after this line.
    v.SomeTent->setLocalScale(Vector3::one() * 0.8f);
    for (std::size_t p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const Vector2 peg = v.Pegs[p]->transform().position().xy();
        EXPECT_LT(Vector2::distance(peg, targets[p]), 0.3f);
        // The widest pair is the third, 0.471 across and 0.102 down, about 0.482 apart. A reach
        // below that would put the finger where a held hammer does not count.
        EXPECT_LT(Vector2::distance(fingers[p], targets[p]), TentItemController::kHammerReach);
        EXPECT_LT(Vector2::distance(fingers[p], peg), 0.4f) << "the finger points near the peg";
    }
}

}  // namespace
}  // namespace camp
