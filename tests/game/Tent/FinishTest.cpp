#include "TentFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using TentFinishTest = testing::TentTest;

// A second after the last blow the side view is back with the tent standing but sagging; taps
// wait half a second more, then the finger points at the tent.
TEST_F(TentFinishTest, TheSideViewComesBackASecondAfterTheLastBlowAndTapsWaitHalfASecond) {
    TentController& v = OpenView();
    PlayToTheHammer();
    WaitForHammer();
    for (int h = 0; h < 3; ++h) {
        Hold(PegTarget(h), 2);
    }
    const std::size_t since = driver.sounds().size();
    Hold(PegTarget(3), 2);
    const std::int64_t blow = StartOf("HammerBlow", since);
    ASSERT_GE(driver.runUntil([&] { return v.SideView->activeSelf(); }, 2), 0);
    EXPECT_EQ(scene().frame() - blow, 60);
    EXPECT_FALSE(v.TopView->activeSelf());
    EXPECT_EQ(TentSprite(), v.TentFirstImageInSideViewFinish);
    EXPECT_FALSE(isFingerShown());

    // Refused for half a second.
    TapTent();
    EXPECT_EQ(v.countClickedTentSideView, 2);
    EXPECT_EQ(TentSprite(), v.TentFirstImageInSideViewFinish);
    ASSERT_GE(driver.runUntil([&] { return isFingerShown(); }, 1), 0);
    EXPECT_EQ(scene().frame() - blow, 90);
    EXPECT_TRUE(v.isCanCliceckedTent);
    EXPECT_EQ(finger().position().xy(), (Vector2{0.186f, -0.42f}));
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"HammerBlow", "SoundPrompts"}));
}

// Three taps straighten the tent; the fifth brings the sparkle, and half a second later the
// family walks up together at 1/1.2 a second. A second after the last arrives, the map.
TEST_F(TentFinishTest, ThreeTapsStraightenTheTentAndTheFamilyWalksUpBeforeTheMapReturns) {
    TentController& v = OpenViewFromTheSpot();
    const Vector2 spot = at("Tent").xy() + Vector2{1.1f, -0.3f};
    ASSERT_EQ(walker().position().xy(), spot);
    PlayToTheSideViewAgain();

    std::size_t since = driver.sounds().size();
    TapTent();
    EXPECT_EQ(TentSprite(), v.SpritesTentSideView[2]);
    EXPECT_TRUE(isFingerShown()) << "the finger stays for the next taps";
    TapTent();
    EXPECT_EQ(TentSprite(), v.SpritesTentSideView[3]);
    TapTent();
    EXPECT_EQ(TentSprite(), v.SpritesTentSideView[4]);
    EXPECT_FALSE(isFingerShown());
    const auto clips = ViewClips(since);
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[0], "TentStraightens");
    EXPECT_EQ(clips[1], "TentStraightens");
    EXPECT_EQ(clips[2], "TentStraightens");
    EXPECT_EQ(clips[3].rfind("MagicSound_", 0), 0u) << clips[3];
    const std::int64_t sparkle = StartOf(clips[3], since);

    // The walk: all three set off together, half a second after the sparkle.
    ASSERT_GE(driver.runUntil([&] { return v.Characters[0].Side->activeSelf(); }, 1), 0);
    EXPECT_EQ(scene().frame() - sparkle, 30);
    std::vector<Vector3> from;
    for (const auto& c : v.Characters) {
        EXPECT_TRUE(c.Side->activeSelf()) << c.Side->name();
        from.push_back(c.Side->transform().position());
    }
    driver.frames(1);
    for (std::size_t i = 0; i < v.Characters.size(); ++i) {
        EXPECT_NEAR(Vector3::distance(from[i], v.Characters[i].Side->transform().position()),
                    1.0f / 1.2f / 60, 1e-5);
    }
    std::int64_t thirdArrival = -1;
    while (thirdArrival < 0) {
        ASSERT_LT(scene().frame() - sparkle, 400);
        driver.frames(1);
        if (v.countShowedCharacter == 3) {
            thirdArrival = scene().frame();
        }
    }
    for (const auto& c : v.Characters) {
        EXPECT_FALSE(c.Side->activeSelf());
        EXPECT_TRUE(c.Before->activeSelf());
    }

    // A second later the shell's switch to the map begins: its finish sound comes 0.5 s on.
    since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    std::int64_t finishSound = -1;
    for (std::size_t i = since; i < driver.sounds().size(); ++i) {
        if (driver.sounds()[i].clip.rfind("FinishSound_", 0) == 0) {
            finishSound = driver.sounds()[i].frame;
            EXPECT_EQ(driver.sounds()[i].object, "Main");
            break;
        }
    }
    EXPECT_EQ(finishSound - thirdArrival, 60 + 30);
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }, 5), 0);
    EXPECT_EQ(walker().position().xy(), spot) << "the walker stands at the tent spot";
    EXPECT_EQ(scene().findAllWithTag("Instrument").size(), 0u);
}

// With fewer than three family members the third arrival never comes, and the view stays
// until the back button is used.
TEST_F(TentFinishTest, WithTwoFamilyMembersTheViewWaitsForTheBackButton) {
    TentController& v = OpenView();
    v.Characters.pop_back();
    PlayToTheSideViewAgain();
    for (int i = 0; i < 3; ++i) {
        TapTent();
    }
    driver.seconds(6);
    EXPECT_EQ(v.countShowedCharacter, 2);
    ASSERT_NE(find(kView), nullptr);
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
}

}  // namespace
}  // namespace camp
