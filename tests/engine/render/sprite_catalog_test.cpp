#include "engine/render/sprite_catalog.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteCatalogTest, ASpriteMadeLikeAnotherSharesItsLookAtItsOwnScale) {
    SpriteCatalog catalog;
    const auto problems = catalog.load(
        "sprite Small like Base scale 0.5\n"
        "sprite Base 2 4 pivot 0.5 0\n"
        "  roundrect 0 0 1 1 radius=0.2 fill=#ff0000 line=#000000 width=0.1\n"
        "  label \"Hi\" size=0.3\n"
        "sprite Same like Base\n"
        "sprite Smaller like Small scale 0.5\n");
    EXPECT_TRUE(problems.empty()) << problems.front();

    const SpriteLook& small = catalog.find("Small");
    EXPECT_FALSE(small.isDefault);
    EXPECT_EQ(small.name, "Small");
    EXPECT_EQ(small.size, (Vector2{1, 2}));
    EXPECT_EQ(small.pivot, (Vector2{0.5f, 0}));
    ASSERT_EQ(small.layers.size(), 2u);
    EXPECT_FLOAT_EQ(small.layers[0].radius, 0.1f);
    EXPECT_FLOAT_EQ(small.layers[0].lineWidth, 0.05f);
    EXPECT_EQ(small.layers[0].fill, (Color{1, 0, 0, 1}));
    // A label's size is a fraction of the sprite's height, so it keeps it.
    EXPECT_FLOAT_EQ(small.layers[1].textSize, 0.3f);

    EXPECT_EQ(catalog.find("Same").size, (Vector2{2, 4}));
    EXPECT_EQ(catalog.find("Smaller").size, (Vector2{0.5f, 1}));
    EXPECT_FLOAT_EQ(catalog.find("Smaller").layers[0].lineWidth, 0.025f);
}

TEST(SpriteCatalogTest, ALikeWithNothingToBeLikeOrWithLayersOfItsOwnIsAProblem) {
    SpriteCatalog catalog;
    const auto problems = catalog.load(
        "sprite Base 1 1\n"
        "  rect 0 0 1 1\n"
        "sprite Twin like Base\n"
        "  rect 0 0 1 1\n"
        "sprite Lost like Nowhere\n"
        "sprite Loop like Loop\n"
        "sprite Bad like Base scale 0\n"
        "sprite Worse like Base twice\n");
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "line 4: a sprite made like another takes no layers");
    EXPECT_EQ(problems[1], "line 7: expected: sprite <Name> like <Other> [scale <k>]");
    EXPECT_EQ(problems[2], "line 8: expected: sprite <Name> like <Other> [scale <k>]");
    EXPECT_EQ(problems[3], "line 5: no sprite 'Nowhere' to be like");
    EXPECT_EQ(problems[4], "line 6: no sprite 'Loop' to be like");
    // The rest still loads.
    EXPECT_TRUE(catalog.contains("Twin"));
    EXPECT_EQ(catalog.find("Twin").layers.size(), 1u);
    EXPECT_FALSE(catalog.contains("Lost"));
}

}  // namespace
}  // namespace engine
