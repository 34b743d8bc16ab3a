#include <gtest/gtest.h>

#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The drawn width is the width of the world box the sprite covers: its catalog width through
// the whole chain of scales, turns included.
TEST(DrawnWidthTest, TheWidthOfWhatTheSpriteDrawsInTheWorld) {
    Scene scene;
    ASSERT_TRUE(
        scene.sprites().load("sprite Plank 0.5 0.1 pivot 0 0\n  rect 0 0 1 1\n", "test.looks").empty());
    GameObject& parent = scene.createObject("Parent");
    parent.transform().setLocalScale({2, 1, 1});
    GameObject& plank = parent.addChild("Plank");
    plank.addComponent<SpriteRenderer>("Plank");
    EXPECT_FLOAT_EQ(drawnWidth(plank.transform()), 1.0f) << "twice its 0.5";

    plank.transform().setLocalScale({-0.5f, 3, 1});
    EXPECT_FLOAT_EQ(drawnWidth(plank.transform()), 0.5f) << "a mirrored scale draws as wide";

    plank.transform().setLocalScale({1, 1, 1});
    parent.transform().setLocalScale({1, 1, 1});
    plank.transform().setLocalRotation(Quaternion::euler(0, 0, 90));
    EXPECT_NEAR(drawnWidth(plank.transform()), 0.1f, 1e-6) << "on its side it is as wide as it was high";
}

TEST(DrawnWidthTest, NoSpriteDrawsNoWidth) {
    Scene scene;
    GameObject& bare = scene.createObject("Bare");
    EXPECT_EQ(drawnWidth(bare.transform()), 0.0f);
    GameObject& empty = scene.createObject("Empty");
    empty.addComponent<SpriteRenderer>();
    EXPECT_EQ(drawnWidth(empty.transform()), 0.0f) << "a renderer without a sprite";
}

}  // namespace
}  // namespace engine
