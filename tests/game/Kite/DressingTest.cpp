/*
 * Follows the dressing of the DiamondKite: a material for its two halves, then two small
 * decorations, then two long ones, all picked from a panel of six items whose pictures change
 * between stages. The Reach helpers play the earlier stages, so each test begins at the one it
 * checks. Results are read from the sprites on the "Hint" and "Hint2" spots, the controller's
 * counters and flags, and the log of sounds. Waits are checked in frames, 60 to the second.
 */
#include "KiteViewTest.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/Controllers/Kite/KitePanelController.h"

namespace camp {
namespace {

using engine::Vector3;

class KiteDressingTest : public testing::KiteViewTest {
protected:
    // The halves are the kite's children 0 and 1, and the material's picture sits on the first
    // child of each half, not on the half itself.
    engine::SpriteRenderer& materialOf(int half) {
        return *realKite("DiamondKite")
                    .child(half)
                    .child(0)
                    .gameObject()
                    .getComponent<engine::SpriteRenderer>();
    }
    engine::Transform& arrow() { return *view().Arrow; }
    // Items are counted from 1 to 6, as in TapItem, while the arrays of expected names start at 0.
    std::string itemPicture(int i) { return get(item(i)).getComponent<engine::SpriteRenderer>()->sprite(); }
    // The arrow's slides are set in its own widths, 1.5 in and 2 out, so the tests measure the
    // drawn width instead of fixing a number.
    float arrowWidth() {
        return arrow().gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
    }
    // The clip on the view's own source now.
    std::string clipOnTheSource() { return get(kView).getComponent<engine::AudioSource>()->clip().name(); }
};

TEST_F(KiteDressingTest, AMaterialDressesBothSailsAndBringsTheArrowOnce) {
    ReachTheMaterials();
    engine::Transform& kite = realKite("DiamondKite");
    EXPECT_FALSE(kite.child(0).gameObject().activeSelf()) << "the bare frame turned in";
    // Read before any material is tapped, because the first tap already starts the slide and both
    // distances below are measured from here.
    const Vector3 hidden = arrow().position();
    ASSERT_FALSE(arrow().gameObject().activeSelf());

    std::size_t since = driver.sounds().size();
    TapItem(2);  // the dots
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"PatternSelectionSound"});
    for (int half : {0, 1}) {
        EXPECT_TRUE(kite.child(half).gameObject().activeSelf());
        EXPECT_EQ(materialOf(half).sprite(), "SailDots");
    }
    // Each part must be active exactly when it is not one of the two groups of spots, so this
    // catches a part left hidden as well as a group shown too early.
    for (engine::Transform* part : kite.children()) {
        const std::string& name = part->gameObject().name();
        EXPECT_EQ(part->gameObject().activeSelf(), name != "Hint" && name != "Hint2") << name;
    }

    // The arrow shows where it waits and slides left by 1.5 of its widths at 1 a second.
    EXPECT_TRUE(arrow().gameObject().activeSelf());
    EXPECT_NEAR(hidden.x - arrow().position().x, 1.0f / 60, 1e-5);
    RunUntilStill(arrow());
    const Vector3 stop = arrow().position();
    // For an arrow 0.4 wide this would be a slide of 0.6, or 36 frames at 1 a second.
    EXPECT_NEAR(hidden.x - stop.x, 1.5f * arrowWidth(), 1e-4);

    // Another material replaces the picture on both halves; the arrow stays put.
    since = driver.sounds().size();
    TapItem(4);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"PatternSelectionSound"});
    EXPECT_EQ(materialOf(0).sprite(), "SailRainbow");
    EXPECT_EQ(materialOf(1).sprite(), "SailRainbow");
    // A second slide-in would have moved the arrow visibly within this second.
    driver.seconds(1);
    EXPECT_EQ(arrow().position(), stop);
}

TEST_F(KiteDressingTest, TheArrowSwapsThePanelToTheSmallDecorationsAndTheSpotsBlink) {
    ReachTheMaterials();
    TapItem(1);
    // The arrow has to stand still first, or the two widths of the way out would be measured from
    // a moving start.
    RunUntilStill(arrow());
    const Vector3 stop = arrow().position();
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/RightBorder/BtnArrow"));
    // The tap takes effect when this flag drops; by then the items must be closed too, so that
    // nothing can be picked from a panel about to leave.
    ASSERT_GE(driver.runUntil([&] { return !view().isCanSelectedExampele; }, 1), 0);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BtnComplete"});
    EXPECT_FALSE(view().isCanSelectedItem);

    // Out to the right by two widths, then hidden; then the panel goes.
    ASSERT_GE(driver.runUntil([&] { return !arrow().gameObject().activeSelf(); }, 2), 0);
    EXPECT_NEAR(arrow().position().x - stop.x, 2 * arrowWidth(), 1e-4);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BtnComplete", "BackpackPanelForItems"}));
    // The arrow is hidden and the panel's leaving sound has played by this frame, so the wait for
    // the new items is counted from here.
    const std::int64_t out = scene().frame();

    ASSERT_GE(driver.runUntil([&] { return view().isCanSelectedItem; }, 3), 0);
    EXPECT_EQ(scene().frame() - out, 60) << "a second after the slide-out began";
    EXPECT_EQ(ViewClips(since),
              (std::vector<std::string>{"BtnComplete", "BackpackPanelForItems", "RodePanelForItems"}));
    const char* small[] = {"BowRedIcon",   "BowBlueIcon",  "BowYellowIcon",
                           "StarGoldIcon", "StarPinkIcon", "StarGreenIcon"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(itemPicture(i), small[i - 1]);
    }
    for (engine::SpriteRenderer* spot : spots("DiamondKite", "Hint")) {
        EXPECT_TRUE(spot->gameObject().activeSelf());
        EXPECT_EQ(spot->sprite(), "Dotted line");
    }
    // The long spots stay hidden through the small stage and appear only with the long
    // decorations.
    for (engine::SpriteRenderer* spot : spots("DiamondKite", "Hint2")) {
        EXPECT_FALSE(spot->gameObject().activeSelf());
    }

    // A second later every spot blinks, the hidden "Hint2" ones too.
    EXPECT_EQ(driver.runUntil([&] { return view().isAnimationHint; }, 2), 60);
    driver.frames(3);
    for (const char* name : {"Hint", "Hint2"}) {
        for (engine::SpriteRenderer* spot : spots("DiamondKite", name)) {
            // Alpha falls by 0.008 a frame. The frame that raised the flag counts as the first
            // step, so three more make four: 1 - 0.032 = 0.968.
            EXPECT_NEAR(spot->color().a, 1 - 4 * 0.008f, 1e-4) << name;
        }
    }
}

// The arrow's slide-in ends when the arrow acts, so the way out is not undone.
TEST_F(KiteDressingTest, TheArrowHitWhileItSlidesInStillSwapsThePanel) {
    ReachTheMaterials();
    TapItem(1);
    // Three more frames at 1 a second add only 0.05 to the slide, so the arrow is hit while still
    // under way.
    driver.frames(3);
    ASSERT_TRUE(driver.tap(std::string(kView) + "/RightBorder/BtnArrow"));
    ASSERT_GE(driver.runUntil([&] { return !arrow().gameObject().activeSelf(); }, 3), 0);
    // The blinking is the last step of the swap, so reaching it shows that the whole sequence ran
    // through.
    ASSERT_GE(driver.runUntil([&] { return view().isAnimationHint; }, 4), 0);
    EXPECT_EQ(itemPicture(1), "BowRedIcon");
}

TEST_F(KiteDressingTest, ASmallDecorationFillsTheFirstEmptySpotWithASparkle) {
    ReachTheSmallDecorations();
    // These are pointers to the spots' renderers, so each later read gives the picture the spot
    // has at that moment.
    const auto hints = spots("DiamondKite", "Hint");
    const auto longs = spots("DiamondKite", "Hint2");
    std::size_t since = driver.sounds().size();
    TapItem(5);  // a pink star
    // The spot gets the icon's name without its ending: "StarPinkIcon" on the panel becomes
    // "StarPink" on the kite.
    EXPECT_EQ(hints[0]->sprite(), "StarPink");
    EXPECT_EQ(hints[1]->sprite(), "Dotted line");
    EXPECT_EQ(view().countSmallDicoration, 1);
    // "TakeAnObject" gives way to the sparkle's sound in the same frame: only that is heard.
    const auto& log = driver.sounds();
    ASSERT_EQ(ViewClips(since).size(), 2U);
    EXPECT_EQ(ViewClips(since)[0], "TakeAnObject");
    // A search that may only match at position 0 tests for a prefix, which leaves open which of
    // the "MagicSound_" clips was played.
    EXPECT_EQ(ViewClips(since)[1].rfind("MagicSound_", 0), 0U) << ViewClips(since)[1];
    // The log keeps both clips even though the second replaced the first, so the frames are
    // compared here and the source is asked which clip it holds.
    EXPECT_EQ(log[log.size() - 1].frame, log[log.size() - 2].frame);
    EXPECT_EQ(clipOnTheSource().rfind("MagicSound_", 0), 0U);
    engine::ParticleSystem& sparkle = *view().Particle;
    EXPECT_TRUE(sparkle.isPlaying());
    const Vector3 at = hints[0]->transform().position();
    // One unit less in z puts the sparkle nearer than the spot, in front of the decoration.
    EXPECT_EQ(sparkle.transform().position(), (Vector3{at.x, at.y, at.z - 1}));
    for (engine::SpriteRenderer* spot : longs) {
        EXPECT_EQ(spot->sprite(), "Dotted line") << "a small decoration never fills a long spot";
    }
    driver.frames(3);
    // The spot may have been partly faded when it was filled, so its alpha has to be set back to
    // exactly 1 and left there.
    EXPECT_EQ(hints[0]->color().a, 1) << "a filled spot stops blinking, opaque";

    // The same icon may fill the second spot too.
    since = driver.sounds().size();
    TapItem(5);
    EXPECT_EQ(hints[1]->sprite(), "StarPink");
    EXPECT_EQ(view().countSmallDicoration, 2);
    // The second decoration closes the items in the same tap and marks the long stage, so a quick
    // third tap cannot add another.
    EXPECT_FALSE(view().isCanSelectedItem);
    EXPECT_TRUE(view().isLongDicoration);
}

// After the second small decoration: half a second in which taps choose nothing, the panel
// out, a second, and the long decorations in, smaller, with new trigger colliders.
TEST_F(KiteDressingTest, AfterTwoSmallDecorationsThePanelBringsTheLongOnes) {
    ReachTheSmallDecorations();
    TapItem(1);
    TapItem(2);
    std::size_t since = driver.sounds().size();
    TapItem(3);
    // Ten frames lie well inside the half second, or 30 frames, before the panel leaves, so the
    // item was still in place when it was tapped.
    driver.frames(10);
    EXPECT_TRUE(ViewClips(since).empty()) << "the panel is closed to taps";
    EXPECT_EQ(view().countLangDicoration, 0);

    ASSERT_GE(driver.runUntil([&] { return CountOf(ViewClips(since), "BackpackPanelForItems") == 1; }, 1), 0);
    // Asked again once the panel has left, to show that the tap was dropped and not just put off.
    EXPECT_EQ(CountOf(ViewClips(since), "TakeAnObject"), 0);
    ASSERT_GE(driver.runUntil([&] { return view().isCanSelectedItem; }, 2), 0);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BackpackPanelForItems", "RodePanelForItems"}));
    EXPECT_FLOAT_EQ(list().position().y, 0.19f);
    const char* long_[] = {"TailRedIcon",    "TailBlueIcon",   "TailGreenIcon",
                           "TailOrangeIcon", "TailPurpleIcon", "TailRainbowIcon"};
    for (int i = 1; i <= 6; ++i) {
        engine::GameObject& it = get(item(i));
        EXPECT_EQ(itemPicture(i), long_[i - 1]);
        EXPECT_EQ(it.transform().localScale(), (Vector3{0.8f, 0.6f, 0.5f}));
        const auto colliders = it.getComponents<engine::BoxCollider2D>();
        // A collider left over from the small icons would make two here and keep a touch area of
        // the old size.
        ASSERT_EQ(colliders.size(), 1U);
        EXPECT_TRUE(colliders[0]->takesContacts()) << "a trigger";
        EXPECT_TRUE(colliders[0]->takesPointer());
        const auto bounds = it.getComponent<engine::SpriteRenderer>()->bounds();
        // Both heights are in world units, so the y scale of 0.6 is already in them and the
        // collider must fit the new picture as drawn.
        EXPECT_NEAR(colliders[0]->worldShape().max.y - colliders[0]->worldShape().min.y, bounds.size.y, 1e-4);
    }
    for (engine::SpriteRenderer* spot : spots("DiamondKite", "Hint2")) {
        EXPECT_TRUE(spot->gameObject().activeSelf());
        // Blinking began for these spots while they were hidden, so they appear part-way through
        // it and not at full alpha.
        EXPECT_LT(spot->color().a, 1) << "already blinking";
    }
}

TEST_F(KiteDressingTest, LongDecorationsFillTheLongSpotsAndTheSecondEndsTheDressing) {
    ReachTheLongDecorations();
    const auto hints = spots("DiamondKite", "Hint");
    const auto longs = spots("DiamondKite", "Hint2");
    // Copies of the names, so that a small spot overwritten by a long decoration would differ from
    // them.
    const std::string smallOnes[] = {hints[0]->sprite(), hints[1]->sprite()};
    std::size_t since = driver.sounds().size();
    TapItem(6);
    EXPECT_EQ(longs[0]->sprite(), "TailRainbow");
    EXPECT_EQ(hints[0]->sprite(), smallOnes[0]);
    EXPECT_EQ(hints[1]->sprite(), smallOnes[1]);
    // Longer than the half second after which the second small decoration sends the panel out, so
    // a swap wrongly started by the first long one would be heard.
    driver.seconds(2);
    EXPECT_EQ(CountOf(ViewClips(since), "BackpackPanelForItems"), 0) << "no second swap";
    EXPECT_TRUE(view().isCanSelectedItem);

    const float x = panel().position().x;
    TapItem(2);
    EXPECT_EQ(longs[1]->sprite(), "TailBlue");
    EXPECT_EQ(view().countLangDicoration, 2);
    EXPECT_FALSE(view().isCanSelectedItem);
    // Here the panel does not wait half a second as it does after the small decorations: it is
    // already moving right a frame after the tap.
    driver.frames(1);
    EXPECT_GT(panel().position().x, x) << "the panel leaves";
}

// With no empty spot left in the stage, a tap plays "TakeAnObject" and changes nothing.
TEST_F(KiteDressingTest, WithNoEmptySpotATapOnlyPlaysTakeAnObject) {
    ReachTheSmallDecorations();
    for (engine::SpriteRenderer* spot : spots("DiamondKite", "Hint")) {
        // A spot counts as empty by its picture, "Dotted line". Setting another sprite directly
        // fills both spots without touching the counter, which is why it must still be 0 below.
        spot->setSprite("BowBlue");
    }
    const std::size_t since = driver.sounds().size();
    TapItem(1);
    // Forty frames go past the half second after which a completed stage would send the panel out,
    // so its sound would be in the log by now.
    driver.frames(40);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TakeAnObject"});
    EXPECT_EQ(view().countSmallDicoration, 0);
    EXPECT_FALSE(view().isLongDicoration);
    EXPECT_TRUE(view().isCanSelectedItem);
    EXPECT_FALSE(view().Particle->isPlaying());
}

}  // namespace
}  // namespace camp
