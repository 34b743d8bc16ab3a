// Colours as the plugin takes them: "#RRGGBB", each component's 255ths truncated, alpha
// dropped; components outside 0..1 clamped.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/Services/Ads/GuiExample.h"
#include "game/Services/Ads/Platforms/Platform.h"

namespace camp {
namespace {

using Marn::Ads::Platforms::Platform;

struct ColourCase {
    engine::Color colour;
    const char* text;
};

class ColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourTest, IsWrittenAsHexOfItsRedGreenAndBlue) {
    EXPECT_EQ(Platform::GetColorConversion(GetParam().colour), GetParam().text);
}

// NaN compares false with every number, so a clamp built on plain comparisons can let it through,
// and converting it to an integer is undefined. The table expects 00 for it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Colours, ColourTest,
                         ::testing::Values(ColourCase{{1, 0, 0, 1}, "#FF0000"},
                                           ColourCase{{0, 1, 0, 0.2f}, "#00FF00"},
                                           ColourCase{{0, 0, 1, 0}, "#0000FF"},
                                           ColourCase{{0.5f, 0.5f, 0.5f, 1}, "#7F7F7F"},
                                           ColourCase{{1, 0.92156863f, 0.015686275f, 1}, "#FFEB04"},
                                           ColourCase{{1.0f / 255, 0, 0, 1}, "#010000"},
                                           ColourCase{{1.5f, -0.2f, kNaN, 1}, "#FF0000"},
                                           ColourCase{{0.999f, 0.0039f, 0.25f, 1}, "#FE003F"}));

TEST(ColourTest, ThePanelsFiveColoursAreTheOnesItNames) {
    std::string sent;
    for (const engine::Color& c : Marn::Ads::GuiExample::kColors) {
        sent += Platform::GetColorConversion(c) + " ";
    }
    // The order of kColors counts here, as does the space after each colour.
    EXPECT_EQ(sent, "#FF0000 #00FF00 #0000FF #7F7F7F #FFEB04 ");
}

}  // namespace
}  // namespace camp
