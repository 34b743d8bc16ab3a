#include "MapFixture.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using MapLooksTest = testing::MapTest;

TEST_F(MapLooksTest, EverySpriteOfTheMapHasALookOfItsOwn) {
    for (const auto& line : driver.logs()) {
        EXPECT_EQ(line.text.find("sprite looks"), std::string::npos) << line.text;
    }
    EnterMapBySwitch();
    const auto sprites = get(kMap).getComponentsInChildren<engine::SpriteRenderer>(true);
    EXPECT_GT(sprites.size(), 40u);
    for (const engine::SpriteRenderer* sprite : sprites) {
        EXPECT_TRUE(scene().sprites().contains(sprite->sprite())) << sprite->gameObject().path();
    }
}

// The ground reaches past the scene's ends and down past the screen's bottom, and the lake
// overlaps both coasts, so no sky shows through at the corners or at the shores; the two
// backgrounds meet edge to edge.
TEST_F(MapLooksTest, GroundAndLakeCoverTheSceneBelowTheHorizonFromEndToEnd) {
    EnterMapBySwitch();
    driver.frames(1);
    auto bounds = [&](const char* path) {
        return part(path).getComponent<engine::SpriteRenderer>()->bounds();
    };
    const engine::Bounds left = bounds("GroundLeft");
    const engine::Bounds right = bounds("GroundRight");
    const engine::Bounds lake = bounds("Lake");
    EXPECT_LT(left.min().x, map().MapPositionLeftX);
    EXPECT_GT(right.max().x, map().MapPositionRightX);
    for (const engine::Bounds& b : {left, right, lake}) {
        EXPECT_LE(b.min().y, ViewRect().min().y);
    }
    EXPECT_EQ(left.max().y, right.max().y) << "one horizon";
    EXPECT_LT(lake.min().x, left.max().x);
    EXPECT_GT(lake.max().x, right.min().x);
    EXPECT_NEAR(bounds("BackgroundLeft").max().x, bounds("BackgroundRight").min().x, 1e-4);
}

}  // namespace
}  // namespace camp
