/*
 * Checks how keyed motions become poses, first through `poseAt` on a bare motion, then through an
 * `Animator` on a small figure. A motion is tied to a bool parameter: turning it true starts the
 * motion's clock, frames advance it, and turning it false takes the pose away. Poses are only
 * reported, by `poseOf` for one target or `showingPoses` for those now showing, and the transforms
 * stay as they were. The expected values follow from frames of 1/60 s.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// A hop: up 0.2 in 0.5 s in a sprite of its own, down again by 1 s.
Motion Hop(bool loops) {
    // In order: the parameter, the path to the target (empty for the animator's own object), the
    // keys and whether it loops. Each key holds its time in seconds, offset, degrees and sprite.
    return {"IsHappy", "", {{0, {0, 0}, 0, "Up"}, {0.5f, {0, 0.2f}, 10, ""}, {1, {0, 0}, 0, ""}}, loops};
}

TEST(PoseAtTest, InterpolatesBetweenKeysAndHoldsOrLoopsAfterTheLast) {
    struct Case {
        double seconds;
        bool loops;
        float y;
        float degrees;
        const char* sprite;
    };
    // Offset and degrees are interpolated, while a sprite holds until the next key. At 0.75 s the
    // pose is half way from (0.2, 10 degrees) back to zero, so 0.1 and 5, and the sprite is the
    // second key's. Looping wraps by the last key's time: 3.5 s is read as 0.5 s.
    const Case cases[] = {
        {-1, false, 0, 0, "Up"},       // before the first key: the first key's pose
        {0, false, 0, 0, "Up"},        //
        {0.25, false, 0.1f, 5, "Up"},  // half way to the second key; the first key's sprite holds
        {0.5, false, 0.2f, 10, ""},    // the second key names none: the target's own
        {0.75, false, 0.1f, 5, ""},    //
        {1, false, 0, 0, ""},          //
        {7, false, 0, 0, ""},          // held after the last key
        {1.25, true, 0.1f, 5, "Up"},   // looping: again from the start after 1 s
        {3.5, true, 0.2f, 10, ""},     //
    };
    const Motion once = Hop(false);
    const Motion looping = Hop(true);
    for (const Case& c : cases) {
        const Pose pose = poseAt(c.loops ? looping : once, c.seconds);
        EXPECT_NEAR(pose.offset.y, c.y, 1e-5f) << c.seconds << (c.loops ? " looping" : "");
        EXPECT_NEAR(pose.degrees, c.degrees, 1e-4f) << c.seconds;
        EXPECT_EQ(pose.sprite, c.sprite) << c.seconds;
    }
    // With no keys there is no last time to wrap by, even though the motion loops: the result is
    // the pose at rest.
    const Motion still{"IsHappy", "", {}, true};
    const Pose rest = poseAt(still, 3);
    EXPECT_EQ(rest.offset, (Vector2{0, 0}));
    EXPECT_EQ(rest.degrees, 0);
    EXPECT_TRUE(rest.sprite.empty());
}

class AnimatorTest : public ::testing::Test {
protected:
    // The members below have run their initialisers before this body starts, so `figure` and
    // `animator` are ready. The order of adding matters: the hop is `motions()[0]` and "Play" is
    // `motions()[1]`.
    AnimatorTest() {
        GameObject& arm = figure.addChild("Arm");
        net = &arm.addChild("Net").transform();
        animator.addMotion(Hop(false));
        animator.addMotion({"Play", "Arm/Net", {{0, {0, 0}, 0, ""}, {1, {0, 0}, -90, ""}}, false});
    }

    testing::Driver driver;
    GameObject& figure = driver.scene().createObject("Figure");
    Animator& animator = figure.addComponent<Animator>();
    Transform* net = nullptr;
};

TEST_F(AnimatorTest, AMotionRunsFromTheFrameItsParameterTurnsTrue) {
    EXPECT_FALSE(animator.poseOf(figure.transform())) << "no parameter set";
    // Ten frames pass first to show that the motion's time counts from `setBool`, not from the
    // start of the scene.
    driver.frames(10);
    animator.setBool("IsHappy", true);
    EXPECT_EQ(animator.poseOf(figure.transform())->sprite, "Up");
    driver.frames(15);  // 0.25 s
    EXPECT_NEAR(animator.poseOf(figure.transform())->offset.y, 0.1f, 1e-4f);

    // Setting true what is already true does not restart the motion: 30 frames make 0.5 s and a
    // height of 0.2. A restart would give 0.1.
    animator.setBool("IsHappy", true);
    driver.frames(15);
    EXPECT_NEAR(animator.poseOf(figure.transform())->offset.y, 0.2f, 1e-4f) << "set again, it runs on";

    animator.setBool("IsHappy", false);
    EXPECT_FALSE(animator.poseOf(figure.transform()));
    EXPECT_FALSE(animator.getBool("IsHappy"));
    animator.setBool("IsHappy", true);
    EXPECT_NEAR(animator.poseOf(figure.transform())->offset.y, 0, 1e-6f) << "false then true: from the start";
    EXPECT_TRUE(figure.transform().position() == Vector3{}) << "a pose moves nothing";
}

TEST_F(AnimatorTest, AMotionPosesTheDescendantItsPathNames) {
    animator.setBool("Play", true);
    // 30 frames are 0.5 s, half of the turn to -90 degrees.
    driver.frames(30);
    EXPECT_EQ(animator.targetOf(animator.motions()[1]), net);
    EXPECT_NEAR(animator.poseOf(*net)->degrees, -45, 1e-3f);
    EXPECT_FALSE(animator.poseOf(figure.transform())) << "IsHappy is false";

    std::vector<Animator::TargetPose> poses;
    animator.setBool("IsHappy", true);
    animator.showingPoses(poses);
    ASSERT_EQ(poses.size(), 2u);
    // The figure's pose comes first although "Play" was turned on earlier, so the order is not
    // that of the parameters being set.
    EXPECT_EQ(poses[0].target, &figure.transform());
    EXPECT_EQ(poses[1].target, net);

    // A path that leads nowhere poses nothing.
    animator.addMotion({"Play", "Arm/Hand", {{0, {1, 0}, 0, ""}}, false});
    // "Play" is still true, so this motion would add a third pose if its path led to an object.
    EXPECT_EQ(animator.targetOf(animator.motions()[2]), nullptr);
    poses.clear();
    animator.showingPoses(poses);
    EXPECT_EQ(poses.size(), 2u);
}

TEST_F(AnimatorTest, PosesOfOneTargetAddUpAndTheLaterSpriteWins) {
    // It shares parameter and target with the hop. At 0 s the hop gives no offset, 0 degrees and
    // "Up", so the sum is this motion's own (0.5, 0) and 30 degrees, and "Cheer" replaces "Up"
    // because it was added later.
    animator.addMotion({"IsHappy", "", {{0, {0.5f, 0}, 30, "Cheer"}}, false});
    animator.setBool("IsHappy", true);
    const std::optional<Pose> pose = animator.poseOf(figure.transform());
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->offset, (Vector2{0.5f, 0}));
    EXPECT_NEAR(pose->degrees, 30, 1e-5f);
    EXPECT_EQ(pose->sprite, "Cheer");
}

TEST_F(AnimatorTest, ADisabledAnimatorOrAHiddenFigureShowsNoPose) {
    animator.setBool("Play", true);
    std::vector<Animator::TargetPose> poses;
    animator.setEnabled(false);
    animator.showingPoses(poses);
    EXPECT_TRUE(poses.empty());
    EXPECT_FALSE(animator.poseOf(*net));

    animator.setEnabled(true);
    // The animator is enabled again, so the missing pose here is due to the inactive figure alone.
    figure.setActive(false);
    animator.showingPoses(poses);
    EXPECT_TRUE(poses.empty());
    figure.setActive(true);
    animator.showingPoses(poses);
    // "Play" kept its value while the animator was disabled and the figure hidden: the pose
    // returns without another `setBool`.
    EXPECT_EQ(poses.size(), 1u);
}

}  // namespace
}  // namespace engine
