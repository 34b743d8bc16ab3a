#include "KiteViewTest.h"
#include "game/Controllers/Kite/KitePanelController.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector3;

using KiteTurnTest = testing::KiteViewTest;

// After the last rail: the rails go into the example, which turns edge-on a second later and
// vanishes; the real kite turns in; 4 s after the fit the panel slides in with the materials.
TEST_F(KiteTurnTest, TheExampleTurnsAwayTheRealKiteTurnsInAndThePanelFollows) {
    OpenForTheChoice();
    Choose("DiamondKite");
    FitRail();
    ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 10), 0);
    kite::RailController* last = view().SelectedKite->GetFirstFreeRail().get();
    ASSERT_NE(last, nullptr);
    DropStickAt(last->transform().position().xy());
    const std::size_t since = driver.sounds().size();
    const int fit = driver.runUntil([&] { return last->isOpen; }, 5);
    ASSERT_GE(fit, 0);

    // The rails now belong to the example, just in front of it: 0.01, then 0.009.
    engine::Transform& ex = example("DiamondKite");
    const auto r = rails("DiamondKite");
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i]->transform().parent(), &ex);
        EXPECT_NEAR(ex.position().z - r[i]->transform().position().z, 0.01f - 0.001f * static_cast<float>(i),
                    1e-6);
    }
    // The stick is parked for good.
    EXPECT_EQ(stickAt().position().xy(), (engine::Vector2{2.614f, -0.467f}));
    driver.frames(5);
    EXPECT_EQ(stickAt().position().xy(), (engine::Vector2{2.614f, -0.467f}));
    EXPECT_FALSE(stick().isCanMoving);

    // A second later the example turns by -1 degree a frame about y, 90 frames, then hides.
    driver.frames(60 - 5 - 1);
    EXPECT_EQ(ex.rotation(), Quaternion::identity());
    driver.frames(1);
    EXPECT_EQ(ex.rotation(), Quaternion::euler(0, -1, 0));
    engine::Transform& kite = realKite("DiamondKite");
    EXPECT_FALSE(kite.gameObject().activeSelf());
    EXPECT_EQ(driver.runUntil([&] { return !ex.gameObject().activeSelf(); }, 3), 90);
    EXPECT_EQ(ex.rotation(), Quaternion::euler(0, -90, 0));
    EXPECT_TRUE(kite.gameObject().activeSelf());
    EXPECT_EQ(kite.rotation(), Quaternion::euler(0, -89, 0)) << "its first turn in the same frame";
    const int level = driver.runUntil([&] { return kite.rotation() == Quaternion::identity(); }, 3);
    EXPECT_EQ(level, 89);

    // The panel: "RodePanelForItems" 4 s after the fit, then in at 1 a second, the list at 0.065.
    EXPECT_EQ(CountOf(ViewClips(since), "RodePanelForItems"), 0);
    driver.frames(1);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"RodePanelForItems"});
    EXPECT_TRUE(view().isCanSelectedItem);
    EXPECT_FLOAT_EQ(list().position().y, 0.065f);
    const Vector3 before = panel().position();
    driver.frames(1);
    EXPECT_NEAR(before.x - panel().position().x, 1.0f / 60, 1e-5);
    RunUntilStill(panel());
    const float width = view().PanelController->DrawnWidth();
    EXPECT_NEAR(before.x - panel().position().x, width + 0.07f - 1.0f / 60, 1e-4);
    EXPECT_NEAR(panel().position().x + width / 2, view().RightBorder->position().x, 1e-4)
        << "it stops against the right edge";
}

// An example with a single rail turns right after that rail.
TEST_F(KiteTurnTest, WithOneRailTheTurnFollowsItsFit) {
    OpenForTheChoice();
    kite::KiteExampleController& diamond = exampleController("DiamondKite");
    diamond.Railds.resize(1);
    Choose("DiamondKite");
    FitRail();
    ASSERT_TRUE(diamond.Railds[0]->isOpen);
    EXPECT_EQ(diamond.Railds[0]->transform().parent(), &example("DiamondKite"));
    driver.seconds(4.1);
    EXPECT_FALSE(example("DiamondKite").gameObject().activeSelf());
    EXPECT_TRUE(view().isCanSelectedItem);
}

}  // namespace
}  // namespace camp
