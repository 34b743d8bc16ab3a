// The screen's orientation: portrait when taller than wide, else landscape left, unless the
// device (or a test) says otherwise.

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(ScreenOrientation, FollowsTheSizeUntilOneIsSet) {
    Screen screen;
    screen.setSize(1080, 1920);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::Portrait);
    screen.setSize(1920, 1080);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::LandscapeLeft);
    screen.setSize(1000, 1000);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::LandscapeLeft);

    screen.setOrientation(ScreenOrientation::PortraitUpsideDown);
    screen.setSize(1080, 1920);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::PortraitUpsideDown);
    screen.setOrientation(std::nullopt);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace engine
