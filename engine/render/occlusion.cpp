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
    // In place, row by row: bands of rows are covered side by side on several threads.
    std::vector<Span>& row = rows_[static_cast<std::size_t>(y)];
    // Fills [a, b) before row[i] (a gap), joining the span before it when that is this owner's.
    const auto fill = [&](std::size_t i, int a, int b) {
        if (i > 0 && row[i - 1].end == a && row[i - 1].owner == owner) {
            row[i - 1].end = b;
            return i;
        }
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(i), Span{a, b, owner});
        return i + 1;
    };
    int at = x0;  // where the gaps left to fill begin
    std::size_t i = 0;
    while (i < row.size() && at < x1) {
        const Span s = row[i];
        if (s.end <= at) {
            ++i;
            continue;
        }
        if (s.start > at) {
            i = fill(i, at, std::min(s.start, x1));
        }
        at = std::max(at, s.end);
        ++i;
    }
    if (at < x1) {
        fill(row.size(), at, x1);
    }
}

}  // namespace engine
