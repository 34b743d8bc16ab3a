#include "BonfireFixture.h"
#include "engine/core/quaternion.h"

namespace camp {
namespace {

using engine::Vector3;
using BonfireMatchBoxTest = testing::BonfireTest;

// The third log's arrival brings the box: it slides 1 to the right to y 0.094 at 1 a second,
// its drawer opens 0.3 at 1, the match turns in steps of 2 degrees to 90, comes forward to
// z -3 0.2 s after the turn starts and, half a second on, out to 0.22 left of and 0.3 below the
// box at 2 a second; a second later "SoundPrompts" plays, the finger shows and the swipe is
// taken, and half a second on the finger sways 0.5 to the right and back at 1/1.3 a second.
TEST_F(BonfireMatchBoxTest, TheThirdLogBringsTheBoxThatOpensAndOffersTheMatch) {
    BonfireController& v = OpenView();
    PlaceAllStones();
    engine::Transform& box = *v.Mathces;
    const Vector3 boxStart = box.position();
    PlaceAllLogs();
    ASSERT_GE(driver.runUntil([&] { return box.position() != boxStart; }, 5), 0);
    EXPECT_FALSE(v.FirewoodExampleDottedLine->gameObject().activeSelf());
    EXPECT_FALSE(swipeCollider().isEnabled());
    const Vector3 boxIn{boxStart.x + 1, 0.094f, boxStart.z};
    EXPECT_GT(FollowMotion(box, boxIn, 1), 0);

    engine::Transform& drawer = *box.find("Bottom");
    const Vector3 closed = drawer.position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(closed, drawer.position()), 1.0f / 60, 1e-5) << "the frame after";
    EXPECT_GT(FollowMotion(drawer, closed + Vector3{0.3f, 0, 0}, 1), 0);

    // The turn: 45 steps of 2 degrees from 0, a step a frame, starting the frame after. Half a
    // second after it comes forward the match sets out, still turning.
    engine::Transform& m = match();
    EXPECT_EQ(m.rotation(), engine::Quaternion::identity());
    const float depth = m.position().z;
    int turns = 0;
    for (int f = 0; f < 60; ++f) {
        const float before = m.rotation().zDegrees();
        driver.frames(1);
        if (m.rotation().zDegrees() != before) {
            EXPECT_NEAR(m.rotation().zDegrees() - before, 2, 1e-3);
            ++turns;
        }
        // 0.2 s after the turn started, 12 frames, it comes forward.
        EXPECT_EQ(m.position().z, f + 1 < 13 ? depth : -3) << f;
    }
    EXPECT_EQ(turns, 45);
    EXPECT_EQ(m.rotation(), engine::Quaternion::euler(0, 0, 90));

    const Vector3 out{box.position().x - 0.22f, box.position().y - 0.3f, -3};
    EXPECT_GT(FollowMotion(m, out, 2), 0);

    const std::size_t since = driver.sounds().size();
    driver.frames(1);
    const std::int64_t arrived = scene().frame();
    engine::GameObject& finger = box.find("FingerDirection")->gameObject();
    EXPECT_FALSE(finger.activeSelf());
    ASSERT_GE(driver.runUntil([&] { return StartOf("SoundPrompts", since) >= 0; }, 2), 0);
    EXPECT_EQ(StartOf("SoundPrompts", since), arrived + 60);
    EXPECT_TRUE(finger.activeSelf());
    EXPECT_TRUE(swipeCollider().isEnabled());

    const Vector3 left = finger.transform().position();
    driver.frames(29);
    EXPECT_EQ(finger.transform().position(), left) << "for half a second";
    EXPECT_GT(FollowMotion(finger.transform(), left + Vector3{0.5f, 0, 0}, 1 / 1.3f), 0);
    EXPECT_GT(FollowMotion(finger.transform(), left, 1 / 1.3f), 0);
}

}  // namespace
}  // namespace camp
