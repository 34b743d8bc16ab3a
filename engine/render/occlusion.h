#pragma once
// Which pixels of a picture opaque draws cover, and by which draw: filled front to back before
// a frame is drawn, so that the frame skips the pixels that a later draw will paint over
// anyway (the sky under the ground), and clears only what nothing covers.
//
// Draws are numbered in drawing order. Each covered span keeps the front-most (largest) number
// that covers it, so a pixel is worth drawing for draw n while no span over it names a later
// draw.

#include <vector>

namespace engine {

class Occlusion {
public:
    // Uncovered, for a picture of this size; keeps the storage of earlier frames.
    void reset(int width, int height);

    // Draw `owner` paints [x0, x1) of row `y` opaquely. Called front to back (owners never
    // rising), so spans already there stay as they are and only the gaps take this owner.
    void cover(int y, int x0, int x1, int owner);

    // Calls f(a, b) for the parts of [x0, x1) in row `y` that no draw after `owner` covers, left
    // to right. An owner of -1 gives the parts that no draw covers at all.
    template <class F>
    void visible(int y, int x0, int x1, int owner, F&& f) const {
        int at = x0;
        for (const Span& s : rows_[static_cast<std::size_t>(y)]) {
            if (s.end <= at || s.owner <= owner) {
                continue;
            }
            if (s.start >= x1) {
                break;
            }
            if (s.start > at) {
                f(at, s.start);
            }
            at = s.end;
            if (at >= x1) {
                return;
            }
        }
        if (at < x1) {
            f(at, x1);
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Span {
        int start;
        int end;
        int owner;
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<std::vector<Span>> rows_;
};

}  // namespace engine
