#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// A 2 x 1 red bar hanging from its left end, seen by a 200 x 100 picture of a camera with
// orthographic size 5 at the origin: ten pixels per unit, world (0, 0) at pixel (100, 50).
class SpriteBoundsTest : public ::testing::Test {
protected:
    SpriteBoundsTest() {
        GameObject& eye = scene.createObject("Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setOrthographicSize(5);
        EXPECT_TRUE(
            scene.sprites().load("sprite Bar 2 1 pivot 0 0.5\n  rect 0 0 1 1 fill=#ff0000\n").empty());
    }

    static testing::DriverOptions smallScreen() {
        testing::DriverOptions options;
        options.screenWidth = 200;
        options.screenHeight = 100;
        return options;
    }
    bool drawnAt(float worldX) {
        image.resize(200, 100);
        rasterizer.draw(scene, image);
        return image.at(100 + static_cast<int>(worldX * 10), 50).r == 255;
    }

    testing::Driver driver{smallScreen()};
    Scene& scene = driver.scene();
    SpriteRenderer& bar = scene.createObject("Bar").addComponent<SpriteRenderer>("Bar");
    Rasterizer rasterizer;
    Image image;
};

TEST_F(SpriteBoundsTest, BoundsAreTheBoxDrawnWithFlipsMirroringAboutThePivot) {
    struct Case {
        bool flipX;
        float scaleX;
        float minX;
        float maxX;
    };
    const Case cases[] = {
        {false, 1, 0, 2},    // right of the pivot
        {true, 1, -2, 0},    // flipped: left of it
        {false, -1, -2, 0},  // a negative scale mirrors as well
        {true, -1, 0, 2},    // and the two cancel out
    };
    for (const Case& c : cases) {
        bar.setFlipX(c.flipX);
        bar.transform().setLocalScale({c.scaleX, 1, 1});
        const Bounds b = bar.bounds();
        EXPECT_FLOAT_EQ(b.min().x, c.minX) << c.flipX << " " << c.scaleX;
        EXPECT_FLOAT_EQ(b.max().x, c.maxX) << c.flipX << " " << c.scaleX;
        EXPECT_FLOAT_EQ(b.size.y, 1);
        EXPECT_TRUE(drawnAt((c.minX + c.maxX) / 2)) << c.flipX << " " << c.scaleX;
        EXPECT_FALSE(drawnAt(-(c.minX + c.maxX) / 2)) << c.flipX << " " << c.scaleX;
    }
}

TEST_F(SpriteBoundsTest, AFlipInYMirrorsTheBoxUpAndDown) {
    ASSERT_TRUE(scene.sprites().load("sprite Post 1 2 pivot 0.5 0\n  rect 0 0 1 1 fill=#ff0000\n").empty());
    bar.setSprite("Post");
    EXPECT_FLOAT_EQ(bar.bounds().min().y, 0);
    EXPECT_FLOAT_EQ(bar.bounds().max().y, 2);
    bar.setFlipY(true);
    EXPECT_FLOAT_EQ(bar.bounds().min().y, -2);
    EXPECT_FLOAT_EQ(bar.bounds().max().y, 0);
    EXPECT_FLOAT_EQ(bar.bounds().min().x, -0.5f);
}

}  // namespace
}  // namespace engine
