// Every built view draws the same pixels with the occlusion culling and its bands on threads
// as without culling on one thread, each drawing the same frames (its looks baked ahead during
// the fade, and what grows baked late): under the fade and once it has cleared.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/image.h"
#include "engine/render/rasterizer.h"
#include "support/DrawnViews.h"
#include "support/GameTest.h"

namespace camp::testing {
namespace {

engine::testing::DriverOptions QuarterHd() {
    engine::testing::DriverOptions options;
    options.screenWidth = 960;
    options.screenHeight = 540;
    return options;
}

class CullingTest : public GameTest, public ::testing::WithParamInterface<ViewsType> {
protected:
    CullingTest() : GameTest(QuarterHd()) {
        culled.setThreads(3, 2);
        unculled.setCulling(false);
        unculled.setThreads(0, 1);
    }

    void DrawBoth() {
        culled.draw(scene(), withCulling);
        unculled.draw(scene(), withoutCulling);
    }

    void ExpectSamePixels(const char* when) {
        DrawBoth();
        ASSERT_EQ(withCulling.byteSize(), withoutCulling.byteSize());
        int differing = 0;
        for (int y = 0; y < withCulling.height(); ++y) {
            for (int x = 0; x < withCulling.width(); ++x) {
                differing += withCulling.at(x, y) == withoutCulling.at(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << ToString(GetParam()) << ", " << when;
    }

    engine::Rasterizer culled;
    engine::Rasterizer unculled;
    engine::Image withCulling{960, 540};
    engine::Image withoutCulling{960, 540};
};

TEST_P(CullingTest, DrawsTheSamePixelsUnderTheFadeAndAfterIt) {
    StartSwitchTo(driver, GetParam());
    for (int frame = 0; frame < 20; ++frame) {
        driver.frames(5);
        DrawBoth();
    }
    WaitForView(driver, GetParam(), 0);
    for (int frame = 0; frame < 30; ++frame) {  // every frame, as a window draws them
        driver.frames(1);
        ExpectSamePixels("under the fade");
    }
    driver.seconds(10);
    ExpectSamePixels("once the fade has cleared");
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltView, CullingTest, ::testing::ValuesIn(kAllViews),
                         [](const auto& test) { return std::string(ToString(test.param)); });

}  // namespace
}  // namespace camp::testing
