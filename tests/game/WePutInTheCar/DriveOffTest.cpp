#include "BusViewTest.h"

namespace camp {
namespace {

using BusDriveOffTest = testing::BusViewTest;
using engine::Vector3;

TEST_F(BusDriveOffTest, WithTheFatherSeatedTheBusDrivesOffToTheRoadTrip) {
    WePutInTheCarConrtoller& v = OpenView();
    BoardEveryone();
    const std::int64_t seated = scene().frame();
    const Vector3 stop = v.Bus->position();
    const float rest = inView("Bus/Body").transform().localPosition().y;

    ASSERT_GE(driver.runUntil([&] { return StartOf("TheCarDroveOff") >= 0; }), 0);
    EXPECT_EQ(StartOf("TheCarDroveOff"), seated + 30);
    EXPECT_TRUE(v.isEffectOfRiding);
    driver.frames(30);
    EXPECT_NE(inView("Bus/Body").transform().localPosition().y, rest);

    // 5.5 units at 2 a second: 165 frames, the first one in the frame of the sound.
    driver.frames(165 - 31);
    EXPECT_EQ(v.Bus->position(), (stop + Vector3{5.5f, 0, 0}));
    EXPECT_FALSE(v.isCanPlaySounds);
    EXPECT_GE(driver.runUntil([&] { return find("Main/RoadToTheCamp(Clone)") != nullptr; }, 10), 0);
    driver.frames(1);
    EXPECT_EQ(find(kView), nullptr);
}

TEST_F(BusDriveOffTest, BackDuringTheDriveOffLeadsToTheMenuAndNeverToTheRoad) {
    WePutInTheCarConrtoller& v = OpenView();
    BoardEveryone();
    ASSERT_GE(driver.runUntil([&] { return StartOf("TheCarDroveOff") >= 0; }), 0);
    // Late enough that the bus arrives while the shell still waits before fading.
    driver.frames(140);
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap("BtnBack"));
    // The button grows back to full size before it acts.
    ASSERT_GE(driver.runUntil([&] { return v.isBtnBackCliced; }, 1), 0);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BtnBack"});

    bool roadMade = false;
    const int frames = driver.runUntil(
        [&] {
            roadMade = roadMade || find("Main/RoadToTheCamp(Clone)") != nullptr;
            return get("Main/MainMenu").activeSelf() && find(kView) == nullptr;
        },
        10);
    EXPECT_GE(frames, 0);
    driver.seconds(5);
    EXPECT_FALSE(roadMade);
    EXPECT_EQ(find("Main/RoadToTheCamp(Clone)"), nullptr);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
}

}  // namespace
}  // namespace camp
