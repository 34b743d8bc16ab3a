#include <string>
#include <vector>

#include "BoatFixture.h"
#include "engine/scene/message.h"
#include "game/Controllers/Boat/ControlController.h"

namespace camp {
namespace {

// Beside the view's controller on its object: hears every lane-change request the swipe area
// sends.
class RequestSpy final : public engine::Behaviour {
public:
    void ChangeBoatPosition(const std::string& direction) { requests.push_back(direction); }
    std::span<const engine::MessageHandler> messages() const override {
        static const engine::MessageHandler table[] = {
            engine::handler<&RequestSpy::ChangeBoatPosition>("ChangeBoatPosition"),
        };
        return table;
    }
    std::vector<std::string> requests;
};

class BoatSwipeTest : public testing::BoatTest {
protected:
    void SetUp() override {
        OpenView();
        WaitForTaps();
        spy = &get(kView).addComponent<RequestSpy>();
    }
    // A press at `from`, then one move a frame through `to`, then a release.
    void Drag(engine::Vector2 from, const std::vector<float>& ys) {
        driver.press(from);
        driver.frames(1);
        for (const float y : ys) {
            driver.move({from.x, y});
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }
    RequestSpy* spy = nullptr;
};

// Points whose screen rows are whole pixels at 1080 rows, so 0.25 is exactly 0.25 back in the
// world.
struct SwipeCase {
    float fromY;
    float toY;
    std::vector<std::string> requests;
};

class BoatSwipeLengthTest : public BoatSwipeTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(BoatSwipeLengthTest, OnlyADragOfMoreThanAQuarterAsksForALane) {
    const SwipeCase& c = GetParam();
    Drag({0.5f, c.fromY}, {c.toY});
    EXPECT_EQ(spy->requests, c.requests);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BoatSwipeLengthTest,
                         ::testing::Values(SwipeCase{-0.5f, -0.25f, {}}, SwipeCase{-0.25f, -0.5f, {}},
                                           SwipeCase{-0.5f, -0.2f, {"Up"}}, SwipeCase{-0.2f, -0.5f, {"Down"}},
                                           SwipeCase{-0.5f, -0.45f, {}}),
                         [](const auto& row) {
                             const SwipeCase& c = row.param;
                             const int cents =
                                 static_cast<int>((c.toY - c.fromY) * 100 + (c.toY > c.fromY ? 0.5f : -0.5f));
                             return (cents > 0 ? "Up" : "Down") + std::to_string(cents > 0 ? cents : -cents);
                         });

TEST_F(BoatSwipeTest, OnePressAsksOnceWhereverItGoesOnAndTheNextPressAsksAgain) {
    // Up past the quarter, then all the way down and back up, in one press.
    Drag({0.5f, -0.5f}, {-0.4f, -0.3f, -0.2f, -0.1f, -0.6f, -0.9f, -0.2f});
    EXPECT_EQ(spy->requests, std::vector<std::string>{"Up"});
    Drag({0.5f, -0.2f}, {-0.3f, -0.5f});
    EXPECT_EQ(spy->requests, (std::vector<std::string>{"Up", "Down"}));
}

TEST_F(BoatSwipeTest, TheRequestGoesAtTheFirstDragEventPastTheQuarter) {
    driver.press({0.5f, -0.5f});
    driver.frames(1);
    for (const float y : {-0.4f, -0.3f}) {
        driver.move({0.5f, y});
        driver.frames(1);
        EXPECT_TRUE(spy->requests.empty()) << y;
    }
    driver.move({0.5f, -0.2f});
    driver.frames(1);
    EXPECT_EQ(spy->requests, std::vector<std::string>{"Up"});
    EXPECT_FALSE(get(std::string(kView) + "/Control").getComponent<ControlController>()->inCan);
    driver.release();
    driver.frames(1);
}

}  // namespace
}  // namespace camp
