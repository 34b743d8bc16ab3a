/*
 * Draws small scenes into an image and compares chosen pixels with positions worked out by hand.
 * The fixture loads plain coloured looks; a test places sprites with sprite(), calls render() and
 * reads the shared image, which the next render() overwrites. Where exact output matters, whole
 * pictures are compared byte by byte: culled against unculled, tiled against whole, and the
 * display against the screen's picture. A world point (x, y) lands at pixel (100 + 10x, 50 - 10y)
 * on the default screen, since rows count downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/quaternion.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/look_baker.h"
#include "engine/render/particle_system.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/ui_image.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// A 200 x 100 picture of a camera at the origin with orthographic size 5: ten pixels per
// world unit, world (0, 0) at pixel (100, 50).
class RasterizerTest : public ::testing::Test {
protected:
    // The members below are initialised first, in the order they are declared, so scene and camera
    // are ready for use here.
    RasterizerTest() {
        GameObject& eye = scene.createObject("Camera");
        eye.transform().setPosition({0, 0, -10});
        camera.setOrthographicSize(5);
        camera.setBackground(Color::black());
        // EXPECT and not ASSERT, because ASSERT returns from the function and does not compile in
        // a constructor. Shape coordinates are fractions of the sprite's size, so the rect 0 0 0.5
        // 1 of Halves is its left half.
        EXPECT_TRUE(
            scene.sprites()
                .load("sprite Red 2 2\n  rect 0 0 1 1 fill=#ff0000\n"
                      "sprite Blue 2 2\n  rect 0 0 1 1 fill=#0000ff\n"
                      "sprite White 2 2\n  rect 0 0 1 1 fill=#ffffff\n"
                      "sprite Ball 2 2\n  ellipse 0 0 1 1 fill=#ffffff\n"
                      "sprite Halves 2 2\n  rect 0 0 0.5 1 fill=#ff0000\n  rect 0.5 0 1 1 fill=#0000ff\n"
                      "sprite Tag 4 2\n  rect 0 0 1 1 fill=#ffffff\n  label \"Hi\" color=#000000 size=0.6\n")
                .empty());
    }

    // Each call makes a new object, so the order of calls is the creation order that settles ties
    // between equal sorting orders and depths.
    SpriteRenderer& sprite(std::string name, std::string look, Vector3 at, int order = 0) {
        GameObject& o = scene.createObject(std::move(name));
        o.transform().setPosition(at);
        return o.addComponent<SpriteRenderer>(std::move(look), order);
    }

    // Returns the fixture's own image, not a copy: a test that compares two renders must copy the
    // first one.
    const Image& render() {
        image.resize(200, 100);
        rasterizer.draw(scene, image);
        return image;
    }

    static testing::DriverOptions smallScreen() {
        testing::DriverOptions options;
        options.screenWidth = 200;
        options.screenHeight = 100;
        return options;
    }

    // The order of these members matters: scene refers into driver, and camera is created through
    // scene. The options come from a static function, which needs no finished fixture.
    testing::Driver driver{smallScreen()};
    Scene& scene = driver.scene();
    Camera& camera = scene.createObject("Eye").addComponent<Camera>();
    Rasterizer rasterizer;
    Image image;
};

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

TEST_F(RasterizerTest, DrawsAShapeWhereItsSpriteIsWithSoftEdges) {
    // The square covers x from -0.95 to 1.05, pixels 90.5 to 110.5, and rows 40 to 60; (91, 41) is
    // therefore just inside its top-left corner.
    sprite("Square", "Red", {0.05f, 0, 0});
    render();
    EXPECT_EQ(image.at(100, 50), kRed);
    EXPECT_EQ(image.at(91, 41), kRed);
    EXPECT_EQ(image.at(120, 50), kBlack);
    EXPECT_EQ(image.at(100, 75), kBlack);
    // The right edge lies at x = 1.05 units, half way across pixel 110.
    EXPECT_GT(image.at(110, 50).r, 90);
    EXPECT_LT(image.at(110, 50).r, 165);
}

TEST_F(RasterizerTest, FillsTheBackgroundWithTheCameraColourAndBlackWithoutACamera) {
    camera.setBackground({0, 1, 0, 1});
    EXPECT_EQ(render().at(3, 3), (Rgba8{0, 255, 0, 255}));
    camera.gameObject().setActive(false);
    EXPECT_EQ(render().at(3, 3), kBlack);
}

TEST_F(RasterizerTest, OrdersBySortingOrderThenDistanceThenCreation) {
    struct Case {
        const char* what;
        int firstOrder;
        float firstZ;
        int secondOrder;
        float secondZ;
        Rgba8 seen;
    };
    // Red covers columns 90 to 110 and Blue, half a unit to the right, 95 to 115. Column 103 lies
    // in both, so its colour tells which was drawn last.
    const Case cases[] = {
        {"higher sorting order on top, whatever the depth", 1, -5, 0, 5, kRed},
        {"nearer the camera on top at equal order", 0, -1, 0, 1, kRed},
        {"farther from the camera below at equal order", 0, 1, 0, -1, kBlue},
        {"created later on top at equal order and depth", 0, 0, 0, 0, kBlue},
    };
    for (const Case& c : cases) {
        auto& first = sprite("First", "Red", {0, 0, c.firstZ}, c.firstOrder);
        auto& second = sprite("Second", "Blue", {0.5f, 0, c.secondZ}, c.secondOrder);
        EXPECT_EQ(render().at(103, 50), c.seen) << c.what;
        // Both squares go and a frame runs before the next case, so no earlier pair shows in its
        // picture.
        scene.destroy(first.gameObject());
        scene.destroy(second.gameObject());
        driver.frames(1);
    }
}

TEST_F(RasterizerTest, BlendsTranslucentColoursAndMultipliesTheTint) {
    auto& square = sprite("Square", "White", {0, 0, 0});
    // White at half alpha over black gives about 0.5 * 255, rounded to 128.
    square.setColor({1, 1, 1, 0.5f});
    EXPECT_NEAR(render().at(100, 50).r, 128, 1);
    square.setColor({1, 0.5f, 0, 1});
    EXPECT_EQ(render().at(100, 50), (Rgba8{255, 128, 0, 255}));
    // Red 2 is cut to 1, and both -1 and NaN end as 0; half alpha over black then leaves 128 in
    // red alone.
    square.setColor({2, -1, NAN, 0.5f});
    EXPECT_EQ(render().at(100, 50), (Rgba8{128, 0, 0, 255})) << "stored colours are clamped when drawn";
    // The same through a baked bitmap rather than a solid quad.
    square.setSprite("Ball");
    square.setColor({0, 1, 0, 0.5f});
    const Rgba8 p = render().at(100, 50);
    EXPECT_EQ(p.r, 0);
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(image.at(91, 41), kBlack) << "the ellipse leaves its box's corners clear";
    square.setColor({3, 0, 0, 0.5f});
    EXPECT_EQ(render().at(100, 50), (Rgba8{128, 0, 0, 255}));
}

TEST_F(RasterizerTest, FlipsAboutThePivotRotatesAndScales) {
    // The sprite covers columns 90 to 110 with its colours meeting at 100, where its pivot is, so
    // a flip swaps the colours without moving the box.
    auto& halves = sprite("Halves", "Halves", {0, 0, 0});
    render();
    EXPECT_EQ(image.at(95, 50), kRed);
    EXPECT_EQ(image.at(105, 50), kBlue);

    halves.setFlipX(true);
    render();
    EXPECT_EQ(image.at(95, 50), kBlue);
    EXPECT_EQ(image.at(105, 50), kRed);

    halves.setFlipX(false);
    // A positive turn about z is counter-clockwise on the picture. The blue right half moves up,
    // to the smaller row numbers.
    halves.transform().setRotation(Quaternion::euler(0, 0, 90));
    render();
    EXPECT_EQ(image.at(100, 45), kBlue) << "the right half turns to the top";
    EXPECT_EQ(image.at(100, 55), kRed);

    halves.transform().setRotation(Quaternion::identity());
    // Doubled, the sprite covers columns 80 to 120: 82 and 118 are just inside its ends and 122 is
    // just outside.
    halves.transform().setLocalScale({2, 2, 1});
    render();
    EXPECT_EQ(image.at(82, 50), kRed);
    EXPECT_EQ(image.at(118, 50), kBlue);
    EXPECT_EQ(image.at(122, 50), kBlack);
}

TEST_F(RasterizerTest, DrawsWhatAnAnimatorPosesInThatPoseWithEverythingBelowIt) {
    // A mirrored figure whose hand holds a stick (the Halves, red towards the figure's back).
    GameObject& figure = scene.createObject("Figure");
    figure.transform().setLocalScale({-1, 1, 1});
    GameObject& stick = figure.addChild("Stick");
    // The figure's mirroring puts the stick at world x = -3, columns 60 to 80, and swaps its
    // halves: blue on the left, red on the right.
    stick.transform().setLocalPosition({3, 0, 0});
    auto& look = stick.addComponent<SpriteRenderer>("Halves");
    auto& animator = figure.addComponent<Animator>();
    // An empty target poses the figure itself, and so lifts the stick along with it; the other two
    // motions pose only the child named Stick.
    animator.addMotion({"Jump", "", {{0, {0, 2}, 0, ""}}, false});
    animator.addMotion({"Swing", "Stick", {{0, {0, 0}, 90, ""}}, false});
    animator.addMotion({"Dress", "Stick", {{0, {0, 0}, 0, "White"}}, false});
    render();
    EXPECT_EQ(image.at(65, 50), kBlue) << "unposed, mirrored";
    EXPECT_EQ(image.at(75, 50), kRed);

    // Two units up are 20 pixels, so the stick's centre row goes from 50 to 30 and its old place
    // shows the background.
    animator.setBool("Jump", true);
    render();
    EXPECT_EQ(image.at(75, 50), kBlack);
    EXPECT_EQ(image.at(75, 30), kRed) << "lifted 2 with its stick";
    EXPECT_TRUE(stick.transform().position() == (Vector3{-3, 0, 0})) << "the pose moves nothing";

    animator.setBool("Jump", false);
    animator.setBool("Swing", true);
    render();
    EXPECT_EQ(image.at(70, 45), kBlue) << "the stick's right half turned to the top";
    EXPECT_EQ(image.at(70, 55), kRed);

    // Swing is still on, but the turn cannot be seen on an evenly white square; both halves
    // turning white shows that the sprite was replaced.
    animator.setBool("Dress", true);
    render();
    EXPECT_EQ(image.at(70, 45), kWhite) << "the pose's sprite in place of its own";
    EXPECT_EQ(image.at(70, 55), kWhite);
    EXPECT_EQ(look.sprite(), "Halves");

    animator.setEnabled(false);
    render();
    EXPECT_EQ(image.at(75, 50), kRed) << "a disabled animator poses nothing";
}

TEST_F(RasterizerTest, SkipsHiddenObjectsDisabledRenderersAndZeroScale) {
    auto& square = sprite("Square", "Red", {0, 0, 0});
    square.setEnabled(false);
    EXPECT_EQ(render().at(100, 50), kBlack);
    square.setEnabled(true);
    square.gameObject().setActive(false);
    EXPECT_EQ(render().at(100, 50), kBlack);
    square.gameObject().setActive(true);
    // With no width left there is nothing to draw, though the renderer is enabled and its object
    // active.
    square.transform().setLocalScale({0, 1, 1});
    EXPECT_EQ(render().at(100, 50), kBlack);
}

TEST_F(RasterizerTest, DrawsASpriteWithoutALookAsALabelledGreyBox) {
    // Scaled by 6, the box covers columns 70 to 130 and rows 20 to 80. Row 28 is above the name,
    // and column 135 is beyond the box.
    sprite("Mystery", "NoSuchSprite", {0, 0, 0}).transform().setLocalScale({6, 6, 1});
    render();
    // A 1 x 1 box (60 pixels here): grey inside, its name in dark letters across the middle.
    EXPECT_EQ(image.at(100, 28), (Rgba8{191, 191, 191, 255}));
    EXPECT_EQ(image.at(135, 50), kBlack);
    // Counts pixels well below the box's grey of 191 along the middle row, which only the letters
    // can cause. The exact glyph shapes are left open.
    int dark = 0;
    for (int x = 75; x < 125; ++x) {
        dark += image.at(x, 50).r < 120 ? 1 : 0;
    }
    EXPECT_GT(dark, 5);
}

TEST_F(RasterizerTest, DrawsTextMeshesAndLabelsCentredOnTheirObject) {
    camera.setBackground(Color::white());
    // Counts pixels darker than mid grey in a box whose right and bottom limits are excluded. A
    // white background makes the letters the dark part.
    const auto darkPixels = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += image.at(x, y).r < 128 ? 1 : 0;
            }
        }
        return n;
    };
    GameObject& words = scene.createObject("Words");
    words.addComponent<TextMesh>("Hello", 1.0f);
    render();
    EXPECT_GT(darkPixels(70, 45, 130, 55), 20);
    EXPECT_EQ(darkPixels(0, 0, 60, 100), 0);
    EXPECT_EQ(darkPixels(140, 0, 200, 100), 0);

    words.setActive(false);
    // The Tag look covers columns 80 to 120. Its label must leave dark pixels near the middle and
    // none in the strip along the left edge.
    sprite("Tag", "Tag", {0, 0, 0});
    render();
    EXPECT_GT(darkPixels(85, 44, 115, 56), 10) << "the look's label";
    EXPECT_EQ(darkPixels(80, 41, 82, 59), 0);
}

TEST_F(RasterizerTest, MasksShowRenderersInsideOrOutsideTheirShape) {
    // The mask covers columns 60 to 80, Inside 45 to 85 and Outside 55 to 95. Outside is created
    // later and would cover Inside at column 75, but the mask hides it there. At column 52 Inside
    // is cut off and Outside has not begun, which leaves black.
    GameObject& window = scene.createObject("Window");
    window.transform().setPosition({-3, 0, 0});
    window.addComponent<SpriteMask>("White");
    auto& inside = sprite("Inside", "Red", {-3.5f, 0, 0});
    inside.transform().setLocalScale({2, 1, 1});
    inside.setMaskInteraction(MaskInteraction::VisibleInsideMask);
    auto& outside = sprite("Outside", "Blue", {-2.5f, 0, 0});
    outside.transform().setLocalScale({2, 1, 1});
    outside.setMaskInteraction(MaskInteraction::VisibleOutsideMask);
    sprite("Free", "White", {4, 0, 0});
    render();
    EXPECT_EQ(image.at(65, 50), kRed) << "inside the mask";
    EXPECT_EQ(image.at(52, 50), kBlack) << "the red part outside the mask";
    EXPECT_EQ(image.at(75, 50), kRed) << "the blue one is hidden inside the mask";
    EXPECT_EQ(image.at(88, 50), kBlue) << "the blue part outside the mask";
    EXPECT_EQ(image.at(140, 50), kWhite) << "a renderer without mask interaction";
}

TEST_F(RasterizerTest, DrawsLinesThroughWorldPoints) {
    GameObject& string = scene.createObject("String");
    auto& line = string.addComponent<LineRenderer>(3);
    // In pixels the points are (50, 50), (100, 30) and (150, 30), and the line is 4 pixels wide.
    // The first segment's middle is (75, 40), while (130, 40) is 10 pixels below the second.
    line.setPosition(0, {-5, 0, 0});
    line.setPosition(1, {0, 2, 0});
    line.setPosition(2, {5, 2, 0});
    line.setWidth(0.4f);
    line.setColor({1, 1, 0, 1});
    render();
    EXPECT_EQ(image.at(75, 40), (Rgba8{255, 255, 0, 255})) << "half way along the first segment";
    EXPECT_EQ(image.at(130, 30), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(image.at(130, 40), kBlack);
}

TEST_F(RasterizerTest, DrawsAParticleBurstThatIsTheSameForTheSameSeedAndAge) {
    GameObject& sparks = scene.createObject("Sparks");
    auto& burst = sparks.addComponent<ParticleSystem>(1.0f, Color{1, 0.8f, 0.2f, 1});
    burst.setSpread(3);
    const auto litPixels = [&] {
        int n = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                n += image.at(x, y) != kBlack ? 1 : 0;
            }
        }
        return n;
    };
    // The comma runs render() first and then counts, so the count belongs to the fresh picture.
    // Nothing is lit before play().
    EXPECT_EQ((render(), litPixels()), 0);
    burst.play();
    driver.frames(15);
    render();
    const Image first = image;
    EXPECT_GT(litPixels(), 100);
    // No frame runs between the two renders, so the burst has the same age in both and must give
    // the same bytes.
    render();
    EXPECT_EQ(std::memcmp(first.data(), image.data(), image.byteSize()), 0);
    driver.seconds(1);
    EXPECT_EQ((render(), litPixels()), 0) << "the burst is over";
}

TEST_F(RasterizerTest, DrawsUiImagesOverTheWorld) {
    // Even a sorting order of 1000 does not lift a world sprite over the UI. The square covers
    // rows 40 to 60 and the panel starts at row 50, so row 55 shows the panel and row 45 the
    // square.
    sprite("Top", "Red", {0, 0, 0}, 1000);
    GameObject& canvas = scene.createObject("Canvas");
    auto& panel = canvas.addComponent<UiImage>("Blue", Vector2{0, 0}, Vector2{1, 0.5f});
    render();
    EXPECT_EQ(image.at(100, 55), kBlue) << "the lower half of the screen";
    EXPECT_EQ(image.at(100, 45), kRed);
    panel.setColor({1, 1, 1, 0});
    EXPECT_EQ(render().at(100, 55), kRed) << "a clear image is not drawn";
}

// The display as a player sees it: the screen's picture in its place, plain black bars
// around it, and the whole display when the screen fills it.
TEST_F(RasterizerTest, DrawsTheDisplayWithTheScreensPictureInItsPlaceAndBlackBars) {
    camera.setBackground({0, 1, 0, 1});
    sprite("Square", "Red", {0, 0, 0});
    // The screen's bottom tenth: UI images keep to the screen too.
    scene.createObject("Canvas").addComponent<UiImage>("Blue", Vector2{0, 0}, Vector2{1, 0.1f});

    struct Case {
        const char* what;
        int width;
        int height;
        PixelRect place;  // origin bottom left
    };
    // The served shapes run from 2 to 2.5. At 200 x 300 the width limits the picture to 200 x 100,
    // with 100 rows of bar on each side; at 500 x 100 the height limits it to 250 x 100, with 125
    // columns on each side.
    const Case cases[] = {
        {"bars above and below", 200, 300, {0, 100, 200, 100}},
        {"bars beside", 500, 100, {125, 0, 250, 100}},
        {"no bars", 300, 120, {0, 0, 300, 120}},
    };
    scene.screen().setAspectRange({2, 2.5f});
    Image display;
    for (const Case& c : cases) {
        scene.screen().setSize(c.width, c.height);
        ASSERT_EQ(scene.screen().viewport(), c.place) << c.what;
        // The picture is drawn alone at the viewport's size, as the reference for what the display
        // must show there. The display image starts empty and takes its size from drawDisplay.
        Image picture(c.place.width, c.place.height);
        rasterizer.draw(scene, picture);
        rasterizer.drawDisplay(scene, display);
        ASSERT_EQ(display.width(), c.width) << c.what;
        ASSERT_EQ(display.height(), c.height) << c.what;
        // The viewport counts from the bottom and image rows from the top, so its first row is
        // converted. With 150 rows, a place at y = 30 and a height of 100, that would be 20.
        const int top = c.height - c.place.y - c.place.height;
        int misplaced = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const bool inside =
                    x >= c.place.x && x < c.place.x + c.place.width && y >= top && y < top + c.place.height;
                const Rgba8 want = inside ? picture.at(x - c.place.x, y - top) : kBlack;
                misplaced += display.at(x, y) == want ? 0 : 1;
            }
        }
        EXPECT_EQ(misplaced, 0) << c.what;
        EXPECT_EQ(display.at(c.width / 2, c.height / 2), kRed) << c.what;
        // Two rows above the picture's bottom edge is within the UI image's tenth in each case:
        // row 198 of 100 to 200 in the first, where the blue begins at 190.
        EXPECT_EQ(display.at(c.width / 2, top + c.place.height - 2), kBlue) << c.what;
    }
}

TEST_F(RasterizerTest, APulsingSpriteDoesNotFillTheStoreWithSizes) {
    auto& ball = sprite("Ball", "Ball", {0, 0, 0});
    for (int i = 0; i < 120; ++i) {
        // The scale climbs through 40 values from 1 to just under 1.3 and starts again, three
        // times over.
        const float s = 1.0f + 0.3f * static_cast<float>(i % 40) / 40.0f;
        ball.transform().setLocalScale({s, s, 1});
        render();
        ASSERT_EQ(image.at(100, 50), kWhite) << i;
    }
    // At most a few stepped sizes of about 26 x 26 pixels, not one bitmap per frame.
    EXPECT_LT(rasterizer.cachedBytes(), 12u * 28 * 28 * 4);
}

TEST_F(RasterizerTest, CullingWhatLaterOpaqueDrawsCoverChangesNoPixel) {
    ASSERT_TRUE(
        scene.sprites()
            .load("sprite Sky 20 10\n  rect 0 0.5 1 1 fill=#88ccff\n  ellipse 0.1 0 0.6 0.8 fill=#ffffff80\n"
                  "sprite Hill 12 6 pivot 0 0\n  ellipse 0 0 1 1 fill=#33aa44\n"
                  "sprite Glass 6 4\n  roundrect 0 0 1 1 radius=0.5 fill=#ffffff60 line=#000000 width=0.2\n")
            .empty());
    // The sprites mix what may hide lower draws with what must not: opaque fills beside
    // translucent ones, rounded and turned shapes, a faded tint, a masked sprite and a UI image.
    sprite("Sky", "Sky", {0, 0, 0}, -10);
    sprite("Ground", "Halves", {0, -3, 0}, -5).transform().setLocalScale({10, 2, 1});
    sprite("Hill", "Hill", {-4, -4, 0}, -4).setFlipX(true);
    sprite("Tinted", "Hill", {1, -5, 0}, -3).setColor({0.5f, 1, 0.2f, 1});
    sprite("Turned", "Tag", {3, 1, 0}, -2).transform().setRotation(Quaternion::euler(0, 0, 30));
    sprite("Glass", "Glass", {-2, 1, 0}, -1);
    sprite("Faded", "Red", {5, 0, 0}, 0).setColor({1, 1, 1, 0.5f});
    GameObject& window = scene.createObject("Window");
    window.transform().setPosition({6, -2, 0});
    window.addComponent<SpriteMask>("Ball");
    sprite("Masked", "Blue", {6, -2, 0}, 1).setMaskInteraction(MaskInteraction::VisibleInsideMask);
    scene.createObject("Panel").addComponent<UiImage>("Tag", Vector2{0.7f, 0.6f}, Vector2{0.95f, 0.95f});
    render();
    const Image culled = image;
    rasterizer.setCulling(false);
    // Emptied so that the second picture is baked anew and does not reuse bitmaps left by the
    // culled one.
    rasterizer.clearCache();
    render();
    EXPECT_EQ(std::memcmp(culled.data(), image.data(), image.byteSize()), 0);
}

// Opaque bitmaps drawn scaled, and so sampled, cover what lies under them too: growing a
// little each frame, over sub-pixel offsets, they leave the picture as it is without culling.
TEST_F(RasterizerTest, CullingUnderScaledOpaqueBitmapsChangesNoPixel) {
    ASSERT_TRUE(
        scene.sprites()
            .load("sprite Sky 20 10\n  rect 0 0.5 1 1 fill=#88ccff\n  ellipse 0.1 0 0.6 0.8 fill=#ffffff\n"
                  "sprite Hill 12 6 pivot 0 0\n  ellipse 0 0 1 1 fill=#33aa44\n")
            .empty());
    sprite("Sky", "Sky", {0.13f, 0.07f, 0}, -10);
    SpriteRenderer& ground = sprite("Ground", "Halves", {0.21f, -3.03f, 0}, -5);
    SpriteRenderer& hill = sprite("Hill", "Hill", {-4.3f, -4.1f, 0}, -4);
    SpriteRenderer& front = sprite("Front", "Hill", {1.1f, -5.2f, 0}, -3);
    front.setColor({0.5f, 1, 0.2f, 1});
    // Each rasterizer keeps its own cache over all the frames, so neither draws with bitmaps that
    // the other baked.
    Rasterizer culled;
    Rasterizer unculled;
    unculled.setCulling(false);
    Image withCulling(200, 100);
    Image withoutCulling(200, 100);
    for (int frame = 0; frame < 12; ++frame) {
        // The scale grows from 1 to 1.77 in steps that do not match whole pixels, so the edges of
        // the covered areas fall differently from frame to frame.
        const float s = 1.0f + 0.07f * static_cast<float>(frame);
        hill.transform().setLocalScale({s, s, 1});
        ground.transform().setLocalScale({10 * s, 2, 1});
        front.transform().setLocalScale({1.3f * s, s, 1});
        driver.frames(1);
        culled.draw(scene, withCulling);
        unculled.draw(scene, withoutCulling);
        EXPECT_EQ(std::memcmp(withCulling.data(), withoutCulling.data(), withCulling.byteSize()), 0)
            << "frame " << frame;
    }
}

// A look larger than a few tiles, drawn one pixel per pixel, is baked tile by tile: only where
// the picture shows it, and to the very pixels of the whole bitmap.
TEST_F(RasterizerTest, BakesALargeLookOneToOneInTilesOfTheSamePixels) {
    ASSERT_TRUE(scene.sprites()
                    .load("sprite Wall 150 120\n  rect 0 0 1 1 fill=#202040\n"
                          "  ellipse 0.2 0.3 0.9 0.8 fill=#ffcc0080 line=#ffffff width=0.5\n"
                          "  label \"Far\" color=#ff0000 size=0.5\n")
                    .empty());
    for (const bool flipped : {false, true}) {
        // Its top-left corner at pixel (-450, -480): the picture crosses a tile's edge each way.
        auto& wall = sprite("Wall", "Wall", {20, -7, 0});
        wall.setFlipX(flipped);
        // Without this the second pass would also count the first pass's tiles in cachedBytes().
        rasterizer.clearCache();
        render();
        Font font;
        const Bitmap whole = bakeLook(scene.sprites().find("Wall"), 1500, 1200, font);
        EXPECT_LT(rasterizer.cachedBytes(), whole.byteSize()) << "the four tiles on the picture only";
        Image expected(200, 100, kBlack);
        // The wall is 1500 x 1200 pixels with its centre at (300, 120). Flipped, its x axis points
        // left, so the origin moves to the right edge, -450 + 1500 = 1050, and the same columns of
        // the picture are covered.
        const Placement at = flipped ? Placement{{-450 + 1500, -480}, {-1, 0}, {0, 1}}
                                     : Placement{{-450, -480}, {1, 0}, {0, 1}};
        Canvas(expected).drawBitmap(whole, at, Color::white());
        EXPECT_EQ(std::memcmp(expected.data(), image.data(), image.byteSize()), 0) << "flipped " << flipped;
        scene.destroy(wall.gameObject());
        driver.frames(1);
    }
}

}  // namespace
}  // namespace engine
