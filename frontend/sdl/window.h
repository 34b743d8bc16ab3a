#pragma once
// The desktop window (SDL2): shows the picture the rasteriser draws, turns the mouse or a
// finger into the engine's one pointer, and plays the scene's sounds on the audio device.
//
// - The window is resizable; the scene's screen is the window's drawable size in pixels.
// - Pointer positions go to the engine in screen pixels with the origin at the bottom left.
// - Each frame lasts the measured time since the last one, at most 0.1 s.
// - Frames wait for the display's refresh (vsync) where the renderer offers it, and are paced
//   to 60 a second where it does not.
// - No audio device: the game plays silently, with one warning in the log.
// - No display: nothing runs; a message on stderr suggests --headless.
// - The scene's OS services become the desktop form (frontend/sdl/sdl_os.h) before `start`.
//   Minimising the window pauses the application, restoring it resumes it
//   (Scene::reportApplicationPause). A quit the game asks for ends the loop after that frame.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace frontend {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "camptrip";
    // Close after this many frames.
    std::optional<int> frames;
    // Write the last frame here on closing.
    std::optional<std::filesystem::path> screenshot;
};

// Opens the window, calls `start` once the scene's screen has the window's size (load the
// first scene there), and runs frames until the window is closed. Returns the exit status:
// 0, or 1 when there is no display or the screenshot cannot be written.
int runWindow(engine::Scene& scene, const WindowOptions& options, const std::function<void()>& start);

}  // namespace frontend
