/*
 * Checks that the main menu's sprites are in the sprite catalog and that no logged line mentions
 * sprite looks.
 */
#include "MainMenuTest.h"
#include "engine/render/sprite_catalog.h"

namespace camp {
namespace {

using LooksTest = testing::MainMenuTest;

TEST_F(LooksTest, EverySpriteOfTheMenuHasALookThatLoadedCleanly) {
    // The test runs no frame itself, so these are lines logged during set-up.
    for (const engine::testing::LogLine& line : driver.logs()) {
        EXPECT_EQ(line.text.find("sprite looks"), std::string::npos) << line.text;
    }
    for (engine::SpriteRenderer* sprite :
         get("Main/MainMenu").getComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_TRUE(scene().sprites().contains(sprite->sprite())) << sprite->gameObject().path();
    }
}

}  // namespace
}  // namespace camp
