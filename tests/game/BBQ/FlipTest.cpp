#include "BBQTest.h"

namespace camp {
namespace {

using engine::Vector3;
using BBQFlipTest = testing::BBQTest;

engine::Bounds BoundsOf(const engine::Ref<engine::GameObject>& o) {
    return o->getComponent<engine::SpriteRenderer>()->bounds();
}

TEST_F(BBQFlipTest, APressOnTurnFlipsTheProductAndTwoSecondsLaterItAsksForItsSecondTask) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[1];
    const engine::Bounds fillBefore = BoundsOf(p.SomeProgressBar);
    const engine::Bounds iconBefore = BoundsOf(p.Icon);
    DoTask(p);
    ASSERT_GE(driver.runUntil([&] { return p.isTurn; }, 3), 0);
    const Vector3 home = p.transform().position();
    const float scale = p.transform().localScale().x;

    std::size_t since = driver.sounds().size();
    TapProduct(p);
    EXPECT_EQ(ClipsOn(p.gameObject().path(), since), std::vector<std::string>{"SoundFlipsTheFood"});
    EXPECT_TRUE(p.isStartAnimationTurn);
    EXPECT_FALSE(p.Icon->activeSelf());
    EXPECT_EQ(p.transform().position(), home);  // a press on "Turn" does not pick it up

    // The x scale turns to its negative at 2 a second; then the collider rests for 2 s.
    ASSERT_GE(driver.runUntil([&] { return p.transform().localScale().x == -scale; }, 3),
              static_cast<int>(2 * scale / 2 * 60) - 3);
    EXPECT_FALSE(p.BoxCollider->isEnabled());
    EXPECT_EQ(p.CurrentTargetItemName, p.Task2->ItemName);

    // A second press during the flip does nothing.
    const engine::Vector3 at = p.transform().position();
    p.onPointerDown();
    p.onPointerUp();
    EXPECT_EQ(p.transform().position(), at);

    since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return !p.isTurn; }, 3), 118);
    EXPECT_TRUE(p.BoxCollider->isEnabled());
    EXPECT_TRUE(p.isCanMoving);
    EXPECT_EQ(p.IconSpriteRender->sprite(), p.Task2->Icon);
    EXPECT_TRUE(p.Icon->activeSelf());
    EXPECT_TRUE(p.ProgressBar->activeSelf());
    // The signs read the right way round on the mirrored product: the bar where it was, the
    // icon mirrored to the other side and 0.1 further right.
    EXPECT_TRUE(p.IconSpriteRender->flipX());
    EXPECT_TRUE(p.ProgressBar->getComponent<engine::SpriteRenderer>()->flipX());
    EXPECT_TRUE(p.SomeProgressBar->getComponent<engine::SpriteRenderer>()->flipX());
    const engine::Bounds fillAfter = BoundsOf(p.SomeProgressBar);
    EXPECT_NEAR(fillAfter.min().x, fillBefore.min().x, 1e-3f);
    EXPECT_NEAR(fillAfter.max().x, fillBefore.max().x, 1e-3f);
    EXPECT_NEAR(BoundsOf(p.Icon).center.x, 2 * home.x - iconBefore.center.x + 0.1f, 1e-3f);
    EXPECT_EQ(ClipsOn(p.gameObject().path(), since), std::vector<std::string>{"SoundTickingTheStopwatch"});

    // One timer runs, from full: 0.009 each tenth of a second.
    const float fill = p.SomeProgressBar->transform().localScale().x;
    EXPECT_FLOAT_EQ(fill, 1.75f - 0.009f);
    driver.frames(60);
    EXPECT_NEAR(p.SomeProgressBar->transform().localScale().x, fill - 10 * 0.009f, 1e-5f);
}

TEST_F(BBQFlipTest, LeftOnTurnTheProductBurnsAndGoesOnlyToTheBin) {
    OpenViewAndWaitForTheHint();
    bbq::ItemOnGrill& p = *StartFrying()[0];
    DoTask(p);
    ASSERT_GE(driver.runUntil([&] { return p.isTurn; }, 3), 0);
    const std::int64_t shown = scene().frame();
    ASSERT_GE(driver.runUntil([&] { return p.isBasket; }, 25), 0);
    EXPECT_EQ(scene().frame() - shown, 1170);
    EXPECT_FALSE(p.isTurn);
    EXPECT_EQ(p.IconSpriteRender->sprite(), "BBQSignBasket");

    // Burnt, it cannot be flipped, takes no tool and no plate takes it; it goes back home.
    TapProduct(p);
    EXPECT_FALSE(p.isStartAnimationTurn);
    const std::size_t since = driver.sounds().size();
    DragProduct(p, plate(1).transform().position().xy());
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"TakeAnObject", "PutAnObject", "ReturnSound"}));
    ASSERT_GE(driver.runUntil([&] { return p.isCanMoving; }, 5), 0);
    EXPECT_EQ(p.transform().position(), p.StartPosition);
    EXPECT_FALSE(p.ProgressBar->activeSelf());
    EXPECT_TRUE(p.Icon->activeSelf());
}

}  // namespace
}  // namespace camp
