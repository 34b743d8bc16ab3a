#include "BBQTest.h"
#include "engine/render/camera.h"

namespace camp {
namespace {

using engine::Vector3;
using BBQEntranceTest = testing::BBQTest;

TEST_F(BBQEntranceTest, TheFamilyWalksInOneByOneAtTwoThirdsOfAUnitASecond) {
    BBQController& v = OpenView();
    const Vector3 from0 = position("Family/FatherSide");
    driver.frames(1);  // the view's first frame: its start
    EXPECT_TRUE(inView("Family/MotherSide").activeSelf());
    EXPECT_FALSE(inView("Family/FatherSide").activeSelf());
    EXPECT_FALSE(inView("Family/PandaSide").activeSelf());
    EXPECT_EQ(v.CharactersSidePositionForExit[0], from0);

    EXPECT_EQ(FramesUntilShown("Family/FatherSide", 2), 60);
    EXPECT_EQ(FramesUntilShown("Family/PandaSide", 2), 66);

    // Each frame a walking figure steps 1/90 of a unit toward its place.
    const Vector3 at = position("Family/PandaSide");
    driver.frames(30);
    EXPECT_NEAR((position("Family/PandaSide") - at).magnitude(), 30.0f / 90.0f, 1e-4f);

    // At its place the walking figure gives way to the figure that stands there.
    const Vector3 seat = position("Family/Panda");
    ASSERT_GE(driver.runUntil([&] { return !inView("Family/PandaSide").activeSelf(); }, 5), 0);
    EXPECT_TRUE(inView("Family/Panda").activeSelf());
    EXPECT_EQ(position("Family/Panda"), seat);
}

TEST_F(BBQEntranceTest, ASecondAfterTheSonTheShelfSlidesInAndThePlatesOrder) {
    BBQController& v = OpenView();
    ASSERT_GE(driver.runUntil([&] { return inView("Family/Panda").activeSelf(); }, 10), 0);
    const float startX = v.Items->position().x;
    driver.frames(59);
    EXPECT_EQ(v.Items->position().x, startX);
    driver.frames(1);
    EXPECT_NEAR(v.Items->position().x, startX - 2.0f / 60, 1e-5f);
    EXPECT_FALSE(inView("Seat1/Bubble").activeSelf());

    // 2 a second, to x -1.35; then the orders and their sound in the same frame.
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return v.Items->position().x == -1.35f; }, 5), 0);
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_TRUE(inView("Seat" + std::to_string(seat) + "/Bubble").activeSelf()) << seat;
    }
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"RodePanelForItems"});
    EXPECT_FALSE(inView("FingerHint").activeSelf());

    // A second later the hint: its sound, and the finger from the shelf toward the grill.
    EXPECT_EQ(driver.runUntil([&] { return inView("FingerHint").activeSelf(); }, 2), 60);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"RodePanelForItems", "SoundPrompts"}));
    // Put there, it takes its first step in the same frame.
    const Vector3 step = position("FingerHint") - Vector3{0.897f, 0.007f, position("FingerHint").z};
    EXPECT_NEAR(step.magnitude(), 1.0f / 60, 1e-5f);
    EXPECT_LT(step.x, 0);
    EXPECT_LT(step.y, 0);
}

TEST_F(BBQEntranceTest, TheFingerGoesToTheGrillPulsesAndComesBack) {
    OpenViewAndWaitForTheHint();
    const engine::Vector2 grill{0.151f, -0.267f};
    ASSERT_GE(driver.runUntil([&] { return position("FingerHint").xy() == grill; }, 2), 0);
    // It shrinks to 0.7 at 0.4 a second from the frame it arrives, grows back to 1, then goes
    // back to the shelf.
    EXPECT_NEAR(inView("FingerHint").transform().localScale().x, 1 - 0.4f / 60, 1e-5f);
    ASSERT_GE(driver.runUntil([&] { return inView("FingerHint").transform().localScale().x <= 0.7f; }, 2), 0);
    ASSERT_GE(driver.runUntil([&] { return inView("FingerHint").transform().localScale().x >= 1; }, 2), 0);
    driver.frames(2);
    EXPECT_GT(position("FingerHint").x, grill.x);
    ASSERT_GE(driver.runUntil(
                  [&] {
                      return position("FingerHint").xy() == engine::Vector2{0.897f, 0.007f};
                  },
                  2),
              0);
}

TEST_F(BBQEntranceTest, TheLeftBorderStandsAtTheScreensEdgeOnceTheViewRuns) {
    OpenView();
    driver.frames(1);
    EXPECT_FLOAT_EQ(position("LeftBorder").x, scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left));
    EXPECT_FLOAT_EQ(position("LeftBorder").x, -16.0f / 9.0f);
}

}  // namespace
}  // namespace camp
