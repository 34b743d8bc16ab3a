#include <cmath>

#include "BBQTest.h"
#include "engine/core/quaternion.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using BBQToolTest = testing::BBQTest;

float Angle(const engine::GameObject& tool) {
    return tool.transform().localRotation().zDegrees();
}

// The shaker goes to the product, tilts down to -160 degrees, shakes up to -120 and down again
// with its grains falling, stands up again and goes home; 2 s later the product shows "Turn".
TEST_F(BBQToolTest, AShakerTiltsShakesAndGoesHomeThenTheProductAsksForTheFlip) {
    OpenViewAndWaitForTheHint();
    StartFrying();
    bbq::ItemOnGrill* found = AskingFor({"Salt", "Pepper"});
    ASSERT_NE(found, nullptr);
    bbq::ItemOnGrill& p = *found;
    const std::string name = p.CurrentTargetItemName;
    engine::GameObject& shaker = inView(name);
    engine::GameObject& grains = inView(name + "/Particles");
    const Vector3 home = shaker.transform().position();

    UseTool(name, p);
    // The product's timer stops: signs hidden, bar full again.
    EXPECT_FALSE(p.isMoveingPreggressBar);
    EXPECT_FALSE(p.Icon->activeSelf());
    EXPECT_FALSE(p.ProgressBar->activeSelf());
    EXPECT_FLOAT_EQ(p.SomeProgressBar->transform().localScale().x, 1.75f);
    EXPECT_FALSE(tool(name).isCanMoving);

    // Over the product at one unit a second, at its own depth.
    const Vector3 over{p.transform().position().x - 0.06f, p.transform().position().y + 0.3f, -8};
    const Vector3 at = shaker.transform().position();
    driver.frames(1);
    EXPECT_NEAR((shaker.transform().position() - at).magnitude(), 1.0f / 60, 1e-4f);
    ASSERT_GE(driver.runUntil([&] { return shaker.transform().position() == over; }, 2), 0);
    // The first turn comes with the arrival: 50 turns of 3.2 degrees reach -160.
    EXPECT_NEAR(Angle(shaker), -3.2f, 1e-3f);
    driver.frames(49);
    EXPECT_NEAR(Angle(shaker), -160, 1e-3f);
    EXPECT_FALSE(grains.activeSelf());
    const std::size_t since = driver.sounds().size();
    driver.frames(1);
    EXPECT_TRUE(grains.activeSelf());
    EXPECT_EQ(ClipsOn(shaker.path(), since),
              std::vector<std::string>{name == "Salt" ? "SoundOfSalt" : "SoundPunch"});

    // Shaking: up to -120 at 1.6 a frame, then down to -160, where the grains stop.
    float highest = -180;
    int shakingFrames = 0;
    while (grains.activeSelf() && shakingFrames < 200) {
        highest = std::max(highest, Angle(shaker));
        driver.frames(1);
        ++shakingFrames;
    }
    EXPECT_NEAR(highest, -120, 1e-3f);
    EXPECT_EQ(shakingFrames, 50);
    EXPECT_NEAR(Angle(shaker), -160 + 3.2f, 1e-3f);  // the first turn upright comes at once

    // Upright in 50 turns, then home at three units a second.
    ASSERT_GE(
        driver.runUntil([&] { return shaker.transform().localRotation() == Quaternion::identity(); }, 2), 49);
    ASSERT_GE(driver.runUntil([&] { return tool(name).isCanMoving; }, 3), 0);
    EXPECT_EQ(shaker.transform().position(), home);
    EXPECT_EQ(p.CurrentTargetItemName, "");

    // Two seconds later, the flip sign and a full bar.
    driver.frames(119);
    EXPECT_FALSE(p.isTurn);
    driver.frames(1);
    EXPECT_TRUE(p.isTurn);
    EXPECT_TRUE(p.isTurned);
    EXPECT_EQ(p.IconSpriteRender->sprite(), "BBQSignTurn");
    EXPECT_TRUE(p.Icon->activeSelf());
    EXPECT_TRUE(p.ProgressBar->activeSelf());
    EXPECT_FLOAT_EQ(p.SomeProgressBar->transform().localScale().x, 1.75f - 0.009f);
    EXPECT_EQ(p.transform().position(), p.StartPosition);
}

TEST_F(BBQToolTest, TheBrushComesDownAboveTheProductAndStrokesTwice) {
    OpenViewAndWaitForTheHint();
    StartFrying();
    bbq::ItemOnGrill* found = AskingFor({"Brush"});
    ASSERT_NE(found, nullptr);
    bbq::ItemOnGrill& p = *found;
    engine::GameObject& brush = inView("Brush");
    const Vector3 home = brush.transform().position();

    UseTool("Brush", p);
    // A little nearer (-8 + 0.3), then to 0.1 above the product at 2/3 of a unit a second.
    EXPECT_FLOAT_EQ(brush.transform().position().z, -7.7f);
    const Vector3 over{p.transform().position().x, p.transform().position().y + 0.1f, -7.7f};
    EXPECT_NEAR(brush.transform().position().y - p.transform().position().y, 1.0f / 90, 1e-3f);
    const std::size_t since = driver.sounds().size();
    ASSERT_GE(driver.runUntil([&] { return !ClipsOn(brush.path(), since).empty(); }, 2), 0);
    EXPECT_EQ(ClipsOn(brush.path(), since), std::vector<std::string>{"SoundIsSmearedWithOil"});

    // Then two strokes from there, 0.15 to the right and back, twice, at the same speed; the
    // first step of the first stroke comes with the arrival.
    const float step = 1.0f / 90;
    EXPECT_NEAR(brush.transform().position().x, over.x + step, 1e-5f);
    float rightmost = over.x;
    float leftmost = over.x + step;
    int turns = 0;
    int frames = 1;
    float last = brush.transform().position().x;
    float direction = 1;
    for (; frames < 100; ++frames) {
        driver.frames(1);
        const Vector3 b = brush.transform().position();
        if (b.y != over.y) {
            break;  // on its way home
        }
        rightmost = std::max(rightmost, b.x);
        leftmost = std::min(leftmost, b.x);
        const float d = b.x > last ? 1.0f : -1.0f;
        if (d != direction) {
            ++turns;
            direction = d;
        }
        last = b.x;
    }
    EXPECT_EQ(turns, 3);
    EXPECT_GE(rightmost, over.x + 0.15f - step);
    EXPECT_LE(rightmost, over.x + 0.15f + 1e-5f);
    EXPECT_GE(leftmost, over.x - 1e-5f);
    EXPECT_NEAR(frames, 4 * 0.15f / step, 2);
    ASSERT_GE(driver.runUntil([&] { return tool("Brush").isCanMoving; }, 3), 0);
    EXPECT_EQ(brush.transform().position(), home);
    driver.seconds(2);
    EXPECT_TRUE(p.isTurn);
}

// A tool dropped on a product that does not ask for it, shows "Turn" or is burnt goes home and
// changes nothing.
TEST_F(BBQToolTest, AToolNotAskedForGoesHomeAndChangesNothing) {
    OpenViewAndWaitForTheHint();
    StartFrying();
    bbq::ItemOnGrill& p = *Products()[0];
    const std::string asked = p.CurrentTargetItemName;
    const std::string other = asked == "Brush" ? "Salt" : "Brush";
    const Vector3 home = inView(other).transform().position();
    UseTool(other, p);
    EXPECT_TRUE(p.isMoveingPreggressBar);
    EXPECT_TRUE(p.ProgressBar->activeSelf());
    WaitForTool(other);
    EXPECT_EQ(inView(other).transform().position(), home);
    driver.seconds(2.5);
    EXPECT_FALSE(p.isTurn);
    EXPECT_EQ(p.CurrentTargetItemName, asked);

    // Showing "Turn", it takes no tool either.
    DoTask(p);
    ASSERT_GE(driver.runUntil([&] { return p.isTurn; }, 3), 0);
    for (const char* t : {"Salt", "Pepper", "Brush"}) {
        UseTool(t, p);
        WaitForTool(t);
    }
    driver.seconds(2.5);
    EXPECT_TRUE(p.isTurn);
    EXPECT_FALSE(p.isFinished);
}

// A first task done before frying starts: the flip sign comes where the product lies, with its
// timer; the start of frying then restarts that timer full.
TEST_F(BBQToolTest, AFirstTaskDoneBeforeFryingLeavesTheProductWhereItIs) {
    OpenViewAndWaitForTheHint();
    PutOnPlace(3, 3);
    bbq::ItemOnGrill& p = *Products()[0];
    DoTask(p);
    const Vector3 at = p.transform().position();
    ASSERT_GE(driver.runUntil([&] { return p.isTurn; }, 3), 0);
    EXPECT_EQ(p.transform().position(), at);
    EXPECT_EQ(p.StartPosition, at);
    ASSERT_TRUE(p.SomeProgressBar);
    EXPECT_TRUE(p.ProgressBar->activeSelf());
    driver.seconds(1);
    EXPECT_LT(p.SomeProgressBar->transform().localScale().x, 1.75f - 5 * 0.009f);

    PutOnPlace(1, 1);
    PutOnPlace(5, 5);
    EXPECT_FLOAT_EQ(p.SomeProgressBar->transform().localScale().x, 1.75f - 0.009f);
    EXPECT_TRUE(p.isTurn);
}

// The product goes (binned) while a tool works on it: the tool stands up, goes home and can be
// used again.
TEST_F(BBQToolTest, AToolWhoseProductGoesMidWayGoesHomeAndIsUsableAgain) {
    OpenViewAndWaitForTheHint();
    StartFrying();
    bbq::ItemOnGrill* found = AskingFor({"Salt", "Pepper"});
    ASSERT_NE(found, nullptr);
    const engine::Ref<bbq::ItemOnGrill> p = *found;
    const std::string name = p->CurrentTargetItemName;
    engine::GameObject& shaker = inView(name);
    const Vector3 home = shaker.transform().position();
    UseTool(name, *p);
    const Vector3 over{p->transform().position().x - 0.06f, p->transform().position().y + 0.3f, -8};
    ASSERT_GE(driver.runUntil([&] { return shaker.transform().position() == over; }, 2), 0);
    DragProduct(*p, position("Basket").xy() + Vector2{0, 0.2f});
    ASSERT_GE(driver.runUntil([&] { return p == nullptr; }, 5), 0);
    ASSERT_GE(driver.runUntil([&] { return tool(name).isCanMoving; }, 5), 0);
    EXPECT_EQ(shaker.transform().position(), home);
    EXPECT_EQ(shaker.transform().localRotation(), Quaternion::identity());
    EXPECT_FALSE(inView(name + "/Particles").activeSelf());

    // And it serves the next product.
    bbq::ItemOnGrill* next = AskingFor({name});
    if (next == nullptr) {
        return;  // no other product asks for this shaker
    }
    DoTask(*next);
    driver.seconds(2);
    EXPECT_TRUE(next->isTurn);
}

}  // namespace
}  // namespace camp
