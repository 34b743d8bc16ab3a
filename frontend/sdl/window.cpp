#include "frontend/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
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

// Logs a failure once, until the thing works again: a failing texture every frame would
// otherwise fill the console, and a silent one leaves a blank window unexplained.
class OnceReport {
public:
    explicit OnceReport(std::string what) : what_(std::move(what)) {}
    // True when it worked.
    bool check(bool ok) {
        if (ok) {
            reported_ = false;
        } else if (!reported_) {
            reported_ = true;
            engine::log::error(what_ + ": " + SDL_GetError());
        }
        return ok;
    }

private:
    std::string what_;
    bool reported_ = false;
};

// What the window shows: the picture at the scene's screen size, in the screen's place on the
// display (the renderer's output), with black bars around it.
class Picture {
public:
    Picture(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // The scene's display becomes the window's drawable size.
    void fitWindow(engine::Scene& scene) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        scene.screen().setSize(w, h);  // minimised (no size): the last size stays
    }

    void show(const engine::Scene& scene) {
        const engine::Screen& screen = scene.screen();
        const engine::PixelRect& at = screen.viewport();
        if (at.width != image_.width() || at.height != image_.height() || !texture_) {
            image_.resize(at.width, at.height);
            texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                             at.width, at.height));
            if (!textureMade_.check(texture_ != nullptr)) {
                return;
            }
        }
        rasterizer_.draw(scene, image_);
        // SDL's y runs from the top, the viewport's from the bottom.
        const SDL_Rect place{at.x, screen.displayHeight() - at.y - at.height, at.width, at.height};
        const bool shown =
            SDL_UpdateTexture(texture_.get(), nullptr, image_.data(), image_.width() * 4) == 0 &&
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255) == 0 && SDL_RenderClear(renderer_) == 0 &&
            SDL_RenderCopy(renderer_, texture_.get(), nullptr, &place) == 0;
        textureFilled_.check(shown);
        SDL_RenderPresent(renderer_);
    }

    // The last frame as the display shows it.
    engine::Image displayPicture(const engine::Scene& scene) {
        engine::Image display;
        rasterizer_.drawDisplay(scene, display);
        return display;
    }

    engine::Vector2 toScreen(const engine::Screen& screen, float x, float y) const {
        Size window;
        SDL_GetWindowSize(window_, &window.width, &window.height);
        return windowToScreen({x, y}, window, {screen.displayWidth(), screen.displayHeight()},
                              screen.viewport());
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    TextureHandle texture_;
    engine::Image image_;
    engine::Rasterizer rasterizer_;
    OnceReport textureMade_{"window: cannot make the picture's texture, the window stays blank"};
    OnceReport textureFilled_{"window: cannot show the picture"};
};

// Mouse and touch as the one pointer. Mouse events that SDL makes up from touches are
// ignored (the touch itself is used), and only the first finger down counts.
class PointerInput {
public:
    PointerInput(SDL_Window* window, engine::Scene& scene, const Picture& picture)
        : window_(window), screen_(&scene.screen()), pointer_(&scene.pointer()), picture_(&picture) {}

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
                if (!hasFinger_) {
                    hasFinger_ = true;
                    finger_ = e.tfinger.fingerId;
                    pointer_->press(fingerAt(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (hasFinger_ && finger_ == e.tfinger.fingerId) {
                    pointer_->moveTo(fingerAt(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (hasFinger_ && finger_ == e.tfinger.fingerId) {
                    pointer_->moveTo(fingerAt(e.tfinger.x, e.tfinger.y));
                    pointer_->release();
                    hasFinger_ = false;
                }
                break;
            default:
                break;
        }
    }

private:
    engine::Vector2 at(float x, float y) const { return picture_->toScreen(*screen_, x, y); }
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
    const engine::Screen* screen_;
    engine::Pointer* pointer_;
    const Picture* picture_;
    // Not an optional: gcc's optimiser then warns, wrongly, that it may be read unset.
    bool hasFinger_ = false;
    SDL_FingerID finger_ = 0;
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

// Fullscreen on the whole desktop at its own resolution, or the window as it was.
class Fullscreen {
public:
    Fullscreen(SDL_Window* window, Size windowed) : window_(window), windowed_(windowed) {}

    bool isOn() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
    void set(bool on) {
        if (on == isOn()) {
            return;
        }
        if (on) {
            SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        }
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            engine::log::warning(std::string("window: cannot ") +
                                 (on ? "go fullscreen" : "leave fullscreen") + ": " + SDL_GetError());
        } else if (!on) {
            // Without a window manager nobody else gives the window its size back.
            SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        }
    }
    // F11 or Alt+Enter toggles, Escape leaves.
    void handle(const SDL_KeyboardEvent& key) {
        if (key.repeat != 0) {
            return;
        }
        const SDL_Keycode k = key.keysym.sym;
        const bool isEnter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
        if (k == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT) != 0)) {
            set(!isOn());
        } else if (k == SDLK_ESCAPE) {
            set(false);
        }
    }

private:
    SDL_Window* window_;
    Size windowed_;
};

// The test's hands: SDL events pushed onto the queue the frame loop reads.
class SdlProbe final : public WindowProbe {
public:
    SdlProbe(SDL_Window* window, const Fullscreen& fullscreen) : window_(window), fullscreen_(&fullscreen) {}

    Size windowSize() const override {
        Size size;
        SDL_GetWindowSize(window_, &size.width, &size.height);
        return size;
    }
    bool isFullscreen() const override { return fullscreen_->isOn(); }
    void pressKey(WindowKey key) override {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = SDL_PRESSED;
        switch (key) {
            case WindowKey::F11:
                e.key.keysym.sym = SDLK_F11;
                break;
            case WindowKey::AltEnter:
                e.key.keysym.sym = SDLK_RETURN;
                e.key.keysym.mod = KMOD_LALT;
                break;
            case WindowKey::Escape:
                e.key.keysym.sym = SDLK_ESCAPE;
                break;
        }
        SDL_PushEvent(&e);
    }
    void mouseDown(float x, float y) override { pushButton(SDL_MOUSEBUTTONDOWN, x, y); }
    void mouseUp(float x, float y) override { pushButton(SDL_MOUSEBUTTONUP, x, y); }
    void close() override {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }

private:
    void pushButton(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        SDL_PushEvent(&e);
    }

    SDL_Window* window_;
    const Fullscreen* fullscreen_;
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
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const WindowHandle window{SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags)};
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
    PointerInput input(window.get(), scene, picture);
    Fullscreen fullscreen(window.get(), {options.width, options.height});
    SdlProbe probe(window.get(), fullscreen);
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
            } else if (e.type == SDL_KEYDOWN) {
                fullscreen.handle(e.key);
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
        if (options.afterFrame) {
            options.afterFrame(frame, probe);
        }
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
        if (const std::string error = engine::writePng(picture.displayPicture(scene), *options.screenshot);
            !error.empty()) {
            std::cerr << "camptrip: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace frontend
