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

}  // namespace
}  // namespace camp
