#include "engine/render/occlusion.h"

#include <algorithm>

namespace engine {

void Occlusion::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    rows_.resize(static_cast<std::size_t>(height_));
    for (std::vector<Span>& row : rows_) {
        row.clear();
    }
}

void Occlusion::cover(int y, int x0, int x1, int owner) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (y < 0 || y >= height_ || x0 >= x1) {
        return;
    }
    std::vector<Span>& row = rows_[static_cast<std::size_t>(y)];
    scratch_.clear();
    const auto add = [&](Span s) {
        if (!scratch_.empty() && scratch_.back().end == s.start && scratch_.back().owner == s.owner) {
            scratch_.back().end = s.end;
        } else {
            scratch_.push_back(s);
        }
    };
    int at = x0;  // where the gaps left to fill begin
    for (const Span& s : row) {
        if (at < x1 && at < s.start) {
            add({at, std::min(s.start, x1), owner});
        }
        add(s);
        at = std::max(at, s.end);
    }
    if (at < x1) {
        add({at, x1, owner});
    }
    row.swap(scratch_);
}

}  // namespace engine
