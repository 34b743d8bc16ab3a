#include "frontend/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/input/pointer.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/render/png.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/scene.h"
#include "frontend/sdl/audio_device.h"
#include "frontend/sdl/screen_mapping.h"
#include "frontend/sdl/sdl_os.h"

namespace frontend {

namespace {

constexpr double kMaxFrameTime = 0.1;
constexpr double kFirstFrameTime = 1.0 / 60;
// Without vsync, frames are paced to this rate instead of spinning as fast as they can.
constexpr double kPacedFrameTime = 1.0 / 60;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

// SDL's video subsystem for the lifetime of the window.
struct VideoSession {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~VideoSession() {
        if (ok) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        SDL_Quit();
    }
};

int noDisplay(const std::string& why) {
    std::cerr << "camptrip: cannot open a window (" << why
              << "); to play without a display, run with --headless\n";
    return 1;
}

// SDL falls back to drivers that show nothing when there is no display; only take them when
// they are asked for by name.
bool showsNothing(std::string_view driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

// What the window shows: the picture at the drawable size and its texture.
class Picture {
public:
    Picture(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Follows the window's drawable size; returns that size.
    void fitWindow(engine::Scene& scene) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w <= 0 || h <= 0) {
            return;  // minimised: keep the last size
        }
        scene.screen().setSize(w, h);
        if (w != image_.width() || h != image_.height() || !texture_) {
            image_.resize(w, h);
            texture_.reset(
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h));
        }
    }

    void show(engine::Scene& scene) {
        if (!texture_) {
            return;
        }
        rasterizer_.draw(scene, image_);
        SDL_UpdateTexture(texture_.get(), nullptr, image_.data(), image_.width() * 4);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    const engine::Image& image() const { return image_; }

    engine::Vector2 toScreen(float x, float y) const {
        Size window;
        SDL_GetWindowSize(window_, &window.width, &window.height);
        return windowToScreen({x, y}, window, {image_.width(), image_.height()});
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    TextureHandle texture_;
    engine::Image image_;
    engine::Rasterizer rasterizer_;
};

// Mouse and touch as the one pointer. Mouse events that SDL makes up from touches are
// ignored (the touch itself is used), and only the first finger down counts.
class PointerInput {
public:
    PointerInput(SDL_Window* window, engine::Pointer& pointer, const Picture& picture)
        : window_(window), pointer_(&pointer), picture_(&picture) {}

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    SDL_CaptureMouse(SDL_TRUE);  // the release comes even off the window
                    pointer_->press(mouseAt(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer_->moveTo(mouseAt(e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    SDL_CaptureMouse(SDL_FALSE);
                    pointer_->moveTo(mouseAt(e.button.x, e.button.y));
                    pointer_->release();
                }
                break;
            case SDL_FINGERDOWN:
                if (!finger_) {
                    finger_ = e.tfinger.fingerId;
                    pointer_->press(fingerAt(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (finger_ && *finger_ == e.tfinger.fingerId) {
                    pointer_->moveTo(fingerAt(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (finger_ && *finger_ == e.tfinger.fingerId) {
                    pointer_->moveTo(fingerAt(e.tfinger.x, e.tfinger.y));
                    pointer_->release();
                    finger_.reset();
                }
                break;
            default:
                break;
        }
    }

private:
    engine::Vector2 at(float x, float y) const { return picture_->toScreen(x, y); }
    // The mouse reports whole pixels: aim at their centres.
    engine::Vector2 mouseAt(Sint32 x, Sint32 y) const {
        return at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    // Finger positions come as fractions of the window.
    engine::Vector2 fingerAt(float fx, float fy) const {
        int w = 1;
        int h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        return at(fx * static_cast<float>(w), fy * static_cast<float>(h));
    }

    SDL_Window* window_;
    engine::Pointer* pointer_;
    const Picture* picture_;
    std::optional<SDL_FingerID> finger_;
};

// Minimising pauses the application and restoring resumes it; a restore from a maximised
// window (no pause before it) tells the game nothing.
class ApplicationPause {
public:
    void follow(engine::Scene& scene, bool minimised) {
        if (minimised != paused_) {
            paused_ = minimised;
            scene.reportApplicationPause(minimised);
        }
    }

private:
    bool paused_ = false;
};

}  // namespace

int runWindow(engine::Scene& scene, const WindowOptions& options, const std::function<void()>& start) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const VideoSession video;
    if (!video.ok) {
        return noDisplay(SDL_GetError());
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver == nullptr || showsNothing(driver)) {
        return noDisplay("no display found");
    }
    const WindowHandle window{SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) {
        return noDisplay(SDL_GetError());
    }
    RendererHandle renderer{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC)};
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }
    if (!renderer) {
        return noDisplay(SDL_GetError());
    }

    SDL_RendererInfo info{};
    const bool hasVsync =
        SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    Picture picture(window.get(), renderer.get());
    picture.fitWindow(scene);
    AudioDevice sound(scene.audio());
    PointerInput input(window.get(), scene.pointer(), picture);
    scene.platform().setOs(std::make_unique<SdlOs>());
    start();

    ApplicationPause pause;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool first = true;
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        bool quit = false;
        for (SDL_Event e; SDL_PollEvent(&e) != 0;) {
            if (e.type == SDL_QUIT) {
                quit = true;
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                picture.fitWindow(scene);
            } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                                     e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                pause.follow(scene, e.window.event == SDL_WINDOWEVENT_MINIMIZED);
            } else {
                input.handle(e);
            }
        }
        if (quit) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        scene.runFrame(first ? kFirstFrameTime : std::min(elapsed, kMaxFrameTime));
        first = false;
        sound.feed();
        picture.show(scene);
        if (scene.platform().os().isQuitRequested()) {
            break;  // the game's own quit: after its frame, never inside a handler
        }
        if (!hasVsync) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            if (spent < kPacedFrameTime) {
                SDL_Delay(static_cast<Uint32>((kPacedFrameTime - spent) * 1000));
            }
        }
    }

    if (options.screenshot) {
        if (const std::string error = engine::writePng(picture.image(), *options.screenshot);
            !error.empty()) {
            std::cerr << "camptrip: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace frontend
