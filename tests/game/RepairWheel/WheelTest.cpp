#include <cmath>

#include "RepairWheelTest.h"

namespace camp {
namespace {

using engine::Vector3;

class WheelGateTest : public testing::RepairWheelTest {
protected:
    void SetUp() override { OpenViewForTaps(); }
    // Taps the wheel and tells whether the wheel change began.
    bool TapWheel() {
        const std::size_t since = mark();
        EXPECT_TRUE(driver.tap("Wheel"));
        driver.frames(2);
        return Starts("TookOffTheWheel", since) > 0;
    }
};

TEST_F(WheelGateTest, TheWheelIgnoresPressesUntilItsFourBoltsAreInThePanel) {
    EXPECT_FALSE(TapWheel());
    ASSERT_TRUE(steps.TakeTheWrench());
    EXPECT_FALSE(TapWheel());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(steps.UnscrewBolt(i));
    }
    EXPECT_FALSE(TapWheel());
    ASSERT_TRUE(steps.UnscrewBolt(3));
    EXPECT_TRUE(TapWheel());
    // The wheel takes its first tap only.
    EXPECT_FALSE(view().IsCanClickWheel);
    driver.frames(10);
    EXPECT_FALSE(TapWheel());
}

// All four bolts are in the panel; the hint stands on the wheel.
class WheelTest : public testing::RepairWheelTest {
protected:
    void SetUp() override {
        OpenViewForTaps();
        ASSERT_TRUE(steps.TakeTheWrench());
        ASSERT_TRUE(steps.UnscrewAllBolts());
        driver.seconds(1);  // the bolt panel is out
    }
    Vector3 BoltsCentre() {
        Vector3 sum;
        for (int i = 0; i < 4; ++i) {
            sum += bolt(i).transform().position();
        }
        return sum / 4;
    }
};

TEST_F(WheelTest, TheFlatWheelDropsAwayAndTheNewOneRisesWithItsHubWhereTheBoltsWait) {
    engine::Transform& wheel = view().Wheel->transform();
    const Vector3 S = wheel.position();
    const std::size_t since = mark();
    ASSERT_TRUE(driver.press("Wheel"));
    driver.frames(1);
    driver.release();
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TookOffTheWheel"}));
    EXPECT_FALSE(view().isShowingArrow);

    // Down 2 at 3 units a second, the first step in the tap's frame.
    const int down = static_cast<int>(std::ceil(2 / (3.0f / 60)));
    driver.frames(down - 2);
    EXPECT_EQ(sprite(*view().Wheel).sprite(), "WheelFlatTyre");
    EXPECT_FALSE(view().isCanMoveFreeBolds);
    EXPECT_NE(wheel.position(), (Vector3{S.x, S.y - 2, S.z}));
    driver.frames(1);
    // There it turns into the new wheel and, in the same frame, takes its first step up.
    EXPECT_EQ(sprite(*view().Wheel).sprite(), "WheelNewTyre");
    EXPECT_TRUE(view().isCanMoveFreeBolds);
    EXPECT_NEAR(Vector3::distance(wheel.position(), {S.x, S.y - 2, S.z}), 2.0f / 60, 1e-5f);

    // Up at 2 units a second to 0.011 left of and 0.22 below where the flat one stood.
    const Vector3 inPlace{S.x - 0.011f, S.y - 0.22f, S.z};
    const int up =
        static_cast<int>(std::ceil(Vector3::distance(wheel.position(), inPlace) / (2.0f / 60) - 1e-3f));
    driver.frames(up - 1);
    EXPECT_NE(wheel.position(), inPlace);
    EXPECT_FALSE(view().isCanClickedBoldsInPanel);
    const std::size_t rise = mark();
    driver.frames(1);
    EXPECT_EQ(wheel.position(), inPlace);
    EXPECT_TRUE(view().isCanClickedBoldsInPanel);
    EXPECT_FALSE(view().isFinish);
    EXPECT_TRUE(MagicSince(rise));
    EXPECT_TRUE(view().Particle->isPlaying());
    const engine::Bounds drawn = sprite(*view().Wheel).bounds();
    EXPECT_NEAR(drawn.center.x, BoltsCentre().x, 1e-4f);
    EXPECT_NEAR(drawn.center.y, BoltsCentre().y, 1e-4f);

    // The arrows now turn the other way; the wheel's colliders are gone or off.
    EXPECT_TRUE(view().isFlipArrows);
    EXPECT_TRUE(sprite(*view().Arrows).flipX());
    EXPECT_FALSE(view().Wheel->getComponent<engine::BoxCollider2D>()->isEnabled());
    driver.frames(1);
    EXPECT_EQ(view().Wheel->getComponent<engine::PolygonCollider2D>(), nullptr);
    EXPECT_EQ(driver.findPressable("Wheel"), nullptr);
}

TEST_F(WheelTest, TheBoltPanelSlidesBackInWithTheBoltsOnIt) {
    const float x = view().PanelForBolds->position().x;
    const float w = spriteWidth(view().PanelForBolds);
    ASSERT_TRUE(steps.ChangeTheWheel());
    driver.seconds(1);
    EXPECT_NEAR(view().PanelForBolds->position().x, x - (w + w / 5), 1e-5f);
    for (engine::GameObject* place : panelBolts()) {
        EXPECT_TRUE(place->activeInHierarchy());
    }
}

// The bolt hint, a second after the new wheel is in place.
enum class BeforeTheHint { Nothing, APanelBoltPressed, ABoltDraggedEarlierInTheRun };

class BoltHintTest : public WheelTest, public ::testing::WithParamInterface<BeforeTheHint> {};

TEST_P(BoltHintTest, TheHintShowsOnTheFirstPanelBoltOnlyIfNothingCameFirst) {
    if (GetParam() == BeforeTheHint::ABoltDraggedEarlierInTheRun) {
        GameCore::IsCanHitFreeBold = true;
    }
    ASSERT_TRUE(driver.tap("Wheel"));
    ASSERT_TRUE(steps.Until([&] { return view().isCanClickedBoldsInPanel; }, 5));
    const std::int64_t inPlace = scene().frame();
    if (GetParam() == BeforeTheHint::APanelBoltPressed) {
        driver.frames(20);
        ASSERT_TRUE(driver.tap("PlaceForBold"));
        EXPECT_TRUE(view().IsCanMovingFreeBold);
    }
    ASSERT_TRUE(steps.Until([&] { return scene().frame() == inPlace + 59; }, 2));
    EXPECT_FALSE(view().isShowingArrow);
    driver.frames(1);
    EXPECT_TRUE(view().IsCanMovingFreeBold);
    const bool shows = GetParam() == BeforeTheHint::Nothing;
    EXPECT_EQ(view().isShowingArrow, shows);
    if (shows) {
        EXPECT_NEAR(view().Arrow->transform().position().x, view().FreeBolds.front()->position().x, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoltHintTest,
                         ::testing::Values(BeforeTheHint::Nothing, BeforeTheHint::APanelBoltPressed,
                                           BeforeTheHint::ABoltDraggedEarlierInTheRun));

}  // namespace
}  // namespace camp
