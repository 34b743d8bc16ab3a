#include "BBQTest.h"

namespace camp {
namespace {

using engine::Vector3;
using BBQExitTest = testing::BBQTest;

TEST_F(BBQExitTest, AfterTheNinthServingTheFamilyLeavesAndTheViewAsksForTheMapOnce) {
    OpenViewAndWaitForTheHint();
    PlayUntilNineServed();
    const std::int64_t ninth = scene().frame();  // counted in the frame just run
    const std::size_t since = driver.sounds().size();
    BBQController& v = view();

    // Figure 0 leaves 2 s later, figure 1 at 3 s, figure 2 at 4 s, each the way it came.
    EXPECT_EQ(FramesUntilShown("Family/FatherSide", 3), 120);
    EXPECT_FALSE(inView("Family/Father").activeSelf());
    EXPECT_EQ(inView("Family/FatherSide").transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(FramesUntilShown("Family/MotherSide", 2), 60);
    EXPECT_EQ(FramesUntilShown("Family/PandaSide", 2), 60);
    EXPECT_EQ(inView("Family/PandaSide").transform().localScale(), (Vector3{-1, 1, 1}));
    const Vector3 at = position("Family/PandaSide");
    driver.frames(1);
    EXPECT_NEAR((position("Family/PandaSide") - at).magnitude(), 1.0f / 90, 1e-5f);

    // At 6.3 s the switch to the map: the view's sounds fade from then on, and the finish sound
    // follows half a second later.
    const engine::AudioSource& music = *v.Background;
    ASSERT_GE(driver.runUntil([&] { return music.volume() < 1; }, 3), 0);
    const std::int64_t asked = scene().frame();
    EXPECT_EQ(asked - ninth, 378);
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    int finishSounds = 0;
    std::int64_t finishFrame = -1;
    for (const engine::SoundEvent& e : driver.sounds().since(since)) {
        if (e.kind == engine::SoundEvent::Kind::Start && e.object == "Main" &&
            e.clip.rfind("FinishSound", 0) == 0) {
            ++finishSounds;
            finishFrame = e.frame;
        }
    }
    EXPECT_EQ(finishSounds, 1);
    EXPECT_EQ(finishFrame - asked, 30);
}

TEST_F(BBQExitTest, BackDuringTheExitReturnsToTheMapWithoutTheFinishSound) {
    OpenViewAndWaitForTheHint();
    PlayUntilNineServed();
    driver.seconds(3);
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    driver.seconds(5);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().isChangingLevel);
    for (const engine::SoundEvent& e : driver.sounds().since(since)) {
        EXPECT_FALSE(e.object == "Main" && e.kind == engine::SoundEvent::Kind::Start) << e.clip;
    }
}

}  // namespace
}  // namespace camp
