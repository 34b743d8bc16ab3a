#include <algorithm>
#include <cmath>

#include "BonfireFixture.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using BonfireStonesTest = testing::BonfireTest;

// Taken, a stone rides up and to the left of the finger in front of the scene; let go away
// from the ring it flies back at 2 a second to the point where the finger took it (its pivot
// there, its own depth again) and can be taken again.
TEST_F(BonfireStonesTest, AStoneLetGoAwayFromTheRingFliesBackToWhereTheFingerTookIt) {
    OpenView();
    WaitForRocks();
    engine::Transform& stone = inView(Stone(2)).transform();
    const float ownZ = stone.position().z;
    const Vector2 pressed = AimAt(Stone(2)) + Vector2{0.03f, -0.02f};
    std::size_t since = driver.sounds().size();
    driver.press(pressed);
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject"}));
    EXPECT_EQ(piece(Stone(2)).startPos, (Vector3{pressed.x, pressed.y, ownZ}));

    const Vector2 finger{-0.4f, 0.5f};
    driver.move(finger);
    driver.frames(1);
    EXPECT_EQ(stone.position(), (Vector3{finger.x - 0.15f, finger.y + 0.2f, -3}));

    since = driver.sounds().size();
    driver.release();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"ReturnSound"}));
    EXPECT_FALSE(piece(Stone(2)).isCanMoved);
    const Vector3 home{pressed.x, pressed.y, -3};
    Vector3 was = stone.position();
    int frames = 0;
    while (stone.position() != home && frames < 200) {
        driver.frames(1);
        if (stone.position() != home) {
            ASSERT_NEAR(Vector3::distance(was, stone.position()), 2.0f / 60, 1e-5) << frames;
        }
        was = stone.position();
        ++frames;
    }
    EXPECT_FALSE(piece(Stone(2)).isCanMoved) << "until the frame after it arrives";
    driver.frames(1);
    EXPECT_EQ(stone.position(), (Vector3{pressed.x, pressed.y, ownZ}));
    EXPECT_TRUE(piece(Stone(2)).isCanMoved);
    EXPECT_TRUE(stone.gameObject().activeSelf());
}

// Over the ring anywhere, however far from its own place, a stone flies there at 1 a second at
// the depth it was dragged at; in the frame after it arrives "PutAnObject" plays, the stone
// hides and its place is drawn.
TEST_F(BonfireStonesTest, AStoneLetGoAnywhereOverTheRingFliesToItsOwnPlace) {
    BonfireController& v = OpenView();
    WaitForRocks();
    engine::SpriteRenderer& place = *v.StoneExample[4];
    ASSERT_EQ(place.gameObject().name(), "Stone5Example");
    const Vector3 goal{place.transform().position().x, place.transform().position().y, -3};
    const std::size_t since = driver.sounds().size();
    // Near the ring's right end; stone 5's place is at its left end.
    DropAt(Stone(5), kFirePlace + Vector2{0.4f, 0.05f});
    engine::Transform& stone = inView(Stone(5)).transform();
    EXPECT_EQ(CountOf("ReturnSound", since), 0);
    EXPECT_TRUE(piece(Stone(5)).IsReported());

    Vector3 was = stone.position();
    while (stone.position() != goal) {
        driver.frames(1);
        if (stone.position() != goal) {
            ASSERT_NEAR(Vector3::distance(was, stone.position()), 1.0f / 60, 1e-5);
        }
        was = stone.position();
        EXPECT_FALSE(place.isEnabled());
    }
    EXPECT_TRUE(stone.gameObject().activeSelf());
    driver.frames(1);
    EXPECT_FALSE(stone.gameObject().activeSelf());
    EXPECT_TRUE(place.isEnabled());
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject"}));
}

// The firewood comes when the eighth stone has reached its place, not when it is let go: the
// ring's outline hides then, the logs slide in at 2 a second, "LeftTheStones" plays and the
// log places show with their pulsing outline.
TEST_F(BonfireStonesTest, TheEighthStonesArrivalBringsTheFirewood) {
    BonfireController& v = OpenView();
    WaitForRocks();
    for (int s = 1; s <= BonfireController::kStones; ++s) {
        DropAt(Stone(s), kFirePlace + Vector2{0.3f, 0});
    }
    engine::Transform& logs = *v.Firewoods;
    const Vector3 start = logs.position();
    const auto drawn = [&] {
        return std::count_if(v.StoneExample.begin(), v.StoneExample.end(),
                             [](const auto& place) { return place->isEnabled(); });
    };
    // Every stone has been let go; until the last arrives the ring stays as it is.
    while (drawn() < BonfireController::kStones) {
        EXPECT_TRUE(v.StoneExampleDottedLine->gameObject().activeSelf());
        EXPECT_EQ(logs.position(), start);
        driver.frames(1);
        ASSERT_LT(scene().frame() - madeFrame, 600);
    }
    EXPECT_FALSE(v.StoneExampleDottedLine->gameObject().activeSelf());
    EXPECT_NEAR(Vector3::distance(start, logs.position()), 2.0f / 60, 1e-5) << "first step at once";

    const std::size_t since = driver.sounds().size();
    const Vector3 in{0.065f, -0.639f, 0};
    ASSERT_GE(driver.runUntil([&] { return logs.position() == in; }, 2), 0);
    EXPECT_FALSE(inView("FirePlace/FirewoodPlaces").activeSelf());
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"LeftTheStones"}));
    EXPECT_TRUE(inView("FirePlace/FirewoodPlaces").activeSelf());
    // The pulse has gone over to the fire place's outline.
    const float alpha = v.FirewoodExampleDottedLine->color().a;
    EXPECT_GT(alpha, 0);
    driver.frames(1);
    EXPECT_NEAR(std::abs(v.FirewoodExampleDottedLine->color().a - alpha), 0.02f, 1e-5);
}

// A press on a stone flying back is not taken, but its release away from the ring sends it
// back again, toward the same point, with "ReturnSound" again: one flight at 2 a second.
TEST_F(BonfireStonesTest, AStonePressedOnItsWayBackIsNotTakenAndGoesOnBack) {
    OpenView();
    WaitForRocks();
    DropAt(Stone(3), {-0.6f, 0.3f});
    driver.frames(10);
    const Vector3 home = piece(Stone(3)).startPos;
    engine::Transform& stone = inView(Stone(3)).transform();
    const std::size_t since = driver.sounds().size();
    driver.press(stone.position().xy());
    driver.frames(1);
    driver.move({0.5f, 0.5f});
    driver.frames(1);
    EXPECT_EQ(CountOf("TakeAnObject", since), 0);
    EXPECT_NE(stone.position().xy(), (Vector2{0.35f, 0.7f})) << "not dragged";
    driver.release();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"ReturnSound"}));
    EXPECT_EQ(piece(Stone(3)).startPos, home);
    const Vector3 was = stone.position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(was, stone.position()), 2.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return piece(Stone(3)).isCanMoved; }, 3), 0);
    EXPECT_EQ(stone.position(), home);
}

// Once reported a stone is the view's: a tap on it as it flies reports nothing more, so the
// last stone cannot bring the firewood twice (twice as fast, "LeftTheStones" twice).
TEST_F(BonfireStonesTest, ATapOnAStoneFlyingToItsPlaceReportsNothingMore) {
    BonfireController& v = OpenView();
    WaitForRocks();
    const std::size_t since = driver.sounds().size();
    for (int s = 1; s <= BonfireController::kStones; ++s) {
        DropAt(Stone(s), kFirePlace + Vector2{-0.35f, 0});
    }
    engine::Transform& last = inView(Stone(8)).transform();
    ASSERT_TRUE(last.gameObject().activeSelf());
    ASSERT_TRUE(driver.tap(last.position().xy()));
    driver.frames(1);
    ASSERT_TRUE(driver.tap(last.position().xy()));
    driver.frames(1);
    ASSERT_GE(driver.runUntil([&] { return !last.gameObject().activeSelf(); }, 3), 0);
    driver.frames(1);
    const Vector3 was = v.Firewoods->position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(was, v.Firewoods->position()), 2.0f / 60, 1e-5);
    driver.seconds(2);
    EXPECT_EQ(CountOf("PutAnObject", since), BonfireController::kStones);
    EXPECT_EQ(CountOf("LeftTheStones", since), 1);
    EXPECT_EQ(CountOf("ReturnSound", since), 0);
}

}  // namespace
}  // namespace camp
