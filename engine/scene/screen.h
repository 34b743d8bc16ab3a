#pragma once
// The screen the game sees, and where it lies on the display it is shown on.
//
// The display is what the front end has to draw on: the window's drawable size, or the
// headless picture's. A scene may say which shapes (width / height) its layout serves
// (Scene::registerScene). On a display of such a shape the screen is the whole display. On a
// narrower one the screen is the display's full width at the narrowest shape, centred
// (letterbox); on a wider one its full height at the widest shape, centred (pillarbox). The
// rest of the display shows plain bars. A scene that names no shapes follows the display.
//
// Everything the game reads (width, height, aspect, the pointer's screen position, a camera's
// screen points) is in pixels of the screen, origin at its bottom left. Only the front ends
// and whatever draws in display pixels look at the display and the viewport.

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// How the device is held. The first four are the device's own; AutoRotation and Unknown are
// what a device may report when it follows the sensor, or reports nothing.
enum class ScreenOrientation : std::uint8_t {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
    Unknown,
};

// The shapes a layout serves, as width / height. The default serves every shape.
struct AspectRange {
    float narrowest = 0;
    float widest = std::numeric_limits<float>::infinity();
};

// A rectangle of display pixels, origin at the display's bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A zero size (a minimised window) never reaches the game: the last non-zero size is kept.
class Screen {
public:
    // The screen's own size.
    int width() const { return viewport_.width; }
    int height() const { return viewport_.height; }
    float aspect() const { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Whether a screen point lies on the screen (its edges included).
    bool contains(float x, float y) const;

    // The display and the screen's place on it.
    int displayWidth() const { return displayWidth_; }
    int displayHeight() const { return displayHeight_; }
    const PixelRect& viewport() const { return viewport_; }
    // Whether bars show beside or above and below the screen.
    bool hasBars() const { return viewport_.width != displayWidth_ || viewport_.height != displayHeight_; }

    // The display's size.
    void setSize(int width, int height);
    // The shapes the layout shown now serves (the scene being loaded sets them).
    void setAspectRange(AspectRange range);
    AspectRange aspectRange() const { return range_; }

    // The display's: portrait when taller than wide, else LandscapeLeft, unless one is set (a
    // device, a test).
    ScreenOrientation orientation() const;
    void setOrientation(std::optional<ScreenOrientation> orientation) { orientation_ = orientation; }

private:
    void fit();

    int displayWidth_ = 1920;
    int displayHeight_ = 1080;
    AspectRange range_;
    PixelRect viewport_{0, 0, 1920, 1080};
    std::optional<ScreenOrientation> orientation_;
};

}  // namespace engine
