#include "FishingFixture.h"

namespace camp {
namespace {

using engine::Vector3;

class EndTest : public testing::FishingTest {
protected:
    // The clock with its last seconds to go, and until it shows "00:00": the end comes a
    // second later.
    void PlayToTheLastSecond() {
        PlayToTheClock();
        view().TimeCount = 2;
        ASSERT_GE(driver.runUntil([&] { return view().TextTime->text() == "00:00"; }, 3), 0);
    }
    // The frame the shell's finish sound started in at or after `since`, or -1: a request for
    // the map is followed by it after the host's 0.5 s wait.
    std::int64_t FinishSoundAt(std::size_t since) const {
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip.rfind("FinishSound_", 0) == 0) {
                return log[i].frame;
            }
        }
        return -1;
    }
    void ExpectBackOnTheMap() {
        ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 8), 0);
        ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }, 2), 0);
    }
};

// At the end a running cast stops where it is and the line comes in at 1.5 units a second;
// the water takes no more taps. With the hook empty the clock's texts go, and 1.3 s later the
// view asks for the map (the finish sound follows the host's 0.5 s wait).
TEST_F(EndTest, WithAnEmptyHookTheLineComesInTheTextsGoAndTheViewLeaves) {
    PlayToTheLastSecond();
    FishingController& v = view();
    driver.seconds(0.5);
    TapWater(kWaterRight);
    ASSERT_GE(
        driver.runUntil([&] { return v.TimeCount == 0 && !v.TextTime->gameObject().activeSelf(); }, 0.5), -1);
    ASSERT_TRUE(IsLineShown()) << "the cast was still out";
    ASSERT_GE(driver.runUntil(
                  [&] { return !TakesTaps() && v.TimeCount == 0 && line().position(0) == v.RodPoint(); }, 1),
              0);
    const std::size_t since = driver.sounds().size();
    Vector3 previous = line().position(1);
    std::int64_t textsGone = -1;
    for (int frame = 0; FinishSoundAt(since) < 0; ++frame) {
        ASSERT_LT(frame, 5 * 60);
        if (frame == 5) {
            driver.press(kWaterLeft);  // taken by nothing
        } else if (frame == 6) {
            driver.release();
        }
        driver.frames(1);
        if (v.TextTime->gameObject().activeSelf()) {
            const Vector3 end = line().position(1);
            EXPECT_LE(Vector3::distance(end, previous), 1.5f / 60 + 1e-5f);
            if (end != v.RodPoint()) {
                EXPECT_EQ(hook().position(), (Vector3{end.x, end.y, -3}));
            }
            previous = end;
        } else if (textsGone < 0) {
            textsGone = scene().frame();
            EXPECT_EQ(line().position(1), v.RodPoint()) << "in";
        }
    }
    EXPECT_FALSE(v.ResultTime->gameObject().activeSelf());
    EXPECT_TRUE(v.GameResults->activeSelf());
    EXPECT_EQ(FinishSoundAt(since) - textsGone, Frames(1.3 + 0.5));
    ExpectBackOnTheMap();
}

// A fish on the hook at the end rides in with the reel-in, lands and counts, and the view asks
// for the map 1.5 s after the landing.
TEST_F(EndTest, AFishOnTheHookAtTheEndLandsCountsAndTheViewLeaves) {
    PlayToTheLastSecond();
    FishingController& v = view();
    driver.seconds(0.3);
    TapWater(kWaterLeft);
    // A fish meets the hook on its way out.
    FishController& f = FishAt(0, {-6, -4});
    for (int frame = 0; f.transform().parent() != &hook(); ++frame) {
        ASSERT_LT(frame, 10);
        f.transform().setPosition(hook().position() + Vector3{0, -0.05f, 0});
        driver.frames(1);
    }
    ASSERT_TRUE(v.TextTime->gameObject().activeSelf()) << "before the end";
    ASSERT_GE(driver.runUntil([&] { return v.CountFishCollected->text() == "1"; }, 5), 0);
    EXPECT_FALSE(v.TextTime->gameObject().activeSelf());
    const std::int64_t landed = scene().frame();
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return FinishSoundAt(since) >= 0; }, 3), 0);
    EXPECT_EQ(FinishSoundAt(since) - landed, Frames(1.5 + 0.5));
    ExpectBackOnTheMap();
}

// From "00:00" on the clock reads 0: a fish that lands in that last second still counts and
// asks for the map itself, a second before the clock's own request; the view leaves all the
// same. (A fish on the resting hook, and a cast just below the rod: it lands about 4.5 s on.)
TEST_F(EndTest, AFishLandingInTheLastSecondCountsAndTheViewStillLeaves) {
    PlayToTheClock();
    FishingController& v = view();
    v.TimeCount = 5;
    ASSERT_GE(driver.runUntil([&] { return v.TextTime->text() == "00:04"; }, 3), 0);
    FishController& f = FishAt(0, (hook().position() + Vector3{0, -0.05f, 0}).xy());
    driver.frames(1);
    ASSERT_EQ(f.transform().parent(), &hook());
    TapWater({v.RodPoint().x - 0.01f, -0.05f});  // the water's top, just left of the rod
    ASSERT_GE(driver.runUntil([&] { return v.TimeCount == 0; }, 5), 0);
    const std::int64_t lastSecond = scene().frame();
    ASSERT_GE(driver.runUntil([&] { return v.CountFishCollected->text() == "1"; }, 3), 0);
    EXPECT_LT(scene().frame() - lastSecond, 60) << "landed before the clock's end";
    EXPECT_FALSE(v.TextTime->gameObject().activeSelf()) << "the landing's finish hid the clock";
    ExpectBackOnTheMap();
}

}  // namespace
}  // namespace camp
