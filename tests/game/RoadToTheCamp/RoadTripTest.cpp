#include "RoadTest.h"

#include "RepairMotor/RepairMotorPlay.h"
#include "RepairWheel/WheelChangeSteps.h"
#include "game/Controllers/PlayerPrefsController.h"
#include "game/Scenes/RepairPlaceholder.h"

namespace camp {
namespace {

using RoadTripTest = testing::RoadTest;
using testing::kRoad;

// The views under "Main" as the trip goes, each written down once when it appears.
class ViewTrail {
public:
    explicit ViewTrail(engine::Transform& main) : main_(&main) {}
    void look() {
        for (int i = 0; i < main_->childCount(); ++i) {
            const engine::GameObject& child = main_->child(i).gameObject();
            const std::string& name = child.name();
            if (name != "MainMenu" && name != "Particles" && child.activeInHierarchy() &&
                (trail_.empty() || trail_.back() != name)) {
                trail_.push_back(name);
            }
        }
    }
    const std::vector<std::string>& trail() const { return trail_; }

private:
    engine::Transform* main_;
    std::vector<std::string> trail_;
};

// The repair views that wait for the child are played through; a stand-in hands back by itself.
void PlayRepair(engine::testing::Driver& driver) {
    if (testing::WheelChangeSteps wheel(driver); wheel.IsOpen()) {
        ASSERT_TRUE(wheel.PlayThrough());
    }
    if (driver.find(testing::RepairMotorPlay::kView) != nullptr) {
        ASSERT_TRUE(testing::RepairMotorPlay(driver).PlayThrough());
    }
}

TEST_F(RoadTripTest, ATripCrashesIntoBothRepairsAndReachesTheCampMap) {
    ViewTrail views(get("Main").transform());
    openRoad();
    waitForFinger();
    tapButton("BtnManagement");

    // First crash: 1 s later a repair, with no finish effects on the way.
    ASSERT_GE(rideUntilCrash(), 0);
    std::size_t since = mark();
    ASSERT_GE(driver.runUntil(
                  [&] {
                      views.look();
                      return find(kRoad) == nullptr;
                  },
                  5),
              0);
    EXPECT_FALSE(finishSoundSince(since));
    EXPECT_TRUE(GameCore::IsRepairedBus);

    // The repair sends the trip back to the road, with finish effects; the spare tyre is gone.
    since = mark();
    views.look();
    PlayRepair(driver);
    ASSERT_GE(driver.runUntil(
                  [&] {
                      views.look();
                      return find(kRoad) != nullptr;
                  },
                  10),
              0);
    EXPECT_TRUE(finishSoundSince(since));
    driver.frames(1);
    EXPECT_FALSE(road().Spareitem->activeSelf());
    EXPECT_GT(placedObstacles().childCount(), 0);

    // Second crash, without a tap: the bus rides on in the lane it resumed in.
    ASSERT_GE(rideUntilCrash(), 0);
    ASSERT_GE(driver.runUntil(
                  [&] {
                      views.look();
                      return find(kRoad) == nullptr;
                  },
                  5),
              0);
    views.look();
    PlayRepair(driver);
    ASSERT_GE(driver.runUntil(
                  [&] {
                      views.look();
                      return find(kRoad) != nullptr;
                  },
                  10),
              0);
    EXPECT_TRUE(GameCore::isRefurbishedMotor && GameCore::isRefurbishedWheel);
    EXPECT_EQ(placedObstacles().childCount(), 0);

    // The clear road ends at the camp.
    ASSERT_GE(driver.runUntil(
                  [&] {
                      views.look();
                      return find("Map(Clone)") != nullptr;
                  },
                  30),
              0);
    views.look();
    EXPECT_EQ(get("Map(Clone)").transform().position(), (engine::Vector3{8.93f, 0, 0}));
    EXPECT_TRUE(PlayerPrefsController::GetEnambleView());

    ASSERT_EQ(views.trail().size(), 6u);
    EXPECT_EQ(views.trail()[0], kRoad);
    EXPECT_EQ(views.trail()[2], kRoad);
    EXPECT_EQ(views.trail()[4], kRoad);
    EXPECT_EQ(views.trail()[5], "Map(Clone)");
    // One repair each, in the order the draw chose.
    EXPECT_NE(views.trail()[1], views.trail()[3]);
    for (const std::string& repair : {views.trail()[1], views.trail()[3]}) {
        EXPECT_TRUE(repair == "RepairMotor(Clone)" || repair == "RepairWheel(Clone)") << repair;
    }
}

TEST_F(RoadTripTest, ARepairStandInMarksTheBusRepairedAndReturnsToTheRoadASecondLater) {
    shell().RepairWheel = RepairPlaceholderTemplate(ViewsType::RepairWheel);
    shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::RepairWheel);
    ASSERT_GE(driver.runUntil([&] { return find("RepairWheel(Clone)") != nullptr; }), 0);
    EXPECT_TRUE(GameCore::IsRepairedBus);
    EXPECT_FALSE(GameCore::isRefurbishedWheel);
    // It asks at 1 s; the shell's finish sound follows its 0.5 s wait.
    const std::size_t since = mark();
    EXPECT_EQ(driver.runUntil([&] { return finishSoundSince(since); }, 3), 90);
    ASSERT_GE(driver.runUntil([&] { return find(kRoad) != nullptr; }, 10), 0);
    EXPECT_EQ(find("RepairWheel(Clone)"), nullptr);
}

}  // namespace
}  // namespace camp
