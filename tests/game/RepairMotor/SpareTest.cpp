#include "RepairMotorTest.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::RepairMotorTest;

class SpareTest : public RepairMotorTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        OpenHood();
        HandOverAll();
        WaitForPanel();
    }
    motor::RepairMotorItemController& slot() { return *brokenSlots().front(); }
    motor::NewDetailController& spare() { return spareFor(slot()); }
    engine::Transform& outline() { return slot().Shadow->transform(); }
    // Presses the spare (the press reaches the view in the next frame, which this runs).
    void PressSpare(motor::NewDetailController& s) {
        ASSERT_TRUE(driver.press(s.gameObject().path()));
        driver.frames(1);
    }
    // Presses the spare, drags it for `frames` frames, puts it exactly at `at` and lets go;
    // the release reaches the view in the next frame, which this runs.
    void ReleaseAt(motor::NewDetailController& s, Vector3 at, int frames = 60) {
        PressSpare(s);
        for (int i = 0; i < frames; ++i) {
            driver.move(at.xy());
            driver.frames(1);
        }
        s.transform().setPosition(at);
        driver.release();
        driver.frames(1);
    }
};

TEST_F(SpareTest, APressSendsThePanelUpGrowsTheImageAndPulsesItsOutline) {
    motor::NewDetailController& s = spare();
    const Vector3 inPanel = s.transform().position();
    const std::size_t since = mark();
    PressSpare(s);
    // The panel's sound is cut short by the pick-up in the same frame.
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BackpackPanelForItems", "TakeAnObject"}));
    EXPECT_EQ(StartOf("BackpackPanelForItems", since), StartOf("TakeAnObject", since));
    EXPECT_TRUE(view().isCanHidePanel);
    EXPECT_FALSE(view().isCanShowPanel);
    EXPECT_NEAR(s.transform().position().z, inPanel.z - 0.01f, 1e-6);
    // The image grows toward full size at 1 a second from the panel scale, at once.
    EXPECT_NEAR(Vector3::distance(s.Detail->localScale(), s.NewScale), 1.0f / 60, 1e-5);

    // The outline: up a hundredth a frame to 1.15 and back to 1, z untouched; the panel goes up
    // from the next frame on.
    std::vector<float> xs{outline().localScale().x};
    for (int i = 0; i < 39; ++i) {
        driver.move(outline().position().xy() + Vector2{1, 0});
        driver.frames(1);
        if (i == 0) {
            EXPECT_NEAR(panel().position().y, 0.65f + 1.0f / 60, 1e-5);
        }
        xs.push_back(outline().localScale().x);
        EXPECT_EQ(outline().localScale().x, outline().localScale().y);
        EXPECT_EQ(outline().localScale().z, 1);
    }
    EXPECT_NEAR(xs[0], 1.01f, 1e-6);
    EXPECT_NEAR(xs[14], 1.15f, 1e-6);
    EXPECT_NEAR(xs[15], 1.14f, 1e-6);
    EXPECT_EQ(xs[29], 1.0f);
    EXPECT_EQ(xs.back(), 1.0f);

    // Once the panel is up and still: full size, held at 0.1 nearer than it lay in the panel.
    driver.frames(30);
    EXPECT_NEAR(panel().position().y, 1.4f, 1e-6);
    EXPECT_EQ(s.Detail->localScale(), s.NormalScale);
    const Vector2 finger = outline().position().xy() + Vector2{1, 0};
    EXPECT_NEAR(s.transform().position().x, finger.x, 1e-5);
    EXPECT_NEAR(s.transform().position().y, finger.y, 1e-5);
    EXPECT_EQ(s.transform().position().z, inPanel.z - 0.1f);
    driver.release();
}

TEST_F(SpareTest, AFitShowsTheIntactPartWithASparkleAtTheOutline) {
    motor::NewDetailController& s = spare();
    const std::size_t since = mark();
    ReleaseAt(s, outline().position() + Vector3{0.2f, 0.1f, 0});
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_TRUE(slot().DetailNotBroken->activeSelf());
    EXPECT_FALSE(slot().Shadow->activeSelf());
    EXPECT_TRUE(slot().IsBroken);
    EXPECT_EQ(view().countReplacedDetail, 1);

    // "PutAnObject", then the sparkle over it in the same frame.
    std::vector<std::string> clips = ViewClips(since);
    ASSERT_GE(clips.size(), 2u);
    EXPECT_TRUE(IsSparkle(clips.back())) << clips.back();
    EXPECT_EQ(clips[clips.size() - 2], "PutAnObject");
    EXPECT_EQ(StartOf("PutAnObject", since), scene().frame());
    const Vector3 burst = view().Particle->transform().position();
    EXPECT_EQ(burst.xy(), outline().position().xy());
    EXPECT_TRUE(view().Particle->isPlaying());

    // The panel jumped back up and comes down again with the other spares.
    EXPECT_NEAR(panel().position().y, 1.4f, 1e-6);
    EXPECT_TRUE(view().isCanShowPanel);
    driver.frames(1);
    EXPECT_NEAR(panel().position().y, 1.4f - 1.0f / 60, 1e-5);
}

struct GapCase {
    const char* name;
    Vector3 fromTheOutline;
    bool fitted;
    friend void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }
};

class SpareGapTest : public SpareTest, public ::testing::WithParamInterface<GapCase> {};

// Measured in x and y only.
TEST_P(SpareGapTest, TheSpareFitsOnlyCloserThanFourTenths) {
    const GapCase& c = GetParam();
    motor::NewDetailController& s = spare();
    const Vector3 place = s.ItemStartPos;
    const std::size_t since = mark();
    const Vector3 at = outline().position() + c.fromTheOutline;
    ReleaseAt(s, {at.x, at.y, s.PosZToDrag + c.fromTheOutline.z});

    EXPECT_EQ(s.gameObject().activeSelf(), !c.fitted);
    EXPECT_EQ(view().countReplacedDetail, c.fitted ? 1 : 0);
    EXPECT_EQ(Starts("ReturnSound", since), c.fitted ? 0 : 1);
    if (!c.fitted) {
        // Back in its place in the panel at once, at the panel scale, ready for another try.
        EXPECT_NEAR(panel().position().y, 1.4f, 1e-6);
        EXPECT_EQ(s.transform().position(), place);
        EXPECT_EQ(s.Detail->localScale(), s.NewScale);
        EXPECT_TRUE(s.IsCanMove);
        EXPECT_TRUE(slot().Shadow->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, SpareGapTest,
                         ::testing::Values(GapCase{"JustInsideAcross", {0.39f, 0, 0}, true},
                                           GapCase{"AtItAcross", {0.4f, 0, 0}, false},
                                           GapCase{"AtItDown", {0, -0.4f, 0}, false},
                                           GapCase{"JustInsideBothWays", {0.28f, 0.28f, 0}, true},
                                           GapCase{"OnItButFarInDepth", {0, 0, -3}, true}));

// The panel carries its spares: jumping back up at the release must not carry the one let go
// away from where the child put it.
TEST_F(SpareTest, AQuickDragIsJudgedWhereItWasLetGo) {
    motor::NewDetailController& s = spare();
    ReleaseAt(s, outline().position(), 3);
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_EQ(view().countReplacedDetail, 1);
}

TEST_F(SpareTest, APressWhileThePanelComesDownSendsItUpFromWhereItIs) {
    motor::NewDetailController& s = spare();
    ReleaseAt(s, outline().position() + Vector3{1, 0, 0});  // a miss: the panel comes down anew
    driver.frames(20);
    const float midway = panel().position().y;
    ASSERT_GT(midway, 0.66f);
    ASSERT_LT(midway, 1.39f);
    PressSpare(s);
    EXPECT_NEAR(panel().position().y, midway, 1e-5);
    driver.frames(1);
    EXPECT_NEAR(panel().position().y, midway + 1.0f / 60, 1e-5);
    // Let go: at once back at 1.4 with the spare in its place, and down again.
    driver.release();
    driver.frames(1);
    EXPECT_NEAR(panel().position().y, 1.4f, 1e-6);
    EXPECT_EQ(s.transform().position(), s.ItemStartPos);
    driver.frames(1);
    EXPECT_NEAR(panel().position().y, 1.4f - 1.0f / 60, 1e-5);
}

TEST_F(SpareTest, ASpareWhoseOutlineIsNotShowingGoesBackWithoutASound) {
    motor::NewDetailController& s = spare();
    slot().Shadow->setActive(false);
    const std::size_t since = mark();
    PressSpare(s);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BackpackPanelForItems"});
    driver.move(outline().position().xy());
    driver.frames(5);
    EXPECT_EQ(outline().localScale().x, 1);
    const std::size_t released = mark();
    driver.release();
    driver.frames(1);
    EXPECT_TRUE(ViewClips(released).empty());
    EXPECT_TRUE(s.gameObject().activeSelf());
    EXPECT_TRUE(s.IsCanMove);
    EXPECT_EQ(s.Detail->localScale(), s.NewScale);
}

TEST_F(SpareTest, TheBackpacksScalingFlagStopsThePulseWhereItStands) {
    motor::NewDetailController& s = spare();
    PressSpare(s);
    driver.frames(5);
    GameCore::IsScaling = true;
    driver.frames(1);
    const float held = outline().localScale().x;
    EXPECT_GT(held, 1.05f);
    GameCore::IsScaling = false;
    driver.frames(30);
    EXPECT_EQ(outline().localScale().x, held);
    driver.release();
}

TEST_F(SpareTest, TheFourthFitSendsThePanelUpAndClosesTheHoodInOneFrame) {
    const std::vector<motor::RepairMotorItemController*> slots = brokenSlots();
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        Fit(*slots[i]);
        WaitForPanel();
    }
    const float hoodY = hood().transform().localScale().y;
    std::size_t since = mark();
    Fit(*slots.back());
    EXPECT_EQ(view().countReplacedDetail, 4);
    EXPECT_TRUE(view().isCanHidePanel);
    EXPECT_FALSE(view().isCanShowPanel);
    EXPECT_NEAR(panel().position().y, 1.4f, 1e-5);
    EXPECT_NEAR(hood().transform().localScale().y, hoodY - 0.04f, 1e-5);
    // The release's frame: the fit, the panel going up, and the sparkle over both.
    const std::vector<std::string> clips = ViewClips(since);
    ASSERT_EQ(clips.size(), 5u);
    EXPECT_EQ(clips[2], "PutAnObject");
    EXPECT_EQ(clips[3], "BackpackPanelForItems");
    EXPECT_TRUE(IsSparkle(clips[4]));

    // Shut: down by 0.04 and up by 0.03 a frame under the closed sprite, then a new collider
    // shaped by it; the lock starts only then.
    const float lockX = lock().position().x;
    const std::size_t beforeTheClose = mark();
    float last = hood().transform().localScale().y;
    bool turned = false;
    while (hoodCollider() == nullptr) {
        driver.frames(1);
        const float y = hood().transform().localScale().y;
        if (hoodCollider() == nullptr) {
            turned = turned || y > last;
            EXPECT_NEAR(std::abs(y - last), turned ? 0.03f : 0.04f, 1e-5);
            EXPECT_EQ(lock().position().x, lockX);
        }
        last = y;
    }
    EXPECT_GE(last, 1);
    EXPECT_LT(last, 1.03f);
    EXPECT_EQ(hood().gameObject().getComponent<engine::SpriteRenderer>()->sprite(), "MotorHoodClosed");
    EXPECT_TRUE(hoodCollider()->overlapsPoint((hood().transform().position() - Vector3{0, 0.5f, 0}).xy()));
    EXPECT_FALSE(hoodCollider()->overlapsPoint((hood().transform().position() + Vector3{0, 0.1f, 0}).xy()));

    since = mark();
    const std::int64_t closed = scene().frame();
    EXPECT_EQ(StartOf("HoodClosed", beforeTheClose), closed);
    EXPECT_NEAR(lock().position().x, lockX - 1.5f / 60, 1e-5);  // from that frame on
    ASSERT_GE(driver.runUntil([&] { return StartOf("IgnitionKeyWentOut", since) >= 0; }, 1), 0);
    EXPECT_EQ(StartOf("IgnitionKeyWentOut", since) - closed, 12);
    ASSERT_GE(driver.runUntil([&] { return std::abs(lock().position().x - (lockX - 1)) < 1e-5f; }, 1), 0);
    EXPECT_EQ(scene().frame() - closed + 1, 40);  // one unit at 1.5 a second

    // A tap on the closed hood does nothing.
    const std::size_t tapped = mark();
    ASSERT_TRUE(driver.tap("Hood"));
    driver.frames(5);
    EXPECT_TRUE(ViewClips(tapped).empty());
    EXPECT_GE(hood().transform().localScale().y, 1);
}

}  // namespace
}  // namespace camp
