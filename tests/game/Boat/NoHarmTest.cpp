#include "BoatFixture.h"
#include "engine/core/log.h"

namespace camp {
namespace {

// Odd input at odd moments: nothing breaks, nothing sticks, and the race still reaches the map.
class BoatNoHarmTest : public testing::BoatTest {
protected:
    bool NoErrors() {
        for (const auto& line : driver.logs()) {
            if (line.level == engine::log::Level::Error) {
                ADD_FAILURE() << line.text;
                return false;
            }
        }
        return true;
    }
};

TEST_F(BoatNoHarmTest, SwipesAndTapsWhileTheScreenFadesInAreBlocked) {
    BoatController& v = OpenView();
    for (int i = 0; i < 3; ++i) {
        SwipeUp();
        driver.tap(std::string(kView) + "/LeftBorder/BtnBack");
    }
    EXPECT_FALSE(v.isClickBack) << "the fade sprite took the taps";
    ReachTheHint();
    EXPECT_TRUE(v.IsHint);
    EXPECT_TRUE(NoErrors());
}

TEST_F(BoatNoHarmTest, BackTwiceAndSwipesAfterBackLeaveOnce) {
    OpenView();
    ReachTheHint();
    view().ClickBtnBack();
    view().ClickBtnBack();
    SwipeUp();
    SwipeDown();
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    driver.seconds(2);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().isChangingLevel);
    EXPECT_TRUE(NoErrors());
}

// The whole course as made, swiping up and down all the way: through rocks, bridges, zones,
// coins and bonuses to the finish and the map.
TEST_F(BoatNoHarmTest, AWholeRaceOfRestlessSwipesEndsOnTheMap) {
    OpenView();
    EndTheHint();
    bool up = false;
    const int ran = driver.runUntil(
        [&] {
            if (find(kView) == nullptr) {
                return true;
            }
            if (scene().frame() % 20 == 0 && !view().isClickBack) {
                Swipe(up ? 0.4f : -0.4f);
                if (boat().CurrentIndexPosition == 0 || boat().CurrentIndexPosition == 2) {
                    up = !up;
                }
            }
            return false;
        },
        180);
    ASSERT_GE(ran, 0) << "the race never ended";
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }, 2), 0);
    EXPECT_TRUE(NoErrors());
}

}  // namespace
}  // namespace camp
