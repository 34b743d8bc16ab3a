// The desktop window under a real (virtual) display: fullscreen and its keys, the pointer
// through the bars of a window whose shape the layout does not serve, and closing at any
// moment. Run under Xvfb with a 1600 x 1400 screen (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "frontend/sdl/window.h"

namespace frontend {
namespace {

constexpr Size kDesktop{1600, 1400};
// The display may take a few frames to carry out a change of size.
constexpr int kFramesToWait = 120;

// One thing done to the window, then the frames until what it should bring about holds.
struct Step {
    std::string what;
    std::function<void(WindowProbe&)> act;
    std::function<bool(WindowProbe&)> until;
};

// Runs the steps in order, one a frame at most, and closes the window after the last. Returns
// the steps that never came true; the window closes at the first of them.
std::vector<std::string> RunSteps(
    engine::Scene& scene, WindowOptions options, std::vector<Step> steps, int& status,
    const std::function<void()>& start = [] {}) {
    std::vector<std::string> failed;
    std::size_t next = 0;
    int waited = -1;  // -1: the step's action has not run yet
    options.afterFrame = [&](int, WindowProbe& probe) {
        if (next == steps.size()) {
            probe.close();
            return;
        }
        Step& step = steps[next];
        if (waited < 0) {
            if (step.act) {
                step.act(probe);
            }
            waited = 0;
        } else if (!step.until || step.until(probe)) {
            ++next;
            waited = -1;
        } else if (++waited > kFramesToWait) {
            const Size size = probe.windowSize();
            failed.push_back(step.what + " (the window: " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + (probe.isFullscreen() ? ", fullscreen)" : ")"));
            next = steps.size();
        }
    };
    status = runWindow(scene, options, start);
    return failed;
}

bool Is(Size a, Size b) {
    return a.width == b.width && a.height == b.height;
}

TEST(Window, GoesFullscreenByTheKeysAndLeavesByEscape) {
    engine::Scene scene;
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    const auto isFull = [&](WindowProbe& p) {
        return p.isFullscreen() && Is(p.windowSize(), kDesktop) &&
               scene.screen().displayWidth() == kDesktop.width &&
               scene.screen().displayHeight() == kDesktop.height;
    };
    const auto isWindowed = [&](WindowProbe& p) {
        return !p.isFullscreen() && Is(p.windowSize(), {640, 360}) && scene.screen().displayWidth() == 640;
    };
    int status = -1;
    const std::vector<std::string> failed = RunSteps(
        scene, options,
        {
            {"the window as asked", {}, isWindowed},
            {"F11 goes fullscreen", [](WindowProbe& p) { p.pressKey(WindowKey::F11); }, isFull},
            {"F11 again comes back", [](WindowProbe& p) { p.pressKey(WindowKey::F11); }, isWindowed},
            {"Alt+Enter goes fullscreen", [](WindowProbe& p) { p.pressKey(WindowKey::AltEnter); }, isFull},
            {"Escape leaves it", [](WindowProbe& p) { p.pressKey(WindowKey::Escape); }, isWindowed},
            {"Escape in a window does nothing", [](WindowProbe& p) { p.pressKey(WindowKey::Escape); },
             isWindowed},
        },
        status);
    EXPECT_EQ(failed, std::vector<std::string>{});
    EXPECT_EQ(status, 0);
}

TEST(Window, OpensFullscreenWhenAskedAndEscapeGivesBackTheWindowSize) {
    engine::Scene scene;
    WindowOptions options;
    options.width = 800;
    options.height = 450;
    options.fullscreen = true;
    int status = -1;
    const std::vector<std::string> failed = RunSteps(
        scene, options,
        {
            {"fullscreen from the start",
             {},
             [](WindowProbe& p) { return p.isFullscreen() && Is(p.windowSize(), kDesktop); }},
            {"Escape gives the window its size", [](WindowProbe& p) { p.pressKey(WindowKey::Escape); },
             [](WindowProbe& p) {
                 return !p.isFullscreen() && Is(p.windowSize(), {800, 450});
             }},
        },
        status);
    EXPECT_EQ(failed, std::vector<std::string>{});
    EXPECT_EQ(status, 0);
}

class Recorder final : public engine::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void onPointerDown() override { log->push_back("down"); }
    void onPointerUp() override { log->push_back("up"); }
    void onStart() override { startRoutine(Forever()); }

private:
    // Something under way when the window closes, as a fade would be.
    static engine::Routine Forever() {
        for (;;) {
            co_await engine::seconds(0.5);
        }
    }
};

// A 720 x 1280 window showing a layout that serves 16:9 to 21:9: the screen is 720 x 405,
// with 437 rows of bar below it and 438 above.
class LetterboxedWindow : public ::testing::Test {
protected:
    static constexpr engine::Vector3 kItemAt{1.5f, 0.75f, 0};

    LetterboxedWindow() {
        scene.registerScene(
            0,
            [this](engine::Scene& s) {
                engine::GameObject& eye = s.createObject("Camera");
                eye.transform().setPosition({0, 0, -10});
                eye.addComponent<engine::Camera>();
                engine::GameObject& item = s.createObject("Item");
                item.transform().setPosition(kItemAt);
                item.addComponent<engine::BoxCollider2D>(engine::Vector2{0.1f, 0.1f});
                item.addComponent<Recorder>().log = &log;
            },
            engine::AspectRange{16.0f / 9, 21.0f / 9});
        options.width = 720;
        options.height = 1280;
    }

    // The item's place in window units (origin top left), worked out from the layout by hand:
    // 405 / 2 pixels a unit, the screen's bottom 437 rows above the window's.
    static engine::Vector2 ItemInWindow() {
        const float perUnit = 405.0f / 2;
        return {360 + kItemAt.x * perUnit, 1280 - (437 + 202.5f + kItemAt.y * perUnit)};
    }

    engine::Scene scene;
    WindowOptions options;
    std::vector<std::string> log;
};

TEST_F(LetterboxedWindow, AClickOnTheItemPressesItAndAClickOnABarNothing) {
    const engine::Vector2 item = ItemInWindow();
    const auto bar = [](float x, float y) {
        return std::vector<Step>{
            {"press on a bar", [=](WindowProbe& p) { p.mouseDown(x, y); }, {}},
            {"release it", [=](WindowProbe& p) { p.mouseUp(x, y); }, {}},
        };
    };
    std::vector<Step> steps = {
        {"the screen keeps to 16:9",
         {},
         [&](WindowProbe&) {
             return scene.screen().viewport() == engine::PixelRect{0, 437, 720, 405};
         }},
        {"press on the item", [=](WindowProbe& p) { p.mouseDown(item.x, item.y); },
         [&](WindowProbe&) { return log.size() == 1; }},
        {"release on the item", [=](WindowProbe& p) { p.mouseUp(item.x, item.y); },
         [&](WindowProbe&) { return log.size() == 2; }},
    };
    for (const Step& s : bar(item.x, 300)) {  // above the screen, straight over the item
        steps.push_back(s);
    }
    for (const Step& s : bar(360, 1279)) {
        steps.push_back(s);
    }
    steps.push_back(
        {"nothing held after the bars", {}, [&](WindowProbe&) { return !scene.pointer().isHeld(); }});
    int status = -1;
    const std::vector<std::string> failed =
        RunSteps(scene, options, steps, status, [&] { scene.loadScene(0); });
    EXPECT_EQ(failed, std::vector<std::string>{});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(status, 0);
}

TEST_F(LetterboxedWindow, ClosingMidDragWithARoutineUnderWayEndsCleanly) {
    const engine::Vector2 item = ItemInWindow();
    int status = -1;
    const std::vector<std::string> failed = RunSteps(
        scene, options,
        {
            {"press on the item", [=](WindowProbe& p) { p.mouseDown(item.x, item.y); },
             [&](WindowProbe&) { return log.size() == 1; }},
            {"drag off it", [](WindowProbe&) {}, [&](WindowProbe&) { return scene.pointer().isHeld(); }},
        },
        status, [&] { scene.loadScene(0); });
    EXPECT_EQ(failed, std::vector<std::string>{});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log, std::vector<std::string>{"down"});
}

}  // namespace
}  // namespace frontend
