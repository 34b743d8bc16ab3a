#include "RepairMotorTest.h"
#include "engine/audio/audio_source.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"

namespace camp {
namespace {

using engine::Vector3;
using testing::RepairMotorTest;

constexpr std::string_view kRoad = "Main/RoadToTheCamp(Clone)";

class KeyTest : public RepairMotorTest {
protected:
    void SetUp() override {
        // As the road trip leaves it: the engine repair chosen, the road's place kept.
        GameCore::isRefurbishedMotor = true;
        GameCore::MapPosition = {-6, -0.11f, 1};
        OpenViewForTaps();
        RepairUntilTheLock();
        driver.seconds(1);
    }
    float KeyDegrees() { return key().rotation().zDegrees(); }
    float Volume() { return get(kView).getComponent<engine::AudioSource>()->volume(); }
    // Taps the key and runs until the button has grown back and acted (the first turn).
    void TapKey() {
        ASSERT_TRUE(driver.tap("Key"));
        ASSERT_GE(driver.runUntil([&] { return KeyDegrees() != 0; }, 1), 0);
    }
    // Runs until "CarGotWoundUp" starts: the frame the turning ends.
    std::int64_t RunUntilTurned(std::size_t since) {
        EXPECT_GE(driver.runUntil([&] { return StartOf("CarGotWoundUp", since) >= 0; }, 2), 0);
        return scene().frame();
    }
};

TEST_F(KeyTest, TheKeyTurnsATwoAndAHalfDegreeStepAFrameAndIsDoneAtTheThirtySeventh) {
    const std::size_t since = mark();
    TapKey();
    EXPECT_NEAR(KeyDegrees(), -2.5f, 1e-3);
    int turns = 1;
    while (StartOf("CarGotWoundUp", since) < 0 && turns < 60) {
        driver.frames(1);
        ++turns;
        EXPECT_NEAR(KeyDegrees(), -2.5f * static_cast<float>(turns), 1e-3) << turns;
        if (turns == 36) {
            // Ninety degrees is not yet enough: the quaternion's z is -0.7071.
            EXPECT_NEAR(key().rotation().z, -0.7071f, 1e-4);
            EXPECT_EQ(StartOf("CarGotWoundUp", since), -1);
        }
    }
    EXPECT_EQ(turns, 37);
    EXPECT_LT(key().rotation().z, -0.72f);
    driver.frames(10);
    EXPECT_NEAR(KeyDegrees(), -92.5f, 1e-3);
}

TEST_F(KeyTest, TheEngineStartsLoudTheLockGoesAndTheBusShakesBackToWhereItWas) {
    const float lockX = lock().position().x;
    const Vector3 bus = view().Bus->localPosition();
    const std::size_t since = mark();
    TapKey();
    const std::int64_t turned = RunUntilTurned(since);

    // The lock slides back out at 1 a second.
    EXPECT_NEAR(lock().position().x, lockX + 1.0f / 60, 1e-5);
    ASSERT_GE(driver.runUntil([&] { return std::abs(lock().position().x - (lockX + 1)) < 1e-5f; }, 2), 0);
    EXPECT_EQ(scene().frame() - turned + 1, 60);

    // "CarGotWoundUp" loops and stops 2.15 s later.
    std::int64_t started = -1;
    std::int64_t stopped = -1;
    for (std::size_t i = since; i < driver.sounds().size(); ++i) {
        const engine::SoundEvent& e = driver.sounds()[i];
        if (e.object == kView && e.clip == "CarGotWoundUp") {
            (e.kind == engine::SoundEvent::Kind::Start ? started : stopped) = e.frame;
            if (e.kind == engine::SoundEvent::Kind::Start) {
                EXPECT_TRUE(e.loop);
            }
        }
    }
    if (stopped < 0) {
        driver.seconds(2);
        for (std::size_t i = since; i < driver.sounds().size(); ++i) {
            const engine::SoundEvent& e = driver.sounds()[i];
            if (e.object == kView && e.clip == "CarGotWoundUp" && e.kind == engine::SoundEvent::Kind::Stop) {
                stopped = e.frame;
            }
        }
    }
    EXPECT_EQ(started, turned);
    EXPECT_EQ(stopped - started, 129);  // 2.15 s
    EXPECT_EQ(view().Bus->localPosition(), bus);
}

TEST_F(KeyTest, SixteenShakeStepsAPartThenOneRequestForTheRoadASecondAndAHalfLater) {
    const Vector3 bus = view().Bus->localPosition();
    const std::size_t since = mark();
    TapKey();
    const std::int64_t turned = RunUntilTurned(since);

    // Left, down, up, right by 0.009, 0.05 s apart (three frames), four times over.
    const Vector3 steps[] = {{-0.009f, 0, 0}, {0, -0.009f, 0}, {0, 0.009f, 0}, {0.009f, 0, 0}};
    Vector3 expected = bus;
    for (int i = 0; i < 16; ++i) {
        expected = expected + steps[i % 4];
        EXPECT_EQ(view().Bus->localPosition(), expected) << i;
        driver.frames(3);
    }
    EXPECT_EQ(view().Bus->localPosition(), bus);

    // 1.3 s after the last turn the view asks for the road: the shell fades its sounds from then.
    ASSERT_GE(driver.runUntil([&] { return Volume() < 1; }, 2), 0);
    EXPECT_EQ(scene().frame() - turned, 78);
    ASSERT_GE(driver.runUntil([&] { return find(kRoad) != nullptr; }, 10), 0);
    EXPECT_EQ(find(kView), nullptr);
    EXPECT_TRUE(GameCore::StartMovingBroken.empty());
    EXPECT_TRUE(GameCore::ReplacedDetail.empty());

    // The road resumes a little before where the bus stopped.
    driver.frames(1);
    const engine::Transform& road = *get(kRoad).getComponent<RoadToTheCampController>()->Map;
    EXPECT_NEAR(road.position().x, -6 + 2.5f - 1.5f / 60, 0.05f);
}

TEST_F(KeyTest, ASecondTapOnTheKeyChangesNothing) {
    const std::size_t since = mark();
    TapKey();
    driver.frames(5);
    ASSERT_TRUE(driver.tap("Key"));
    driver.frames(3);
    RunUntilTurned(since);
    ASSERT_TRUE(driver.tap("Key"));
    ASSERT_GE(driver.runUntil([&] { return find(kRoad) != nullptr; }, 10), 0);
    driver.seconds(3);
    EXPECT_EQ(Starts("CarGotWoundUp", since), 1);
    int finishSounds = 0;
    for (const std::string& clip : driver.clipsStarted(since)) {
        finishSounds += clip.rfind("FinishSound", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(finishSounds, 1);
    EXPECT_NE(find(kRoad), nullptr);
}

}  // namespace
}  // namespace camp
