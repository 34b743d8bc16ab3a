// The immediate-mode GUI: a pass after the late updates for the live behaviours that have a GUI
// hook, buttons that act on a completed click at screen pixels from the top left, and a
// picture the rasteriser draws over the scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// Covers x from 100 to 400 and y from 200 to 300, counted from the top left.
constexpr GuiRect kButton{100, 200, 300, 100};  // centre (250, 250)

// Shows one button and counts its passes and clicks, so a test can tell a pass that never came
// from a button that was not hit.
class Panel final : public GuiBehaviour {
public:
    int clicks = 0;
    int passes = 0;
    bool throws = false;
    std::string label = "Press me";

    void onGui(Gui& gui) override {
        // Counted before the throw, so a pass that fails counts too.
        ++passes;
        if (throws) {
            throw std::runtime_error("broken panel");
        }
        // The call both draws the button and reports the click, and it returns true in the pass
        // where the click completes.
        if (gui.button(label, kButton)) {
            ++clicks;
        }
    }
};

class GuiTest : public ::testing::Test {
protected:
    // The black background gives pixels outside the GUI a known colour for the picture test.
    GuiTest() {
        GameObject& camera = scene.createObject("Camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>().setBackground(Color::black());
    }
    Panel& addPanel(const char* name = "Panel") { return scene.createObject(name).addComponent<Panel>(); }
    Image picture() {
        Image image(scene.screen().width(), scene.screen().height());
        Rasterizer().draw(scene, image);
        return image;
    }

    // Must stay ahead of scene, which refers to the scene this driver owns.
    testing::Driver driver;
    Scene& scene = driver.scene();
};

TEST_F(GuiTest, ASceneWithoutAGuiBehaviourMakesNoContextAndDrawsNothing) {
    driver.frames(3);
    EXPECT_FALSE(scene.gui().hasContext());
    EXPECT_TRUE(scene.guiDrawList().empty());
    // With no pass running, the button reports no click.
    EXPECT_FALSE(scene.gui().button("Outside a pass", kButton));
}

TEST_F(GuiTest, AButtonActsOnceWhenPressedAndReleasedOnIt) {
    Panel& panel = addPanel();
    driver.frames(2);
    EXPECT_EQ(panel.passes, 2);
    driver.click({250, 250});
    // Clicks are counted inside a pass, so driver.click has already run the frames it needed. The
    // five further frames show that the click is not reported again.
    EXPECT_EQ(panel.clicks, 1);
    driver.frames(5);
    EXPECT_EQ(panel.clicks, 1);
}

// One press, move and release, with the number of clicks it should give.
struct Gesture {
    const char* name;
    Vector2 from;  // pixels from the top left
    Vector2 to;
    int clicks;
};

class GuiGestureTest : public GuiTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GuiGestureTest, OnlyAPressAndAReleaseBothOnTheButtonClickIt) {
    const Gesture& g = GetParam();
    Panel& panel = addPanel();
    driver.frames(2);
    // The pointer counts y from the bottom while the GUI counts from the top, so y is flipped: on
    // a screen 1080 high, 250 from the top is 830 for the pointer.
    const float h = static_cast<float>(scene.screen().height());
    Pointer& pointer = scene.pointer();
    pointer.press({g.from.x, h - g.from.y});
    // Frames between the steps let the GUI see the press, the move and the release in separate
    // passes.
    driver.frames(2);
    pointer.moveTo({g.to.x, h - g.to.y});
    driver.frames(2);
    pointer.release();
    driver.frames(2);
    EXPECT_EQ(panel.clicks, g.clicks);
}

// The button takes (390, 290), close to its corner at (400, 300), as a release on it. The last
// case guards the flip: on a screen 1080 high, 850 from the top is pointer y 230, which would fall
// in the button's 200 to 300 if y were read unflipped.
INSTANTIATE_TEST_SUITE_P(Gestures, GuiGestureTest,
                         ::testing::Values(Gesture{"OnAndOn", {250, 250}, {390, 290}, 1},
                                           Gesture{"OnThenOff", {250, 250}, {500, 250}, 0},
                                           Gesture{"OffThenOn", {50, 250}, {250, 250}, 0},
                                           Gesture{"AboveItInTheBottomLeftCount", {250, 850}, {250, 850}, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GuiTest, APressAndItsReleaseWithinOneFrameStillClick) {
    Panel& panel = addPanel();
    driver.frames(2);
    const float h = static_cast<float>(scene.screen().height());
    scene.pointer().press({250, h - 250});
    scene.pointer().release();
    driver.frames(1);
    // The first frame shows the press and holds the release back; had both arrived in one pass,
    // the button would never have been seen held down.
    EXPECT_EQ(panel.clicks, 0);
    driver.frames(1);
    EXPECT_EQ(panel.clicks, 1);
}

TEST_F(GuiTest, ClicksOneRightAfterTheOtherEachCount) {
    Panel& panel = addPanel();
    driver.frames(2);
    Pointer& pointer = scene.pointer();
    const float h = static_cast<float>(scene.screen().height());
    pointer.press({250, h - 250});
    driver.frames(1);
    pointer.release();
    pointer.press({260, h - 240});  // the next press in the frame of the first one's release
    driver.frames(1);
    pointer.release();
    pointer.press({120, h - 210});
    pointer.release();  // and a whole tap in the frame after
    driver.frames(1);
    // The GUI gets one change a frame, so six changes need six frames. The three so far were
    // press, release, press, which makes one click; the next three are release, press, release and
    // bring the other two.
    EXPECT_EQ(panel.clicks, 1);
    driver.frames(3);
    EXPECT_EQ(panel.clicks, 3) << "shown one after the other";
}

TEST_F(GuiTest, OnlyLivePanelsArePassedAndAHiddenOneDrawsNothing) {
    Panel& panel = addPanel();
    driver.frames(1);
    EXPECT_TRUE(scene.gui().hasContext());
    EXPECT_FALSE(scene.guiDrawList().empty());

    panel.gameObject().setActive(false);
    driver.frames(2);
    // Still the one pass from before it was hidden. The draw list has to be emptied as well, or
    // the last picture of the button would stay on the screen.
    EXPECT_EQ(panel.passes, 1);
    EXPECT_TRUE(scene.guiDrawList().empty());
    driver.click({250, 250});
    driver.frames(1);
    EXPECT_EQ(panel.clicks, 0);

    scene.destroy(panel.gameObject());
    driver.frames(2);
    EXPECT_TRUE(scene.guiDrawList().empty());
}

TEST_F(GuiTest, APanelThatThrowsIsLoggedAndTheOthersStillWork) {
    Panel& broken = addPanel("Broken");
    // It throws before it reaches its button, so although both panels use the same rectangle, the
    // click belongs to the other one.
    broken.throws = true;
    Panel& other = addPanel("Other");
    other.label = "Me too";
    driver.frames(2);
    driver.click({250, 250});
    driver.frames(1);
    EXPECT_EQ(other.clicks, 1);
    bool logged = false;
    // The line must hold the exception's text and the object's name. The search is case sensitive,
    // so "Broken" cannot be satisfied by "broken panel".
    for (const auto& line : driver.logs()) {
        logged = logged ||
                 (line.level == log::Level::Error && line.text.find("broken panel") != std::string::npos &&
                  line.text.find("Broken") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST_F(GuiTest, TheRasteriserDrawsTheButtonOverTheSceneAndNothingElse) {
    addPanel();
    driver.frames(2);
    const Image image = picture();
    // This point lies 50 pixels in from the button's left edge and 20 below its top. The two after
    // it lie outside, the second 50 pixels beyond the right edge.
    EXPECT_NE(image.at(150, 220), (Rgba8{0, 0, 0, 255})) << "the button's face";
    EXPECT_EQ(image.at(50, 50), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(image.at(450, 250), (Rgba8{0, 0, 0, 255}));
}

TEST(GuiFiles, TheGuiWritesNoSettingsOrLogFile) {
    const std::filesystem::path before = std::filesystem::current_path();
    const std::filesystem::path here = std::filesystem::temp_directory_path() / "camptrip_gui_files_test";
    // Leftovers of an interrupted run would make the directory look written to.
    std::filesystem::remove_all(here);
    std::filesystem::create_directories(here);
    std::filesystem::current_path(here);
    {
        testing::Driver driver;  // made and gone here: ImGui would save its settings on the way out
        driver.scene().createObject("Panel").addComponent<Panel>();
        driver.frames(3);
        driver.click({250, 250});
        driver.frames(3);
    }
    // Looked at after the driver is gone but before the directory is removed. The working
    // directory is put back first, since some systems refuse to remove the current one.
    const bool isEmpty = std::filesystem::is_empty(here);
    std::filesystem::current_path(before);
    std::filesystem::remove_all(here);
    EXPECT_TRUE(isEmpty);
}

}  // namespace
}  // namespace engine
