/*
 * Holds down each of the three lane buttons in turn and checks that the press only scales the
 * button to 0.8 and back, with the boat's lane, the view's sounds and the log left as they were.
 */
#include "BoatFixture.h"

namespace camp {
namespace {

// The view has no "ChangeBatPosition": its lane buttons only shrink and grow back.
class BoatButtonsTest : public testing::BoatTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoatButtonsTest, ALaneButtonShrinksAndGrowsAndChangesNothing) {
    UseBareCourse();
    OpenView();
    EndTheHint();
    SettleInLane();
    driver.clearLogs();
    const std::string button = std::string(kView) + "/LeftBorder/" + GetParam();
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.press(button));
    driver.seconds(0.3);
    EXPECT_EQ(get(button).transform().localScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));
    driver.release();
    driver.seconds(0.3);
    EXPECT_EQ(get(button).transform().localScale(), (engine::Vector3{1, 1, 1}));
    // Lane 0 is where the hint's swipe up sent the boat.
    EXPECT_EQ(boat().CurrentIndexPosition, 0);
    EXPECT_TRUE(Effects(since).empty());
    // The message is built only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(driver.logs().empty()) << driver.logs().front().text;
}

INSTANTIATE_TEST_SUITE_P(Lanes, BoatButtonsTest,
                         ::testing::Values("BtnGameTop", "BtnGameMiddle", "BtnGameDown"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace camp
