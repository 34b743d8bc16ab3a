/*
 * Checks the conversion of a point from window units, with y downwards from the top left, to
 * picture pixels with y upwards from the bottom left. The first table covers the whole drawable,
 * the second the part of it given to the screen.
 */
#include <gtest/gtest.h>

#include "frontend/sdl/screen_mapping.h"

namespace frontend {
namespace {

TEST(ScreenMapping, FlipsTheWindowsYAndScalesToThePicturesPixels) {
    struct Case {
        const char* what;
        engine::Vector2 point;
        Size window;
        Size drawable;
        engine::Vector2 screen;
    };
    // Each axis is scaled by drawable over window, then y is taken from the drawable's height:
    // (320, 90) at two pixels a unit gives 640 and 720 - 180 = 540. A window side of 0 counts as
    // 1, so 5 becomes 5 * 1280 = 6400.
    const Case cases[] = {
        {"the top left is the engine's top left", {0, 0}, {1280, 720}, {1280, 720}, {0, 720}},
        {"the bottom right is the engine's bottom right", {1280, 720}, {1280, 720}, {1280, 720}, {1280, 0}},
        {"a point near the top", {100.5f, 10.5f}, {1280, 720}, {1280, 720}, {100.5f, 709.5f}},
        {"a high-density window has two pixels a unit", {320, 90}, {640, 360}, {1280, 720}, {640, 540}},
        {"a window of no size divides by nothing", {5, 5}, {0, 0}, {1280, 720}, {6400, 720 - 3600}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowToDisplay(c.point, c.window, c.drawable), c.screen) << c.what;
    }
}

// Through the bars: screen pixels count from the corner of the screen's place, so a point on
// a bar lies outside 0..size.
TEST(ScreenMapping, CountsScreenPixelsFromTheCornerOfTheScreensPlace) {
    struct Case {
        const char* what;
        engine::Vector2 point;
        Size window;
        Size drawable;
        engine::PixelRect viewport;
        engine::Vector2 screen;
    };
    // The viewport's corner is subtracted after the flip: y 438 becomes 1280 - 438 = 842, and 842
    // - 437 = 405, the top of the screen.
    const Case cases[] = {
        {"portrait: the screen's top left", {0, 438}, {720, 1280}, {720, 1280}, {0, 437, 720, 405}, {0, 405}},
        {"portrait: the bar above", {10, 100}, {720, 1280}, {720, 1280}, {0, 437, 720, 405}, {10, 743}},
        {"portrait: the bar below", {10, 1270}, {720, 1280}, {720, 1280}, {0, 437, 720, 405}, {10, -427}},
        {"21:9 and wider: the bar on the left",
         {10, 0},
         {2560, 1080},
         {2560, 1080},
         {20, 0, 2520, 1080},
         {-10, 1080}},
        {"high density: two pixels a unit",
         {20, 270},
         {1280, 540},
         {2560, 1080},
         {20, 0, 2520, 1080},
         {20, 540}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowToScreen(c.point, c.window, c.drawable, c.viewport), c.screen) << c.what;
    }
}

}  // namespace
}  // namespace frontend
