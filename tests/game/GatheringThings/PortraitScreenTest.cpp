// The packing view on a portrait display (720 x 1280): the game keeps to a 16:9 screen in the
// middle, with bars above and below, so every item is in sight and can be packed.

#include <string>

#include "GatheringThingsFixture.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"

namespace camp::testing {
namespace {

engine::testing::DriverOptions Portrait() {
    engine::testing::DriverOptions options;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    return options;
}

class PortraitScreenTest : public GatheringThingsTest {
protected:
    PortraitScreenTest() : GatheringThingsTest(Portrait()) {}
};

TEST_F(PortraitScreenTest, ShowsTheWholeViewWithEveryItemOnScreenAndPacksThroughIt) {
    OpenView();
    WaitForArrival(CharacterType::Father);
    WaitForBagOut();
    EXPECT_EQ(scene().screen().viewport(), (engine::PixelRect{0, 437, 720, 405}));

    for (const engine::Ref<engine::GameObject>& item : view().AllItems) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(OnScreen(*item->getComponent<engine::SpriteRenderer>())) << item->name();
    }
    EXPECT_TRUE(OnScreen(*get("BtnBack").getComponent<engine::SpriteRenderer>()));

    // The picture: black bars (438 rows above, 437 below), the view between them.
    engine::Image display;
    engine::Rasterizer().drawDisplay(scene(), display);
    ASSERT_EQ(display.width(), 720);
    ASSERT_EQ(display.height(), 1280);
    const engine::Rgba8 black{0, 0, 0, 255};
    int barPixelsOff = 0;
    for (int y : {0, 437, 843, 1279}) {  // the bars' outer and inner rows
        for (int x = 0; x < 720; ++x) {
            barPixelsOff += display.at(x, y) == black ? 0 : 1;
        }
    }
    EXPECT_EQ(barPixelsOff, 0);
    int blackInView = 0;
    for (int x = 0; x < 720; ++x) {
        blackInView += display.at(x, 438) == black || display.at(x, 842) == black ? 1 : 0;
    }
    EXPECT_EQ(blackInView, 0) << "the view reaches the bars";

    const std::string wanted = Wanted();
    PackWanted();
    EXPECT_TRUE(get(wanted).compareTag("Busy")) << wanted << " went into the bag";
}

}  // namespace
}  // namespace camp::testing
