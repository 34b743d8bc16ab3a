// Each switch asks the renderer, through the sprite catalog, to bake the looks of the view it
// opens while the screen darkens.

#include "Shell/ShellTest.h"

#include <algorithm>

#include "engine/render/sprite_catalog.h"
#include "game/Controllers/Fishing/FishingTemplate.h"
#include "game/Controllers/PlayerPrefsController.h"

namespace camp {
namespace {

using BakeAheadOnTheFadeTest = testing::ShellTest;

bool Expects(const engine::SpriteCatalog& sprites, ViewsType view) {
    const std::vector<std::string>& names = sprites.namesFrom(LooksFileOf(view));
    return !names.empty() && sprites.expected() == names;
}

TEST_F(BakeAheadOnTheFadeTest, AFullSwitchExpectsTheNewViewsLooksBeforeItDarkens) {
    open(ViewsType::GatheringThings);
    placeholder("GatheringThings(Clone)").GoTo(ViewsType::WePutInTheCar);
    driver.frames(1);
    EXPECT_TRUE(Expects(scene().sprites(), ViewsType::WePutInTheCar));
    EXPECT_LT(fadeAlpha(), 0.001f) << "asked before the fade starts";
    const auto& expected = scene().sprites().expected();
    EXPECT_NE(std::find(expected.begin(), expected.end(), "BoardingSky"), expected.end());
}

// Fishing opens zoomed out: its looks are baked at the sizes its first frame shows them.
TEST_F(BakeAheadOnTheFadeTest, ASwitchToFishingExpectsItsLooksZoomedOut) {
    open(ViewsType::GatheringThings);
    placeholder("GatheringThings(Clone)").GoTo(ViewsType::Fishing);
    driver.frames(1);
    EXPECT_TRUE(Expects(scene().sprites(), ViewsType::Fishing));
    EXPECT_EQ(scene().sprites().expectedScales(), FishingFirstScales());
}

TEST_F(BakeAheadOnTheFadeTest, TheQuickReturnExpectsTheMap) {
    open(ViewsType::Map);
    shell().NextViewInstantiate(get("Map(Clone)"), ViewsType::Tent);
    untilSwap();
    framesUntilClear();
    EXPECT_TRUE(Expects(scene().sprites(), ViewsType::Tent));
    placeholder("Tent(Clone)").BackToMap();
    EXPECT_TRUE(Expects(scene().sprites(), ViewsType::Map));
}

TEST_F(BakeAheadOnTheFadeTest, TheContinueButtonExpectsTheMap) {
    PlayerPrefsController::SetEnambleView(true);
    open(ViewsType::RoadToTheCamp);
    EXPECT_TRUE(Expects(scene().sprites(), ViewsType::RoadToTheCamp));
    shell().ClickBtnContinue();
    EXPECT_TRUE(Expects(scene().sprites(), ViewsType::Map));
}

}  // namespace
}  // namespace camp
