// The rasterizer's threads: bands drawn side by side, missing bitmaps baked side by side, and
// looks baked ahead for the next screen. None of them may change a pixel.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/ui_image.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// A 320 x 180 picture, 18 pixels per world unit, of looks of every kind.
class BakeAheadTest : public ::testing::Test {
protected:
    BakeAheadTest() {
        GameObject& eye = scene.createObject("Eye");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setOrthographicSize(5);
        EXPECT_TRUE(scene.sprites()
                        .load("sprite Sky 20 10\n  rect 0 0.5 1 1 fill=#88ccff\n"
                              "  ellipse 0.1 0 0.6 0.8 fill=#ffffff80\n"
                              "sprite Hill 12 6 pivot 0 0\n  ellipse 0 0 1 1 fill=#33aa44\n"
                              "sprite Glass 6 4\n  roundrect 0 0 1 1 radius=0.5 fill=#ffffff60 line=#000000 "
                              "width=0.2\n"
                              "sprite Tag 4 2\n  rect 0 0 1 1 fill=#ffffff\n  label \"Hi\" color=#000000\n"
                              "sprite Ball 2 2\n  ellipse 0 0 1 1 fill=#ff8800\n"
                              "sprite Sign 12 6\n  polygon 0,0 1,0.2 0.8,1 fill=#aa6633 line=#000000\n"
                              "  label \"Camp\" color=#ffffff at=0.5,0.35\n",
                              "scenery.looks")
                        .empty());
    }

    SpriteRenderer& sprite(std::string look, Vector3 at, int order) {
        GameObject& o = scene.createObject(look);
        o.transform().setPosition(at);
        return o.addComponent<SpriteRenderer>(std::move(look), order);
    }

    // Every kind of draw, some under others, some turned, scaled or masked.
    void fillTheScene() {
        sprite("Sky", {0, 0, 0}, -10);
        sprite("Hill", {-4, -4, 0}, -4).setFlipX(true);
        sprite("Hill", {1, -5, 0}, -3).setColor({0.5f, 1, 0.2f, 1});
        sprite("Tag", {3, 1, 0}, -2).transform().setRotation(Quaternion::euler(0, 0, 30));
        sprite("Glass", {-2, 1, 0}, -1);
        sprite("Ball", {5, 2, 0}, 0).transform().setLocalScale({1.7f, 0.6f, 1});
        GameObject& window = scene.createObject("Window");
        window.transform().setPosition({6, -2, 0});
        window.addComponent<SpriteMask>("Ball");
        sprite("Tag", {6, -2, 0}, 1).setMaskInteraction(MaskInteraction::VisibleInsideMask);
        GameObject& words = scene.createObject("Words");
        words.transform().setPosition({-5, 3, 0});
        words.addComponent<TextMesh>("Hello", 0.8f);
        auto& line = scene.createObject("Line").addComponent<LineRenderer>(3);
        line.setPosition(0, {-8, -4, 0});
        line.setPosition(1, {8, 4, 0});
        line.setPosition(2, {8, -4, 0});
        line.setWidth(0.3f);
        scene.createObject("Panel").addComponent<UiImage>("Glass", Vector2{0.7f, 0.6f},
                                                          Vector2{0.95f, 0.95f});
    }

    Image draw(Rasterizer& rasterizer) {
        Image image(320, 180);
        rasterizer.draw(scene, image);
        return image;
    }

    // Draws into `image` and gives the width of the one bitmap drawn (-1 for none or more).
    int shownWidth(Rasterizer& rasterizer, Image& image) {
        std::vector<CanvasDraw> log;
        rasterizer.setDrawLog(&log);
        image = draw(rasterizer);
        rasterizer.setDrawLog(nullptr);
        return log.size() == 1 && log[0].bitmap != nullptr ? log[0].bitmap->width() : -1;
    }

    static bool same(const Image& a, const Image& b) {
        return a.byteSize() == b.byteSize() && std::memcmp(a.data(), b.data(), a.byteSize()) == 0;
    }

    static testing::DriverOptions screen() {
        testing::DriverOptions options;
        options.screenWidth = 320;
        options.screenHeight = 180;
        return options;
    }

    testing::Driver driver{screen()};
    Scene& scene = driver.scene();
};

TEST_F(BakeAheadTest, DrawsTheSamePixelsOnAnyNumberOfThreads) {
    fillTheScene();
    Rasterizer alone;
    alone.setThreads(0, 1);
    alone.setCulling(false);
    const Image reference = draw(alone);
    struct Case {
        int drawThreads;
        bool culling;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{3, false}}) {
        Rasterizer rasterizer;
        rasterizer.setThreads(c.drawThreads, 1);
        rasterizer.setCulling(c.culling);
        EXPECT_TRUE(same(reference, draw(rasterizer))) << c.drawThreads << " threads, cold";
        EXPECT_TRUE(same(reference, draw(rasterizer))) << c.drawThreads << " threads, warm";
    }
}

// The looks that the catalog expects are baked before anything shows them, at the size they
// take unscaled: the first frame that shows them bakes nothing more of them and draws what a
// cold store draws (which bakes a large look in strips side by side: the sign's label crosses
// from one strip into the next).
TEST_F(BakeAheadTest, BakesTheExpectedLooksBeforeTheyShow) {
    Rasterizer warmed;
    draw(warmed);
    EXPECT_FALSE(warmed.holds("Sky"));
    scene.sprites().expect(scene.sprites().namesFrom("scenery.looks"));
    draw(warmed);
    warmed.finishBakingAhead();
    for (const char* look : {"Sky", "Hill", "Glass", "Tag", "Ball", "Sign"}) {
        EXPECT_TRUE(warmed.holds(look)) << look;
    }
    sprite("Sky", {0, 0, 0}, -10);
    sprite("Hill", {-4, -4, 0}, -4);
    sprite("Glass", {-2, 1, 0}, -1);
    sprite("Sign", {2, -1, 0}, 0);
    const std::size_t bytes = warmed.cachedBytes();
    const Image first = draw(warmed);
    EXPECT_EQ(warmed.cachedBytes(), bytes) << "nothing left to bake";
    Rasterizer cold;
    EXPECT_TRUE(same(first, draw(cold)));
}

// A screen that opens zoomed out shows its looks smaller: they are baked ahead at the scales
// expected, and the first frame that shows them that small bakes nothing more.
TEST_F(BakeAheadTest, BakesTheExpectedLooksAtEachScaleExpected) {
    Rasterizer warmed;
    draw(warmed);
    scene.sprites().expect({"Sky", "Ball"}, {1, 0.5f});
    draw(warmed);
    warmed.finishBakingAhead();
    sprite("Sky", {0, 0, 0}, -10).transform().setLocalScale({0.5f, 0.5f, 1});
    sprite("Ball", {3, 1, 0}, 0);
    sprite("Ball", {-3, 1, 0}, 0).transform().setLocalScale({0.5f, 0.5f, 1});
    const std::size_t bytes = warmed.cachedBytes();
    const Image first = draw(warmed);
    EXPECT_EQ(warmed.cachedBytes(), bytes) << "nothing left to bake";
    Rasterizer cold;
    EXPECT_TRUE(same(first, draw(cold)));
}

// Over its budget the store forgets the looks no longer shown, but keeps what is baked ahead
// for the next screen until that screen has drawn it.
TEST_F(BakeAheadTest, ForgetsTheLooksNoLongerShownFirst) {
    Rasterizer rasterizer;
    rasterizer.setCacheBudget(1);
    SpriteRenderer& ball = sprite("Ball", {0, 0, 0}, 0);
    draw(rasterizer);
    scene.sprites().expect({"Glass", "Tag"});
    draw(rasterizer);
    rasterizer.finishBakingAhead();
    draw(rasterizer);
    EXPECT_TRUE(rasterizer.holds("Ball")) << "still shown";
    EXPECT_TRUE(rasterizer.holds("Glass")) << "expected";
    EXPECT_TRUE(rasterizer.holds("Tag")) << "expected";
    scene.destroy(ball.gameObject());
    sprite("Glass", {0, 0, 0}, 0);
    driver.frames(1);
    draw(rasterizer);
    EXPECT_FALSE(rasterizer.holds("Ball")) << "no longer shown";
    EXPECT_TRUE(rasterizer.holds("Glass")) << "shown now";
    EXPECT_TRUE(rasterizer.holds("Tag")) << "expected, not shown yet";
    scene.sprites().expect({});
    draw(rasterizer);
    EXPECT_FALSE(rasterizer.holds("Tag")) << "no longer expected";
}

// A look that grows or shrinks shows the bitmap it showed last, sampled, for one draw while
// the new size bakes on the threads that bake ahead; the next draw shows the new size. Which
// one shows depends on the draws alone, so one thread and many draw the same pixels. A look
// not drawn on the frame before shows its new size at once.
TEST_F(BakeAheadTest, AGrowingLookShowsItsLastSizeForOneDrawWhileTheNewOneBakes) {
    SpriteRenderer& ball = sprite("Ball", {0, 0, 0}, 0);  // 2 units, 36 pixels
    Rasterizer alone;
    alone.setThreads(0, 1);
    Rasterizer many;
    many.setThreads(3, 2);
    const struct {
        float scale;
        int frames;  // before the draw
        int shown;
    } draws[] = {{1, 0, 36}, {1.25f, 1, 36}, {1.25f, 1, 45}, {1.75f, 5, 63}};
    for (const auto& d : draws) {
        ball.transform().setLocalScale({d.scale, d.scale, 1});
        driver.frames(d.frames);
        Image one(1, 1);
        Image more(1, 1);
        EXPECT_EQ(shownWidth(alone, one), d.shown) << "one thread, scale " << d.scale;
        EXPECT_EQ(shownWidth(many, more), d.shown) << "threads, scale " << d.scale;
        EXPECT_TRUE(same(one, more)) << "scale " << d.scale;
    }
}

// A drawer new to the store, at a size its look was not baked ahead at, shows the look at the
// size it was baked ahead at for one draw while its own size bakes.
TEST_F(BakeAheadTest, ANewDrawerShowsItsLookAsBakedAheadForOneDrawWhileItsSizeBakes) {
    Rasterizer rasterizer;
    scene.sprites().expect({"Ball"});
    Image image(1, 1);
    draw(rasterizer);
    sprite("Ball", {0, 0, 0}, 0).transform().setLocalScale({1.25f, 1.25f, 1});
    driver.frames(1);
    EXPECT_EQ(shownWidth(rasterizer, image), 36) << "as baked ahead";
    driver.frames(1);
    EXPECT_EQ(shownWidth(rasterizer, image), 45) << "its own size";
    sprite("Ball", {3, 0, 0}, 1).transform().setLocalScale({3, 3, 1});
    driver.frames(1);
    std::vector<CanvasDraw> log;
    rasterizer.setDrawLog(&log);
    draw(rasterizer);
    rasterizer.setDrawLog(nullptr);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].bitmap->width(), 108) << "over twice the size: its own at once";
}

}  // namespace
}  // namespace engine
