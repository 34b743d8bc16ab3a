/*
 * Derives the game's viewport from two inputs, the display size and the scene's aspect range;
 * changing either one recomputes it through fit(), so the stored rectangle always matches both.
 */
#include "engine/scene/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Screen::contains(float x, float y) const {
    return x >= 0 && y >= 0 && x <= static_cast<float>(width()) && y <= static_cast<float>(height());
}

void Screen::setSize(int width, int height) {
    // fit() divides by the height and clamps to an upper bound that must be at least 1.
    if (width > 0 && height > 0) {
        displayWidth_ = width;
        displayHeight_ = height;
        fit();
    }
}

void Screen::setAspectRange(AspectRange range) {
    range_ = range;
    fit();
}

ScreenOrientation Screen::orientation() const {
    if (orientation_) {
        return *orientation_;
    }
    return displayHeight_ > displayWidth_ ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::fit() {
    const auto w = static_cast<double>(displayWidth_);
    const auto h = static_cast<double>(displayHeight_);
    const double aspect = w / h;
    int width = displayWidth_;
    int height = displayHeight_;
    // Whole pixels, never more than the display and never none.
    if (aspect < range_.narrowest) {
        height = std::clamp(static_cast<int>(std::lround(w / range_.narrowest)), 1, displayHeight_);
    } else if (aspect > range_.widest) {
        // On a 1920x1080 display with widest 1.5, width becomes 1620 and x becomes 150.
        width = std::clamp(static_cast<int>(std::lround(h * range_.widest)), 1, displayWidth_);
    }
    // Halving truncates, so an odd spare pixel goes to the right or top bar.
    viewport_ = {(displayWidth_ - width) / 2, (displayHeight_ - height) / 2, width, height};
}

}  // namespace engine
