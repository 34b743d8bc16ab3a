#include "RepairMotorTest.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector3;
using testing::RepairMotorTest;

class HandOverTest : public RepairMotorTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        OpenHood();
    }
    engine::Transform& handT() { return hand().transform(); }
    // Presses the part, drags it one frame to `to`, then puts it exactly at `at` and lets go;
    // the release reaches the view in the next frame, which this runs.
    void ReleaseAt(motor::RepairMotorItemController& slot, Vector3 at) {
        PressPart(slot);
        driver.move(hand().handFinishPosition.xy());
        driver.frames(1);
        slot.DetailBroken->transform().setPosition(at);
        driver.release();
        driver.frames(1);
    }
    bool InTheHand(const motor::RepairMotorItemController& slot) {
        return slot.DetailBroken && slot.DetailBroken->transform().parent() == &handT();
    }
};

TEST_F(HandOverTest, APressTakesThePartUpAndBringsTheHandIn) {
    ASSERT_GE(driver.runUntil([&] { return brokenSlots().front()->Arrow->activeSelf(); }, 2), 0);
    motor::RepairMotorItemController& slot = *brokenSlots().front();
    motor::BrokenDetailController& p = part(slot);
    const Vector3 lay = p.transform().position();
    const Vector3 start = handT().position();
    const float width = hand().gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
    EXPECT_EQ(hand().handFinishPosition, (start + Vector3{width / 1.5f, 0, 0}));

    const std::size_t since = mark();
    PressPart(slot);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TakeAnObject"});
    EXPECT_TRUE(GameCore::IsDragedBrokenDetail);
    EXPECT_TRUE(slot.Shadow->activeSelf());
    EXPECT_FALSE(slot.transform().find("Smoke")->gameObject().activeSelf());
    for (motor::RepairMotorItemController* s : brokenSlots()) {
        EXPECT_FALSE(s->Arrow->activeSelf());
    }

    // Held 2.1 nearer than it lay, under the finger; the hand comes in at 2 a second.
    EXPECT_NEAR(handT().position().x, start.x + 2.0f / 60, 1e-5);
    const engine::Vector2 finger{0.1f, 0.2f};
    driver.move(finger);
    driver.frames(1);
    EXPECT_EQ(p.transform().position(), (Vector3{finger.x, finger.y, lay.z - 2.1f}));
    const int frames = driver.runUntil([&] { return handT().position() == hand().handFinishPosition; }, 2);
    EXPECT_EQ(frames + 2, static_cast<int>(std::ceil(width / 1.5f / (2.0f / 60))));
    driver.frames(3);
    EXPECT_EQ(handT().position(), hand().handFinishPosition);
    driver.release();
}

TEST_F(HandOverTest, AReleaseNearTheHandGivesASparkleAndTheHandCarriesThePartOut) {
    motor::RepairMotorItemController& first = *brokenSlots()[0];
    motor::RepairMotorItemController& second = *brokenSlots()[1];
    const std::size_t since = mark();
    HandOver(first);
    EXPECT_EQ(view().collectedCount, 1);
    ASSERT_TRUE(InTheHand(first));
    const std::vector<std::string> clips = ViewClips(since);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(IsSparkle(clips[1])) << clips[1];

    // The burst stands just right of and above the palm, at its own depth.
    const Vector3 palm = hand().handFinishPosition;
    const Vector3 burst = view().Particle->transform().position();
    EXPECT_TRUE(view().Particle->isPlaying());
    EXPECT_NEAR(burst.x, palm.x + 0.2f, 1e-5);
    EXPECT_NEAR(burst.y, palm.y + 0.15f, 1e-5);
    EXPECT_EQ(burst.z, -0.5f);

    // Out again with the part, which is hidden once the hand is back and gone at its next come-in;
    // the outline stays for the spare.
    EXPECT_FALSE(part(first).isCanMoved);
    ASSERT_GE(driver.runUntil([&] { return handT().position() == hand().startPosition; }, 2), 0);
    driver.frames(1);
    EXPECT_FALSE(first.DetailBroken->activeSelf());
    EXPECT_TRUE(first.Shadow->activeSelf());
    PressPart(second);
    EXPECT_FALSE(first.DetailBroken);
    EXPECT_EQ(first.transform().find("Smoke"), nullptr);  // its smoke goes with it
    driver.release();
}

struct DistanceCase {
    const char* name;
    Vector3 fromThePalm;
    bool taken;
    friend void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }
};

class HandOverDistanceTest : public HandOverTest, public ::testing::WithParamInterface<DistanceCase> {};

// Measured in three dimensions: right over the palm but 0.9 nearer misses.
TEST_P(HandOverDistanceTest, ThePartIsTakenOnlyCloserThanNineTenths) {
    const DistanceCase& c = GetParam();
    motor::RepairMotorItemController& slot = *brokenSlots().front();
    const std::size_t since = mark();
    PressPart(slot);
    ASSERT_GE(driver.runUntil([&] { return handT().position() == hand().handFinishPosition; }, 2), 0);
    const Vector3 palm = handT().position();
    driver.move(palm.xy());
    driver.frames(1);
    slot.DetailBroken->transform().setPosition(palm + c.fromThePalm);
    driver.release();
    driver.frames(1);

    EXPECT_EQ(InTheHand(slot), c.taken);
    EXPECT_EQ(view().collectedCount, c.taken ? 1 : 0);
    EXPECT_EQ(Starts("ReturnSound", since), c.taken ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, HandOverDistanceTest,
                         ::testing::Values(DistanceCase{"JustInsideInDepth", {0, 0, -0.89f}, true},
                                           DistanceCase{"AtItInDepth", {0, 0, -0.9f}, false},
                                           DistanceCase{"JustInsideAcross", {0.89f, 0, 0}, true},
                                           DistanceCase{"AtItAcross", {0, -0.9f, 0}, false},
                                           DistanceCase{
                                               "NoAxisReachesItButAllThreeDo", {0.6f, 0.6f, -0.31f}, false},
                                           DistanceCase{"InsideOverAllThree", {0.5f, 0.5f, -0.5f}, true}));

TEST_F(HandOverTest, AMissGlidesHomeWithoutSmokeAndTheNextTryCanPass) {
    motor::RepairMotorItemController& slot = *brokenSlots().front();
    motor::BrokenDetailController& p = part(slot);
    const Vector3 lay = p.transform().position();
    const std::size_t since = mark();
    const Vector3 away{1.2f, -0.6f, lay.z - 2.1f};
    ReleaseAt(slot, away);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "ReturnSound"}));
    EXPECT_FALSE(p.isCanMoved);

    // Home at 5 a second in x and y at the held depth, then exactly where it lay.
    const float step = 5.0f / 60;
    Vector3 last = p.transform().position();
    EXPECT_NEAR(Vector3::distance(away, last), step, 1e-4);
    const Vector3 home{lay.x, lay.y, away.z};
    while (p.transform().position() == home ? false : true) {
        driver.frames(1);
        EXPECT_LE(Vector3::distance(last, p.transform().position()), step + 1e-4f);
        EXPECT_EQ(p.transform().position().z, away.z);
        last = p.transform().position();
    }
    EXPECT_TRUE(slot.Shadow->activeSelf());
    driver.frames(1);
    EXPECT_EQ(p.transform().position(), lay);
    EXPECT_EQ(p.transform().position().z, lay.z);
    EXPECT_FALSE(slot.Shadow->activeSelf());
    EXPECT_FALSE(slot.transform().find("Smoke")->gameObject().activeSelf());
    EXPECT_TRUE(p.isCanMoved);
    // The hand has gone out again.
    ASSERT_GE(driver.runUntil([&] { return handT().position() == hand().startPosition; }, 2), 0);

    // Taken up again from where it lay, so it is held at the same depth and reaches the hand.
    HandOver(slot);
    EXPECT_TRUE(InTheHand(slot));
    EXPECT_EQ(view().collectedCount, 1);
}

class IgnoredPressTest : public HandOverTest {
protected:
    // A press and a drag on the part where it is now; true when the view took any notice.
    bool Noticed(motor::RepairMotorItemController& slot) {
        const std::size_t since = mark();
        const Vector3 at = slot.DetailBroken->transform().position();
        driver.press(at.xy());
        driver.frames(1);
        driver.move({0.5f, 0.5f});
        driver.frames(1);
        driver.release();
        driver.frames(1);
        return !ViewClips(since).empty() ||
               slot.DetailBroken->transform().position().xy() == engine::Vector2{0.5f, 0.5f};
    }
};

TEST_F(IgnoredPressTest, APressOnAPartGlidingHomeIsIgnored) {
    motor::RepairMotorItemController& slot = *brokenSlots().front();
    ReleaseAt(slot, {1.2f, -0.6f, part(slot).transform().position().z - 2.1f});
    EXPECT_FALSE(Noticed(slot));
    EXPECT_FALSE(part(slot).isCanMoved);
}

TEST_F(IgnoredPressTest, APressOnAPartTheHandCarriesOffIsIgnored) {
    motor::RepairMotorItemController& slot = *brokenSlots().front();
    HandOver(slot);
    EXPECT_FALSE(Noticed(slot));
    EXPECT_EQ(view().collectedCount, 1);
}

// The hand turns in for a second part while it still carries the first out; the first goes
// at the end of that frame.
TEST_F(HandOverTest, ASecondPartTakenWhileTheHandGoesOutTurnsItBackIn) {
    motor::RepairMotorItemController& first = *brokenSlots()[0];
    motor::RepairMotorItemController& second = *brokenSlots()[1];
    HandOver(first);
    driver.frames(5);
    const float out = handT().position().x;
    EXPECT_LT(out, hand().handFinishPosition.x);
    PressPart(second);
    EXPECT_FALSE(first.DetailBroken);
    EXPECT_GT(handT().position().x, out);
    const float in = handT().position().x;
    driver.frames(1);
    EXPECT_GT(handT().position().x, in);
    driver.release();
}

TEST_F(HandOverTest, TheFourthPartBringsThePanelDownFromAboveTheScreen) {
    const std::vector<motor::RepairMotorItemController*> slots = brokenSlots();
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        HandOver(*slots[i]);
    }
    panel().setPosition({0.3f, 1.1f, panel().position().z});  // wherever it is, it starts up there
    const std::size_t since = mark();
    HandOver(*slots.back());
    EXPECT_EQ(view().collectedCount, 4);
    EXPECT_TRUE(view().isCanShowPanel);
    EXPECT_NEAR(panel().position().x, 0, 1e-6);
    EXPECT_NEAR(panel().position().y, 1.4f, 1e-6);
    const int frames = driver.runUntil([&] { return std::abs(panel().position().y - 0.65f) < 1e-6f; }, 2);
    EXPECT_EQ(frames, 45);  // 0.75 s at 1 a second
    for (const std::string& clip : ViewClips(since)) {
        EXPECT_NE(clip, "BackpackPanelForItems");  // it comes down without a sound
    }
}

}  // namespace
}  // namespace camp
