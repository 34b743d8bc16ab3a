#include <cmath>

#include "BonfireFixture.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

struct LogCase {
    int log;
    float startAngle;
    float endAngle;
    int turns;  // steps of 3 degrees, one a frame
};

std::ostream& operator<<(std::ostream& os, const LogCase& c) {
    return os << "log " << c.log;
}

class BonfireLogTest : public testing::BonfireTest, public ::testing::WithParamInterface<LogCase> {};

// A log let go over the fire place flies at half a unit a second to its own place. Lying turned
// so that its rotation's z is below 0, it turns 3 degrees a step (0.01 s: a frame) until that z
// is 0 or more; lying the other way it keeps its angle. In the frame after it arrives "PutBoard"
// plays, the log hides and its place is drawn.
TEST_P(BonfireLogTest, ALogOverTheFirePlaceFliesToItsPlaceTurningBackIfItLiesTheOtherWay) {
    const LogCase c = GetParam();
    BonfireController& v = OpenView();
    PlaceAllStones();
    engine::Transform& log = inView(Log(c.log)).transform();
    EXPECT_NEAR(log.rotation().zDegrees(), c.startAngle, 1e-3);
    engine::SpriteRenderer& place = *v.FirewoodExample[static_cast<std::size_t>(c.log - 1)];
    const Vector3 goal{place.transform().position().x, place.transform().position().y, -3};

    const std::size_t since = driver.sounds().size();
    DropAt(Log(c.log), kFirePlace + Vector2{0.15f, 0.05f});
    // The release's frame has taken the first turn already.
    int turns = c.turns > 0 ? 1 : 0;
    float angle = log.rotation().zDegrees();
    Vector3 was = log.position();
    while (log.position() != goal) {
        driver.frames(1);
        const float now = log.rotation().zDegrees();
        if (now != angle) {
            EXPECT_NEAR(now - angle, 3, 1e-3);
            ++turns;
        }
        angle = now;
        if (log.position() != goal) {
            ASSERT_NEAR(Vector3::distance(was, log.position()), 0.5f / 60, 1e-5);
        }
        was = log.position();
        ASSERT_LT(scene().frame() - madeFrame, 2000);
    }
    EXPECT_EQ(turns, c.turns);
    EXPECT_NEAR(log.rotation().zDegrees(), c.endAngle, 1e-3);
    EXPECT_GE(log.rotation().z, 0);
    EXPECT_FALSE(place.isEnabled());
    driver.frames(1);
    EXPECT_FALSE(log.gameObject().activeSelf());
    EXPECT_TRUE(place.isEnabled());
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutBoard"}));
}

INSTANTIATE_TEST_SUITE_P(EveryLog, BonfireLogTest,
                         ::testing::Values(LogCase{1, -20, 1, 7}, LogCase{2, 10, 10, 0},
                                           LogCase{3, -35, 1, 12}),
                         [](const auto& row) { return "Log" + std::to_string(row.param.log); });

using BonfireFirewoodTest = testing::BonfireTest;

// Let go elsewhere a log flies back at 1 a second to where the finger took it.
TEST_F(BonfireFirewoodTest, ALogLetGoAwayFromTheFirePlaceFliesBackAtOneUnitASecond) {
    OpenView();
    PlaceAllStones();
    const std::size_t since = driver.sounds().size();
    DropAt(Log(2), {0.9f, 0.4f});
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "ReturnSound"}));
    const Vector3 home = piece(Log(2)).startPos;
    engine::Transform& log = inView(Log(2)).transform();
    EXPECT_GT(FollowMotion(log, {home.x, home.y, -3}, 1), 0);
    driver.frames(1);
    EXPECT_EQ(log.position(), home);
    EXPECT_TRUE(piece(Log(2)).isCanMoved);
}

}  // namespace
}  // namespace camp
