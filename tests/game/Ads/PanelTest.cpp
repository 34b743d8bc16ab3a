// The ads test panel in the test scene: its grid, what each button sends, what it logs.

#include <string>
#include <vector>

#include "Ads/AdsTest.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"
#include "game/Scenes/TestPanelsScene.h"
#include "game/Services/Ads/GuiExample.h"

namespace camp {
namespace {

using engine::Value;
using Marn::Ads::GuiExample;

engine::testing::DriverOptions Screen(int width, int height) {
    engine::testing::DriverOptions o;
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}

class PanelTest : public testing::AdsTest {
protected:
    // The panel works out its button size once it runs, so the two frames must come before any use
    // of m_width or m_height, and click depends on both.
    explicit PanelTest(engine::testing::DriverOptions o = Screen(1080, 1920)) : AdsTest(std::move(o)) {
        driver.loadScene(kTestPanelsSceneIndex);
        driver.frames(2);  // started, and its buttons drawn once
    }
    GuiExample& panel() { return *driver.get("AdsPanel").getComponent<GuiExample>(); }
    // A click in the middle of a button.
    void click(int column, int row) {
        // On the 1080 by 1920 screen, column 1 and row 4 give 1.5 * 360 = 540 across and 4.5 * 240
        // = 1080 down.
        driver.click({(static_cast<float>(column) + 0.5f) * static_cast<float>(panel().m_width),
                      (static_cast<float>(row) + 0.5f) * static_cast<float>(panel().m_height)});
    }
};

TEST_F(PanelTest, ButtonsAreAThirdWideAndAnEighthHighAndQuitTellsOnlyThePlugin) {
    // 1080 / 3 = 360 and 1920 / 8 = 240.
    EXPECT_EQ(panel().m_width, 360);
    EXPECT_EQ(panel().m_height, 240);
    driver.click({730, 1450});  // just inside "Quit": column 2 from 720, row 6 from 1440
    EXPECT_EQ(testing::AdsRequestCount(fake(), "AppQuit"), 1);
    // Neither the driver nor the recorded system calls may show a quit: the button tells the
    // plugin and leaves the game running.
    EXPECT_FALSE(driver.quitRequested());
    EXPECT_EQ(os().count("requestQuit"), 0);
    driver.frames(2);
    EXPECT_TRUE(panel().isLive());
}

class NarrowPanelTest : public PanelTest {
protected:
    NarrowPanelTest() : PanelTest(Screen(1000, 700)) {}
};

TEST_F(NarrowPanelTest, SizesDropTheirRemainder) {
    // 1000 / 3 = 333.3 and 700 / 8 = 87.5, both cut to whole pixels.
    EXPECT_EQ(panel().m_width, 333);
    EXPECT_EQ(panel().m_height, 87);
}

TEST_F(PanelTest, SetGravityStepsThroughItsTable) {
    // The cycle has six steps, so the seventh click must send the first value, 5, again.
    for (int i = 0; i < 7; ++i) {
        click(1, 4);
    }
    std::vector<Value> sent;
    for (const auto& args : testing::AdsArguments(fake(), "BannerSetGravity")) {
        sent.push_back(args.at(0));
    }
    EXPECT_EQ(sent, (std::vector<Value>{5, 2, 0, 3, 4, 1, 5}));
    // A value outside the table has no successor and falls back to Top.
    EXPECT_EQ(GuiExample::NextGravity(static_cast<Marn::Ads::BannerGravity>(42)),
              Marn::Ads::BannerGravity::Top);
}

TEST_F(PanelTest, SetBgFlipsTheBackground) {
    // The number of earlier requests serves as the index of the first new one, so the test does
    // not depend on how many the start sends.
    const std::size_t before =
        testing::AdsArguments(fake(), "BannerSetBackground").size();  // the start's own
    click(1, 2);
    click(1, 2);
    const auto sent = testing::AdsArguments(fake(), "BannerSetBackground");
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before], (std::vector<Value>{true}));
    EXPECT_EQ(sent[before + 1], (std::vector<Value>{false}));
}

TEST_F(PanelTest, EachButtonSendsItsRequest) {
    struct Case {
        int column;
        int row;
        const char* request;
        std::vector<Value> arguments;
    };
    // The two RewardShow rows differ only in the first argument, false for the plain request and
    // true for the ignoring one.
    const std::vector<Case> cases = {
        {1, 0, "BannerShow", {}},
        {1, 1, "BannerHide", {}},
        {2, 0, "InterstitialShow", {}},
        {2, 3, "RewardShow", {false, "keyTest", "valueTest"}},
        {2, 4, "RewardShow", {true, "keyTest", "valueTest"}},
    };
    for (const Case& c : cases) {
        // RewardShow occurs twice in the table, so each row is measured against the count just
        // before its own click, and the last entry is the one that click sent.
        const auto before = testing::AdsArguments(fake(), c.request);
        click(c.column, c.row);
        const auto after = testing::AdsArguments(fake(), c.request);
        ASSERT_EQ(after.size(), before.size() + 1) << c.request;
        EXPECT_EQ(after.back(), c.arguments) << c.request;
    }
    // All requests are counted here, not one name, so a stray button of any kind would show.
    const auto before = testing::AdsRequests(fake()).size();
    click(0, 0);  // the empty column
    click(2, 1);  // and the empty cells
    click(2, 5);
    click(1, 7);
    EXPECT_EQ(testing::AdsRequests(fake()).size(), before);
}

TEST_F(PanelTest, SetBgColorSendsOneOfItsFiveColours) {
    // Which colour a click picks is left open: each of the ten must be one of the five, and no
    // order or spread is required.
    for (int i = 0; i < 10; ++i) {
        click(1, 3);
    }
    const auto sent = testing::AdsArguments(fake(), "BannerSetBackgroundColor");
    ASSERT_EQ(sent.size(), 10u);
    for (const auto& args : sent) {
        const std::string& colour = args.at(0).asString();
        EXPECT_TRUE(colour == "#FF0000" || colour == "#00FF00" || colour == "#0000FF" ||
                    colour == "#7F7F7F" || colour == "#FFEB04")
            << colour;
    }
}

TEST_F(PanelTest, RewardGetTimeLogsThePluginsTime) {
    // The answer has to be in place before the click, because the panel asks and logs while
    // handling it.
    fake().answer(Utils::MarnAds, "RewardGetTimeToShowing", 7);
    click(2, 2);
    EXPECT_EQ(logged("Reward get time to showing =7"), 1);
}

TEST_F(PanelTest, OnInitIsLoggedOnceTheStartReportArrives) {
    // Frames alone must not bring the start about; only the plugin's report does.
    driver.frames(5);
    EXPECT_EQ(logged("MarnAds: OnInit"), 0);
    reportStart();
    EXPECT_EQ(logged("MarnAds: OnInit"), 1);
    const auto requests = testing::AdsRequests(fake());
    // The size is asserted first because the next line counts back from the end. BannerShow must
    // come before BannerSetBackground.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2], "BannerShow");
    EXPECT_EQ(requests.back(), "BannerSetBackground");
}

TEST_F(PanelTest, TheGridIsDrawnWhereItsButtonsAre) {
    engine::Image image(1080, 1920);
    engine::Rasterizer().draw(scene(), image);
    // This point lies in row 7 of column 2, a cell without a button, and is the reference for both
    // loops.
    const engine::Rgba8 background = image.at(1075, 1915);  // below the last row of column 2
    // The sample is taken 40 pixels in from the cell's top left corner, clear of its edges: column
    // 2, row 6 is read at 760, 1480.
    const auto at = [&](int column, int row) { return image.at(column * 360 + 40, row * 240 + 40); };
    for (const auto& [column, row] :
         {std::pair{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 6}}) {
        EXPECT_NE(at(column, row), background) << "a button at " << column << ", " << row;
    }
    // Column 0 is the extras panel's (tests/game/Extra/PanelTest.cpp).
    for (const auto& [column, row] : {std::pair{2, 1}, {2, 5}, {1, 5}, {1, 7}, {2, 7}}) {
        EXPECT_EQ(at(column, row), background) << "nothing at " << column << ", " << row;
    }
}

// The service already made (as after the splash): the panel asks for no start.
class PanelAfterTheServiceTest : public testing::AdsTest {
protected:
    // The service must exist before the scene loads; in the other order the panel would make it
    // and ask for a start.
    PanelAfterTheServiceTest() : AdsTest(Screen(1080, 1920)) {
        Marn::Ads::MarnAds::Init();
        driver.loadScene(kTestPanelsSceneIndex);
        driver.frames(2);
    }
};

TEST_F(PanelAfterTheServiceTest, NeverLogsOnInit) {
    EXPECT_EQ(testing::AdsRequestCount(fake(), "Starting"), 0);
    // No start was asked for, so the fake has nothing to fire and returns 0.
    EXPECT_EQ(fake().fire(), 0u);
    driver.frames(5);
    EXPECT_EQ(logged("MarnAds: OnInit"), 0);
}

}  // namespace
}  // namespace camp
