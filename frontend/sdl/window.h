#pragma once
// The desktop window (SDL2): shows the picture the rasteriser draws, turns the mouse or a
// finger into the engine's one pointer, and plays the scene's sounds on the audio device.
//
// - The window is resizable; the scene's display is the window's drawable size in pixels. The
//   picture is drawn at the scene's screen size and shown in its place on the display, with
//   black bars around it when the scene's layout does not serve the window's shape
//   (engine/scene/screen.h).
// - Pointer positions go to the engine in screen pixels with the origin at the bottom left,
//   through the same bars.
// - Fullscreen (the whole desktop, at its own resolution): asked for at the start, toggled by
//   F11 or Alt+Enter, left by Escape. It lasts for the run; nothing is stored.
// - Each frame lasts the measured time since the last one, at most 0.1 s.
// - Frames wait for the display's refresh (vsync) where the renderer offers it, and are paced
//   to 60 a second where it does not.
// - No audio device: the game plays silently, with one warning in the log. The audio
//   library's own messages reach stderr only while the log is verbose.
// - A picture the renderer cannot take (its texture cannot be made or filled) is logged as an
//   error, once until it works again, naming SDL's reason.
// - No display: nothing runs; a message on stderr suggests --headless.
// - The scene's OS services become the desktop form (frontend/sdl/sdl_os.h) before `start`.
//   Minimising the window pauses the application, restoring it resumes it
//   (Scene::reportApplicationPause). A quit the game asks for ends the loop after that frame.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "frontend/sdl/screen_mapping.h"

namespace engine {
class Scene;
}

namespace frontend {

enum class WindowKey { F11, AltEnter, Escape };

// What a test sees of the window and does to it between frames. Its input goes through SDL's
// event queue, so it takes the path a player's does; it reaches the game in the next frame.
// Points are in window units, origin at the top left.
class WindowProbe {
public:
    virtual ~WindowProbe() = default;
    virtual Size windowSize() const = 0;  // in window units
    virtual bool isFullscreen() const = 0;
    virtual void pressKey(WindowKey key) = 0;
    virtual void mouseDown(float x, float y) = 0;
    virtual void mouseUp(float x, float y) = 0;
    // As the window's close button does.
    virtual void close() = 0;
};

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "camptrip";
    // Close after this many frames.
    std::optional<int> frames;
    // Write the last frame (as the display shows it, bars and all) here on closing.
    std::optional<std::filesystem::path> screenshot;
    // Tests: called after each frame is shown, with the frame's number from 0.
    std::function<void(int frame, WindowProbe& probe)> afterFrame;
};

// Opens the window, calls `start` once the scene's screen has the window's size (load the
// first scene there), and runs frames until the window is closed. Returns the exit status:
// 0, or 1 when there is no display or the screenshot cannot be written.
int runWindow(engine::Scene& scene, const WindowOptions& options, const std::function<void()>& start);

}  // namespace frontend
