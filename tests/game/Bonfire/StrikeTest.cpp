#include "BonfireFixture.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using BonfireStrikeTest = testing::BonfireTest;

// A swipe of more than 0.5 to the right strikes: the finger hides, the match goes back by a
// 4.5th of the strip's width W at 3 a second and along it by W at 1.5, at z -4 and 0.3 below
// the box; "SetFireToMatch" plays, the flame shows, the match leaves the box, which slides 3
// away at 2; then the match may be carried and returns to where it stands now.
TEST_F(BonfireStrikeTest, ASwipeToTheRightStrikesTheMatchAlongTheStrip) {
    BonfireController& v = OpenView();
    PlaceAllStones();
    PlaceAllLogs();
    WaitForFingerHint();
    engine::Transform& box = *v.Mathces;
    engine::Transform& m = match();
    const float stroke = box.child(0).gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
    ASSERT_GT(stroke, 0.3f);
    const Vector3 atStart = m.position();
    const float y = box.position().y - 0.3f;

    Swipe({0.6f, 0});
    EXPECT_FALSE(box.find("FingerDirection")->gameObject().activeSelf());
    EXPECT_FALSE(swipeCollider().isEnabled());
    const Vector3 back{atStart.x - stroke / 4.5f, y, -4};
    ASSERT_GE(FollowMotion(m, back, 3), 0);
    driver.frames(1);
    const Vector3 along{back.x + stroke, y, -4};
    ASSERT_GE(FollowMotion(m, along, 1.5f), 0);
    EXPECT_FALSE(m.child(0).gameObject().activeSelf());

    const std::size_t since = driver.sounds().size();
    const Vector3 boxAt = box.position();
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"SetFireToMatch"}));
    EXPECT_TRUE(m.child(0).gameObject().activeSelf()) << "the flame";
    EXPECT_EQ(m.parent(), &get(kView).transform());
    EXPECT_TRUE(m.gameObject().getComponent<engine::BoxCollider2D>()->isEnabled());
    EXPECT_FALSE(v.isCanMovingMatch);
    EXPECT_NEAR(Vector3::distance(boxAt, box.position()), 2.0f / 60, 1e-5);
    EXPECT_GE(FollowMotion(box, (boxAt - Vector3{3, 0, 0}), 2), 0);
    EXPECT_EQ(m.position(), along) << "the match stays where it was struck";
    EXPECT_FALSE(v.isCanMovingMatch);
    driver.frames(1);
    EXPECT_TRUE(v.isCanMovingMatch);
    EXPECT_EQ(carried().startPos, along);
}

// Swipes that do not strike: pressed before the finger shows (the swipe's collider is
// disabled), a second swipe after the strike, and the match pressed and let go before the
// strike has ended, which neither moves nor lights anything.
TEST_F(BonfireStrikeTest, NothingStrikesBeforeTheFingerOrTwiceAndTheMatchWaitsForTheStrikeToEnd) {
    BonfireController& v = OpenView();
    PlaceAllStones();
    PlaceAllLogs();
    ASSERT_GE(driver.runUntil([&] { return match().position().z == -3; }, 5), 0);
    Swipe({0.7f, 0});
    EXPECT_EQ(StartOf("SetFireToMatch", madeSounds), -1);
    WaitForFingerHint();

    std::size_t since = driver.sounds().size();
    Swipe({0.6f, 0});
    Swipe({0.8f, 0.1f});
    driver.frames(5);
    // The lit match, back and forth along the strip, pressed and dragged on the way.
    const Vector3 struck = match().position();
    driver.press(struck.xy());
    driver.frames(1);
    driver.move({0.5f, 0.5f});
    driver.frames(3);
    EXPECT_NE(match().position().xy(), (Vector2{0.35f, 0.7f}));
    driver.release();
    driver.frames(1);
    ASSERT_GE(driver.runUntil([&] { return v.isCanMovingMatch; }, 5), 0);
    EXPECT_EQ(CountOf("SetFireToMatch", since), 1);
    EXPECT_FALSE(v.Fire->activeSelf());
    EXPECT_EQ(carried().startPos, match().position());
}

// The boundary of the swipe, where a screen of 2048 x 1024 makes every point below exact in
// world units: strictly longer than 0.5, and ending to the right of the press.
struct SwipeCase {
    const char* name;
    Vector2 to;  // from (-1, -0.5)
    bool strikes;
};

std::ostream& operator<<(std::ostream& os, const SwipeCase& c) {
    return os << c.name;
}

class BonfireSwipeEdgeTest : public testing::BonfireTest, public ::testing::WithParamInterface<SwipeCase> {
protected:
    BonfireSwipeEdgeTest() : BonfireTest(Screen2To1()) {}
    static engine::testing::DriverOptions Screen2To1() {
        engine::testing::DriverOptions options;
        options.screenWidth = 2048;
        options.screenHeight = 1024;
        return options;
    }
};

TEST_P(BonfireSwipeEdgeTest, OnlyASwipeLongerThanHalfAUnitToTheRightStrikes) {
    const SwipeCase c = GetParam();
    PlayToTheStrike();
    const Vector2 from{-1, -0.5f};
    ASSERT_TRUE(
        view().matchController->gameObject().getComponent<engine::BoxCollider2D>()->overlapsPoint(from));
    driver.press(from);
    driver.frames(1);
    driver.move(c.to);
    driver.frames(3);
    // Exact, not near: the boundary case is the boundary.
    EXPECT_EQ(view().matchController->FingerStartPosition.x, from.x);
    EXPECT_EQ(view().matchController->FingerStartPosition.y, from.y);
    EXPECT_EQ(scene().pointer().worldPosition().x, c.to.x);
    EXPECT_EQ(scene().pointer().worldPosition().y, c.to.y);
    driver.release();
    driver.frames(1);
    EXPECT_EQ(!swipeCollider().isEnabled(), c.strikes);
    EXPECT_EQ(!view().Mathces->find("FingerDirection")->gameObject().activeSelf(), c.strikes);
    driver.seconds(2);
    EXPECT_EQ(StartOf("SetFireToMatch", madeSounds) >= 0, c.strikes);
}

INSTANTIATE_TEST_SUITE_P(Swipes, BonfireSwipeEdgeTest,
                         ::testing::Values(SwipeCase{"ExactlyHalfToTheRight", {-0.5f, -0.5f}, false},
                                           SwipeCase{"JustOverHalfToTheRight", {-0.498046875f, -0.5f}, true},
                                           SwipeCase{"UpAndToTheRight", {-0.625f, -0.0625f}, true},
                                           SwipeCase{"FarToTheLeft", {-1.75f, -0.5f}, false},
                                           SwipeCase{"StraightUp", {-1, 0.25f}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace camp
