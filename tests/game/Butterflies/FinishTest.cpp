#include <cstdint>

#include "ButterfliesFixture.h"

namespace camp {
namespace {

using ButterfliesFinishTest = testing::ButterfliesTest;

// After the fifth catch the panel goes, the child is happy for 1.3 s, and 2 s after the catch
// ended the view asks once for the map, which follows with the finish sound; the child still
// walks where the ground is tapped meanwhile.
TEST_F(ButterfliesFinishTest, TheFifthCatchMakesTheChildHappyAndLeadsBackToTheMap) {
    ButterfliesController& v = OpenView();
    for (int i = 0; i < 4; ++i) {
        CatchTheAskedFor();
    }
    EXPECT_TRUE(inView("TargetPanel").activeSelf());
    EXPECT_FALSE(Flag(standing(), "IsHappy"));
    CatchTheAskedFor();
    const std::int64_t ended = scene().frame();
    const std::size_t sounds = driver.sounds().size();

    EXPECT_EQ(v.CurrentTargetitemIndex, 5);
    EXPECT_FALSE(inView("TargetPanel").activeSelf());
    EXPECT_TRUE(Flag(standing(), "IsHappy"));
    EXPECT_FALSE(Flag(standing(), "IsNoHappy"));
    EXPECT_TRUE(standing().activeSelf());
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(v.TargetItemSpritesCollected[i]->sprite(), v.TargetItemNames[i] + "SmallIcon") << i;
    }

    // Half a second in, a tap on the ground walks the child.
    driver.frames(29);
    ClearTheGround();
    TapGround({1.0f, -0.5f});
    EXPECT_TRUE(side().activeSelf());

    driver.runUntil([&] { return scene().frame() == ended + 77; });
    EXPECT_TRUE(Flag(standing(), "IsHappy"));
    driver.frames(1);
    EXPECT_FALSE(Flag(standing(), "IsHappy")) << "1.3 s";

    // The shell fades the view's music from the frame of the request on.
    engine::AudioSource& music = *v.Background;
    driver.runUntil([&] { return scene().frame() == ended + 119; });
    EXPECT_EQ(music.volume(), 1);
    driver.frames(1);
    EXPECT_LT(music.volume(), 1) << "2 s after the catch";

    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_EQ(StartsOf("FinishSound_1", sounds) + StartsOf("FinishSound_2", sounds), 1);
}

}  // namespace
}  // namespace camp
