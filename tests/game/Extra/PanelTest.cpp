// The extras test panel in the test scene, beside the ads panel: its column, what each button
// sends, what it logs of the answers.

#include <ostream>
#include <string>
#include <vector>

#include "Extra/ExtraTest.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"
#include "game/Scenes/MainScene.h"
#include "game/Scenes/TestPanelsScene.h"
#include "game/Services/Ads/GuiExample.h"
#include "game/Services/Extra/GuiExample.h"

namespace camp {
namespace {

using engine::Value;
using testing::ExtrasArguments;
using testing::ExtrasRequests;

// Clicks the panel's buttons by pixel position and checks the plugin's requests, the log and the
// drawn picture. The fixture loads the test scene on a 1080 by 1920 screen and never calls
// makeServices(), because the panels in the scene make the services themselves. From there press()
// turns a row number into a click and answer() replies as the plugin would. The screen size
// matters: it gives buttons of 360 by 213, and several tests spell out positions worked out from
// those numbers.
engine::testing::DriverOptions Portrait() {
    engine::testing::DriverOptions o;
    o.screenWidth = 1080;
    o.screenHeight = 1920;
    return o;
}

class ExtrasPanelTest : public testing::ExtraTest {
protected:
    ExtrasPanelTest() : ExtraTest(Portrait()) {
        driver.loadScene(kTestPanelsSceneIndex);
        driver.frames(2);  // started, and its buttons drawn once
    }
    // The component is dereferenced unchecked, so this and press() are for use only while the test
    // scene is loaded.
    Marn::Extra::GuiExample& panel() {
        return *driver.get("ExtrasPanel").getComponent<Marn::Extra::GuiExample>();
    }
    // A click in the middle of button k.
    void press(int k) {
        // Row 4, for example, is clicked at x 180 and y 4.5 x 213 = 958.5.
        driver.click({0.5f * static_cast<float>(panel().m_width),
                      (static_cast<float>(k) + 0.5f) * static_cast<float>(panel().m_height)});
    }
    // Rows are counted from 0 at the top; a button added or moved in the panel shifts these
    // numbers.
    static constexpr int kGetRateValue = 0;
    static constexpr int kToast = 4;
    static constexpr int kPopups = 5;
    static constexpr int kCamera = 6;
    static constexpr int kEmpty = 7;
};

TEST_F(ExtrasPanelTest, ButtonsAreAThirdWideAndANinthHighDownTheLeftEdge) {
    EXPECT_EQ(panel().m_width, 360);
    // 1920 / 9 is 213.33, cut to a whole number, which leaves three pixels free under the column.
    EXPECT_EQ(panel().m_height, 213);
    driver.click({5, 1703});  // the bottom of the empty button
    EXPECT_TRUE(ExtrasRequests(fake()).empty());
    driver.click({5, 1705});  // the top of "TryQuit", 8 x 213 = 1704 down
    // The whole list is compared, so this also shows that the click on the empty button sent
    // nothing late.
    EXPECT_EQ(ExtrasRequests(fake()), std::vector<std::string>{"AppTryQuitShow"});
}

TEST_F(ExtrasPanelTest, ItsColumnIsDrawnBesideTheAdsPanel) {
    // The picture has the size of the screen, so pixel positions here are the same as click
    // positions.
    engine::Image image(1080, 1920);
    engine::Rasterizer().draw(scene(), image);
    const engine::Rgba8 background = image.at(1075, 1915);  // below the ads panel's last row
    for (int k = 0; k < 9; ++k) {
        // The sample lies 40 pixels in from the button's left and top edges; for button 8 that is
        // y 8 x 213 + 40 = 1744.
        EXPECT_NE(image.at(40, k * 213 + 40), background) << "button " << k;
    }
    EXPECT_NE(image.at(360 + 40, 40), background) << "the ads panel's first button";
    EXPECT_EQ(image.at(40, 1919), background) << "below the column (9 x 213 = 1917)";
}

TEST_F(ExtrasPanelTest, ItMakesTheExtrasServiceAfterTheAdsPanelMadeTheAdsService) {
    EXPECT_NE(Marn::Extra::MarnExtra::getInstance(), nullptr);
    EXPECT_NE(driver.find("_MarnAds"), nullptr);
    // Side by side: the ads panel's "Banner Show", in column 1, acts as well.
    driver.click({360 * 1.5f, 1920 / 16.0f});
    EXPECT_EQ(testing::AdsRequestCount(fake(), "BannerShow"), 1);
}

TEST_F(ExtrasPanelTest, ThePopupSendsItsFiveStringsOnceUntilAnswered) {
    press(kPopups);
    // The first popup still waits for its answer, so this press sends nothing.
    press(kPopups);
    EXPECT_EQ(ExtrasArguments(fake(), "PopupsShow"),
              (std::vector<std::vector<Value>>{{"title", "mess", "ok", "cancel", "laiter"}}));
}

// One answer number is given to both the popup and the camera check, each with its own expected
// line. 7 belongs to no button: the popup then logs nothing, while the camera line shows the bare
// number.
struct AnswerCase {
    int answer;
    const char* popupLine;  // "": none
    const char* cameraLine;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "answer " << c.answer; }
};

class ExtrasPanelAnswerTest : public ExtrasPanelTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ExtrasPanelAnswerTest, ThePopupAndCameraAnswersAreLoggedByName) {
    const AnswerCase c = GetParam();
    press(kPopups);
    answer("OnPopupsResponse", {c.answer});
    press(kCamera);
    answer("OnCheckPermissionCamera", {c.answer});
    std::vector<std::string> errorLines;
    for (const auto& line : driver.logs()) {
        // The panel logs these answers at error level. Comparing the full list of errors therefore
        // checks the wording and the order, and that no real error slipped in.
        if (line.level == engine::log::Level::Error) {
            errorLines.push_back(line.text);
        }
    }
    std::vector<std::string> expected;
    // An empty text means no popup line is expected, so the camera line stands alone.
    if (*c.popupLine != '\0') {
        expected.emplace_back(c.popupLine);
    }
    expected.emplace_back(c.cameraLine);
    EXPECT_EQ(errorLines, expected);
}

// The names are built from the answer number, so each case needs a different one; GoogleTest
// refuses duplicates.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExtrasPanelAnswerTest,
    ::testing::Values(
        AnswerCase{0, "OnPopupsShow pressed the button \"Yes\"", "OnCheckPermissionCamera: _YES"},
        AnswerCase{1, "OnPopupsShow pressed the button \"Cancel\"", "OnCheckPermissionCamera: _NO"},
        AnswerCase{2, "OnPopupsShow pressed the button \"Latter\"", "OnCheckPermissionCamera: _LAITER"},
        AnswerCase{3, "OnPopupsShow pressed the button \"Esc\"", "OnCheckPermissionCamera: _ESC"},
        AnswerCase{7, "", "OnCheckPermissionCamera: 7"}),
    [](const auto& test) { return "Answer" + std::to_string(test.param.answer); });

TEST_F(ExtrasPanelTest, ToastRateValueAndTheEmptyButton) {
    press(kToast);
    // The 1 is the time code of a short toast and goes before the text.
    EXPECT_EQ(ExtrasArguments(fake(), "ToastShow"), (std::vector<std::vector<Value>>{{1, "Toast test"}}));
    press(kGetRateValue);
    EXPECT_EQ(logged("GetRateValue: 0"), 1);

    // Both counts are taken just before the press, so only what the empty button causes could
    // change them.
    const std::size_t requests = ExtrasRequests(fake()).size();
    const std::size_t lines = driver.logs().size();
    press(kEmpty);
    driver.frames(2);
    EXPECT_EQ(ExtrasRequests(fake()).size(), requests);
    EXPECT_EQ(driver.logs().size(), lines);
}

TEST_F(ExtrasPanelTest, AnAnswerAfterTheTestSceneHasGoneIsSkipped) {
    press(kPopups);
    press(kCamera);
    driver.loadScene(kMainSceneIndex);
    driver.frames(1);
    // The callbacks given with the two presses belong to this panel, so the test means something
    // only once it is gone.
    ASSERT_EQ(driver.find("ExtrasPanel"), nullptr);
    driver.clearLogs();
    answer("OnPopupsResponse", {0});
    answer("OnCheckPermissionCamera", {0});
    // The panel logs answers as errors, so zero means that neither callback logged an answer and
    // that nothing failed on the way.
    EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace camp
