/*
 * Plays the unscrewing of the four wheel bolts frame by frame: the wrench's drop, the swing that
 * loosens a bolt, the bolt's flight into the panel and the wrench's way home. The fixture first
 * plays the view up to a wrench in use, and the parameterized tests build on it. Speeds are
 * checked by counting frames of 1/60 second: ceil(distance / step) gives the length of a glide,
 * and the frame in which a move starts often holds its first step. Bolts have to be taken in the
 * order 0 to 3, since only the current target accepts the wrench.
 */
#include <cmath>

#include "RepairWheelTest.h"
#include "engine/core/mathf.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

// The wrench in use, tagged "Wrench", the four bolts still on the wheel.
class UnscrewTest : public testing::RepairWheelTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so home holds the resting place
    // of a ready wrench whenever a test here runs.
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.TakeTheWrench());
        home = wrench().position();
    }
    Vector2 boltXY(int i) { return bolt(i).transform().position().xy(); }
    // Drops the wrench with its ring there and runs until the glide onto the bolt has ended.
    void DropOnBolt(int i) {
        ASSERT_TRUE(steps.DragWrenchTo(boltXY(i)));
        ASSERT_TRUE(steps.Until([&] { return view().isArrowRotatitngMoving; }, 3));
    }
    Vector3 home;
};

TEST_F(UnscrewTest, DroppedOnTheCurrentBoltTheWrenchGlidesOnAtOneUnitASecondAndTheArrowsShowThere) {
    const Vector2 b = boltXY(0);
    ASSERT_TRUE(steps.DragWrenchTo({b.x + 0.05f, b.y + 0.02f}));
    const std::size_t since = mark();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject"}));
    EXPECT_TRUE(view().IsWrenchIsTriggered);
    // Once triggered, it does not follow a finger.
    const float z = wrench().position().z;
    // hypot(0.05, 0.02) is about 0.054, or 3.2 steps of 1/60, so the glide takes 4 frames: the
    // release's frame and 3 counted here. The bound of 60 ends the loop if the glide never
    // finishes.
    int frames = 0;
    while (!view().isArrowRotatitngMoving && frames < 60) {
        const Vector3 before = wrench().position();
        driver.frames(1);
        ++frames;
        EXPECT_LE(Vector3::distance(before, wrench().position()), 1.0f / 60 + 1e-5f);
    }
    // The first step is taken in the release's frame.
    EXPECT_EQ(frames + 1, static_cast<int>(std::ceil(std::hypot(0.05f, 0.02f) / (1.0f / 60))));
    EXPECT_EQ(wrench().position(), (Vector3{b.x, b.y, z}));
    EXPECT_EQ(view().Arrows->transform().position().xy(), b);
    EXPECT_EQ(bolt(0).transform().parent(), &wrench());
    EXPECT_TRUE(view().IsMovingWrench);
    EXPECT_FALSE(view().isShowingArrow);

    ASSERT_TRUE(driver.drag("WrenchIcon", Vector2{0, 0.6f}, 10));
    driver.frames(1);
    EXPECT_EQ(wrench().position(), (Vector3{b.x, b.y, z}));
}

// Everything but a drop on the current bolt glides back to the start at 5 units a second.
struct MissCase {
    const char* name;
    int bolt;                   // the bolt dropped on, or -1
    Vector2 awayBeforeRelease;  // where the finger goes after reaching it, from the drop point
};

// WithParamInterface adds GetParam without a second test base, so the fixture's own SetUp and
// helpers stay in use.
class MissTest : public UnscrewTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissTest, AMissGlidesBackToTheStartWithPutAnObject) {
    const MissCase& c = GetParam();
    const Vector2 drop = c.bolt >= 0 ? boltXY(c.bolt) : Vector2{-0.9f, 0.5f};
    const auto aim = driver.aimPoint("WrenchIcon");
    ASSERT_TRUE(aim);
    // The wrench hangs 0.5 to the left of the finger that drags it, so the finger ends 0.5 right
    // of the drop point. The drag is played by hand because the finger may still move on before it
    // lets go.
    const Vector2 finger = drop + Vector2{0.5f, 0};
    driver.press(*aim);
    driver.frames(1);
    for (int i = 1; i <= 20; ++i) {
        driver.move(engine::lerp(*aim, finger, static_cast<float>(i) / 20));
        driver.frames(1);
    }
    // A zero offset stays on the drop point. {0.4, 0.5} carries the wrench off bolt 0 again, so a
    // contact that has already ended must not trigger it.
    driver.move(finger + c.awayBeforeRelease);
    driver.frames(2);
    const Vector3 dropped = wrench().position();
    const std::size_t since = mark();
    driver.release();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"PutAnObject"}));
    EXPECT_FALSE(view().IsWrenchIsTriggered);
    // A way of 0.9 is 10.8 steps of 5/60, so 11 frames: the release's, then 9 that must not reach
    // home, then the one that lands exactly on it.
    const int frames = static_cast<int>(std::ceil(Vector2::distance(dropped.xy(), home.xy()) / (5.0f / 60)));
    driver.frames(frames - 2);
    EXPECT_NE(wrench().position(), home);
    EXPECT_FALSE(view().isCanMovingWrench);
    driver.frames(1);
    EXPECT_EQ(wrench().position(), home);
    EXPECT_TRUE(view().isCanMovingWrench);
    EXPECT_FALSE(view().isArrowRotatitngMoving);
    EXPECT_EQ(bolt(0).transform().parent(), &view().Wheel->transform());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, MissTest,
    ::testing::Values(MissCase{"OnAnotherBolt", 2, {0, 0}}, MissCase{"OnNothing", -1, {0, 0}},
                      MissCase{"OnTheBoltButLetGoAfterTheContactEnded", 0, {0.4f, 0.5f}}),
    [](const ::testing::TestParamInfo<MissCase>& p) { return std::string(p.param.name); });

// Five passings of the swing's limits take a bolt out; the swing's direction carries over.
struct BoltCase {
    int bolt;
    // The swing moves 1.5 degrees a frame between 34.5 and -21. Going up from 0 it meets the first
    // limit after 23 frames, and four more crossings of 37 frames make 171. That ends at the upper
    // limit, so the next bolt starts downwards: 14 frames to -21 and 4 * 37 more make 162. The two
    // counts therefore alternate from bolt to bolt.
    int turningFrames;
    // Googletest finds this by argument type and prints it for the parameter in place of the
    // struct's raw bytes.
    friend void PrintTo(const BoltCase& c, std::ostream* os) { *os << "bolt " << c.bolt; }
};

class BoltTurnsTest : public UnscrewTest, public ::testing::WithParamInterface<BoltCase> {};

TEST_P(BoltTurnsTest, OneTurningFrameShortOfItsCountLeavesTheBoltOnTheWheel) {
    const BoltCase& c = GetParam();
    // The earlier bolts are really unscrewed, because the direction they leave behind decides this
    // bolt's count. UnscrewBolt returns at the bolt's landing, when the wrench may still be on its
    // way home.
    for (int i = 0; i < c.bolt; ++i) {
        ASSERT_TRUE(steps.UnscrewBolt(i)) << i;
    }
    ASSERT_TRUE(steps.Until([&] { return steps.WrenchIsReady(); }, 5));
    DropOnBolt(c.bolt);
    ASSERT_TRUE(steps.TurnArrows(c.turningFrames - 1));
    driver.frames(1);
    EXPECT_EQ(view().countWrech, 4);
    EXPECT_TRUE(view().isArrowRotatitngMoving);
    EXPECT_EQ(bolt(c.bolt).transform().parent(), &wrench());
    // TurnArrows also runs a frame for the press, which does not turn the wrench, so this adds
    // exactly one step of the swing.
    ASSERT_TRUE(steps.TurnArrows(1));
    EXPECT_EQ(view().countWrech, 0);
    EXPECT_FALSE(view().isArrowRotatitngMoving);
    EXPECT_EQ(bolt(c.bolt).transform().parent(), view().Wheel->transform().parent());
}

INSTANTIATE_TEST_SUITE_P(InWorkOrder, BoltTurnsTest,
                         ::testing::Values(BoltCase{0, 171}, BoltCase{1, 162}, BoltCase{2, 171},
                                           BoltCase{3, 162}));

TEST_F(UnscrewTest, TheSwingGoesBetweenItsLimitsAStepAFrame) {
    DropOnBolt(0);
    float low = 0;
    float high = 0;
    float previous = 0;
    // 170 frames reach 34.5 at frames 23 and 97 and -21 at 60 and 134, then stop one short of the
    // frame that takes the bolt out.
    ASSERT_TRUE(steps.TurnArrows(170, [&] {
        const float angle = view().WrechPosZ;
        EXPECT_FLOAT_EQ(std::fabs(angle - previous), 1.5f);
        EXPECT_NEAR(wrench().localRotation().zDegrees(), angle, 1e-3f);
        low = std::min(low, angle);
        high = std::max(high, angle);
        previous = angle;
    }));
    EXPECT_FLOAT_EQ(high, 34.5f);
    EXPECT_FLOAT_EQ(low, -21);
}

TEST_F(UnscrewTest, LettingGoMidSwingStopsTheWrenchAndItsSoundAndTheCountCarriesOn) {
    DropOnBolt(0);
    const std::size_t since = mark();
    // Frame 23 reaches 34.5 and frame 60 reaches -21, which makes two passings; ten more steps of
    // 1.5 leave the angle at -6.
    ASSERT_TRUE(steps.TurnArrows(70));
    EXPECT_GE(Starts("SoundSpinsTheKey", since), 1);
    EXPECT_TRUE(source().loop());
    driver.frames(1);
    const float angle = view().WrechPosZ;
    EXPECT_EQ(view().countWrech, 2);
    EXPECT_FALSE(view().IsTwistStopPending());
    EXPECT_FALSE(source().isPlaying());
    driver.frames(30);
    EXPECT_FLOAT_EQ(view().WrechPosZ, angle);
    EXPECT_NEAR(wrench().localRotation().zDegrees(), angle, 1e-3f);
    ASSERT_TRUE(steps.TurnArrows(100));
    EXPECT_EQ(view().countWrech, 4);
    ASSERT_TRUE(steps.TurnArrows(1));
    EXPECT_EQ(view().countWrech, 0);
    EXPECT_EQ(bolt(0).transform().parent(), view().Wheel->transform().parent());
}

TEST_F(UnscrewTest, TheBoltFliesIntoTheFirstHiddenPlaceAndLeavesAnEmptyPlaceOnTheWheel) {
    DropOnBolt(0);
    const Vector3 onWheel = bolt(0).transform().position();
    ASSERT_TRUE(steps.TurnArrows(171));
    engine::GameObject& place = *view().FreePlaceForBold.at(0);
    const Vector3 target = place.transform().position() - Vector3{0, 0, 1.7f};
    // After the flight the bolt object returns, hidden, to its spot on the wheel, one unit lower
    // in z. The later steps read that position to aim their drops.
    const Vector3 boltHome{onWheel.x, onWheel.y, onWheel.z - 1};
    EXPECT_EQ(sprite(bolt(0)).sprite(), sprite(place).sprite());
    EXPECT_EQ(bolt(0).transform().rotation(), engine::Quaternion::identity());
    EXPECT_FALSE(view().isCanMovingWrench);

    const std::size_t since = mark();
    // The step is 4.5/60 = 0.075, and the first one falls in the last turning frame. So frames - 1
    // are left to run: frames - 2 without a landing, then the one that lands.
    const int frames = static_cast<int>(std::ceil(Vector3::distance(boltHome, target) / (4.5f / 60)));
    driver.frames(frames - 2);
    EXPECT_FALSE(place.activeSelf());
    EXPECT_EQ(Starts("SoundBoldInPanel", since), 0);
    driver.frames(1);
    EXPECT_TRUE(place.activeSelf());
    EXPECT_EQ(Starts("SoundBoldInPanel", since), 1);
    EXPECT_FALSE(sprite(bolt(0)).isEnabled());
    EXPECT_EQ(sprite(bolt(0)).sprite(), "WheelBolt");
    EXPECT_EQ(bolt(0).transform().position(), boltHome);
    EXPECT_EQ(bolt(0).transform().localScale(), Vector3::one());
    EXPECT_EQ(view().CurentTargetBoldInWheel.get(), &bolt(1));
    EXPECT_FLOAT_EQ(view().WrechPosZ, 0);
    EXPECT_EQ(view().countBoldcollected, 1);
    // No hint points at the second bolt.
    EXPECT_FALSE(view().isShowingArrow);
}

TEST_F(UnscrewTest, TheWrenchGoesBackHomeWithItsColliderOffAndItsRotationEasesBack) {
    DropOnBolt(0);
    ASSERT_TRUE(steps.TurnArrows(171));
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    const Vector3 from = wrench().position();
    const float step = 1.5f / 60;
    // Here from is read after the last turning frame, so the full count is still to come: a way of
    // 0.51 at 0.025 a frame would take 21 frames.
    const int frames = static_cast<int>(std::ceil(Vector3::distance(from, home) / step));
    driver.frames(frames - 1);
    EXPECT_NE(wrench().position(), home);
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    driver.frames(1);
    EXPECT_EQ(wrench().position(), home);
    EXPECT_TRUE(view().WrenchCollider->isEnabled());
    EXPECT_TRUE(view().isCanMovingWrench);
    // The rotation eases back separately from the glide and may end later, so it gets its own
    // wait.
    ASSERT_TRUE(steps.Until([&] { return wrench().rotation() == view().NormalWrechQuaternion; }, 3));
}

// The wrench's rotation read with the other sign (the same turn) still eases home and ends.
TEST_F(UnscrewTest, TheEasingBackEndsWhateverTheSignOfTheRotationItStartsFrom) {
    DropOnBolt(0);
    ASSERT_TRUE(steps.TurnArrows(170));
    driver.frames(1);
    const engine::Quaternion q = wrench().localRotation();
    wrench().setLocalRotation({-q.x, -q.y, -q.z, -q.w});
    // The last turning frame sets the angle anew, so the flip goes through the bolt's own frame.
    const engine::Quaternion held = wrench().rotation();
    // Makes sure the case is real: a negative dot means the start and the target are stored with
    // opposite signs.
    ASSERT_LT(engine::Quaternion::dot(held, view().NormalWrechQuaternion), 0);
    ASSERT_TRUE(steps.TurnArrows(1));
    ASSERT_TRUE(steps.Until([&] { return wrench().rotation() == view().NormalWrechQuaternion; }, 3));
}

TEST_F(UnscrewTest, AfterTheFourthBoltThePanelGoesTheWrenchIsPutAwayAndTheHintShowsOnTheWheel) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(steps.UnscrewBolt(i));
    }
    ASSERT_TRUE(steps.Until([&] { return steps.WrenchIsReady(); }, 5));
    DropOnBolt(3);
    ASSERT_TRUE(steps.TurnArrows(162));
    const float panelX = view().PanelForBolds->position().x;
    const float w = spriteWidth(view().PanelForBolds);
    const std::size_t since = mark();
    ASSERT_TRUE(steps.Until([&] { return view().countBoldcollected == 4; }, 3));
    // One frame: the landing, the wrench put away and the panel leaving.
    EXPECT_EQ(ViewClips(since),
              (std::vector<std::string>{"SoundBoldInPanel", "HideJackKey", "BackpackPanelForItems"}));
    EXPECT_TRUE(view().IsCanClickWheel);
    EXPECT_TRUE(view().isFinish);
    EXPECT_TRUE(view().isShowingArrow);
    EXPECT_NEAR(view().Arrow->transform().position().x, view().Wheel->transform().position().x, 1e-5f);
    // Put away 2 to the right, 4.5 units a second; it took its first step in the landing's frame.
    const Vector3 from = wrench().position() - Vector3{4.5f / 60, 0, 0};
    // A way of 2 at 0.075 a frame is 26.7 steps. One was taken at the landing, these 25 bring it
    // to 1.95, and the next one stops exactly at 2.
    driver.frames(25);
    EXPECT_NEAR(wrench().position().x, from.x + 26 * 4.5f / 60, 1e-4f);
    driver.frames(1);
    EXPECT_EQ(wrench().position(), (from + Vector3{2, 0, 0}));
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    EXPECT_FALSE(view().isCanMovingWrench);
    driver.frames(10);
    EXPECT_NEAR(view().PanelForBolds->position().x, panelX + (w + w / 5), 1e-5f);
    for (const auto& place : view().FreePlaceForBold) {
        EXPECT_TRUE(place->activeSelf());
    }
}

TEST_F(UnscrewTest, AfterTheFirstBoltTheTargetIsTheNextInWorkOrder) {
    ASSERT_TRUE(steps.UnscrewBolt(0));
    ASSERT_TRUE(steps.Until([&] { return steps.WrenchIsReady(); }, 5));
    // Bolt 2 is not the target now: a drop there is a miss, bolt 1 takes the wrench.
    ASSERT_TRUE(steps.DragWrenchTo(boltXY(2)));
    // The release is handled in this frame. The missed wrench then has to glide home before it can
    // be dragged again.
    driver.frames(1);
    EXPECT_FALSE(view().IsWrenchIsTriggered);
    ASSERT_TRUE(steps.Until([&] { return steps.WrenchIsReady(); }, 5));
    DropOnBolt(1);
    EXPECT_EQ(bolt(1).transform().parent(), &wrench());
}

}  // namespace
}  // namespace camp
