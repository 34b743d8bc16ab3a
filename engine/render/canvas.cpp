#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// A pixel index from a coordinate, clamped first so that far-off coordinates stay defined.
int pixel(double v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// --- packed pixels: a pixel as one 32-bit word, red in the low byte.
static_assert(std::endian::native == std::endian::little, "packed pixels assume a little-endian machine");

std::uint32_t pack(Rgba8 p) {
    return std::bit_cast<std::uint32_t>(p);
}

Rgba8 unpack(std::uint32_t v) {
    return std::bit_cast<Rgba8>(v);
}

// a + (b - a) * f / 256 on every channel at once, f in 0..256.
std::uint32_t lerpPacked(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const std::uint32_t ga =
        ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    return rb | (ga << 8);
}

// Premultiplied src over dst, every channel at once, exact to the rounding of / 255.
std::uint32_t overPacked(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t k = 255u - (src >> 24);
    std::uint32_t rb = (dst & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = ((dst >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    return src + (rb | (ga << 8));
}

// A colour that multiplies premultiplied pixels: each factor in 0..256.
struct Tint {
    std::uint32_t r = 256, g = 256, b = 256, a = 256;

    bool isIdentity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
    bool isInvisible() const { return a == 0; }

    explicit Tint(Color c) {
        const float alpha = saturate(c.a);
        const auto factor = [&](float v) {
            return static_cast<std::uint32_t>(std::lround(saturate(v) * alpha * 256.0f));
        };
        r = factor(c.r);
        g = factor(c.g);
        b = factor(c.b);
        a = static_cast<std::uint32_t>(std::lround(alpha * 256.0f));
    }

    std::uint32_t apply(std::uint32_t p) const {
        const Rgba8 s = unpack(p);
        return pack({static_cast<std::uint8_t>((s.r * r + 128) >> 8),
                     static_cast<std::uint8_t>((s.g * g + 128) >> 8),
                     static_cast<std::uint8_t>((s.b * b + 128) >> 8),
                     static_cast<std::uint8_t>((s.a * a + 128) >> 8)});
    }
};

std::uint32_t scalePacked(std::uint32_t p, std::uint32_t coverage) {
    return pack(scaled(unpack(p), coverage));
}

[[gnu::always_inline]] inline void blendPacked(Rgba8& dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) {
        dst = unpack(src);
    } else if (a != 0) {
        dst = unpack(overPacked(src, pack(dst)));
    }
}

// Content columns [from, to) of one row, by its runs, to image columns shifted by `left`:
// opaque runs copied, clear ones skipped, the rest blended.
void blitRuns(std::span<const Bitmap::Run> runs, const Rgba8* src, Rgba8* dst, int left, int from, int to) {
    for (const Bitmap::Run& run : runs) {
        const int a = std::max(from, run.start);
        const int b = std::min(to, run.start + run.length);
        if (a >= b) {
            continue;
        }
        switch (run.kind) {
            case Bitmap::Run::Kind::Clear:
                break;
            case Bitmap::Run::Kind::Opaque:
                std::copy(src + a, src + b, dst + (a + left));
                break;
            case Bitmap::Run::Kind::Partial:
                for (int x = a; x < b; ++x) {
                    dst[x + left] = unpack(overPacked(pack(src[x]), pack(dst[x + left])));
                }
                break;
        }
    }
}

// Narrows [x0, x1) to the pixels whose centre c = x + 0.5 has lo <= base + step * c <= hi.
void clipSpan(double base, double step, double lo, double hi, int& x0, int& x1) {
    if (std::fabs(step) < 1e-12) {
        if (base < lo || base > hi) {
            x1 = x0;
        }
        return;
    }
    double a = (lo - base) / step - 0.5;
    double b = (hi - base) / step - 0.5;
    if (a > b) {
        std::swap(a, b);
    }
    x0 = std::max(x0, pixel(std::ceil(a), x0, x1));
    x1 = std::min(x1, pixel(std::floor(b) + 1, x0, x1));
}

// The inverse of a placement: image point -> content point.
struct Inverse {
    double uu, uv, vu, vv;  // u = uu * dx + uv * dy, v = vu * dx + vv * dy
    Vector2 origin;
    bool valid = false;

    explicit Inverse(const Placement& p) : origin(p.origin) {
        const double det =
            static_cast<double>(p.axisU.x) * p.axisV.y - static_cast<double>(p.axisV.x) * p.axisU.y;
        if (std::fabs(det) < 1e-9) {
            uu = uv = vu = vv = 0;
            return;
        }
        uu = p.axisV.y / det;
        uv = -p.axisV.x / det;
        vu = -p.axisU.y / det;
        vv = p.axisU.x / det;
        valid = true;
    }
};

// Pixel bounds of a placement's parallelogram over the content box [0, w] x [0, h], clipped.
bool pixelBounds(const Placement& p, float w, float h, int width, int height, int& x0, int& y0, int& x1,
                 int& y1) {
    const Vector2 c[4] = {p.origin, p.origin + p.axisU * w, p.origin + p.axisV * h,
                          p.origin + p.axisU * w + p.axisV * h};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& v : c) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (!(maxX > 0 && maxY > 0 && minX < static_cast<float>(width) && minY < static_cast<float>(height))) {
        return false;
    }
    x0 = pixel(std::floor(minX) - 1, 0, width);
    y0 = pixel(std::floor(minY) - 1, 0, height);
    x1 = pixel(std::ceil(maxX) + 1, 0, width);
    y1 = pixel(std::ceil(maxY) + 1, 0, height);
    return x0 < x1 && y0 < y1;
}

// The weight of the right (or lower) samples at a 16.16 coordinate: its fraction rounded to
// 0..256. Every sampled draw weighs with this, so all of them draw the same pixels.
std::uint32_t weightOf(std::int32_t fixed) {
    return static_cast<std::uint32_t>((fixed >> 8) & 0xFF) + ((fixed >> 7) & 1);
}

// Bilinear sample at padded coordinates in 16.16 fixed point (see image.h on the border).
// Inlined by force: it is the inner loop of every turned or scaled sprite.
[[gnu::always_inline]] inline std::uint32_t sample(const Bitmap& bitmap, std::int32_t s, std::int32_t t) {
    const int stride = bitmap.stride();
    const int si = s >> 16;
    const int ti = t >> 16;
    const std::uint32_t fs = weightOf(s);
    const std::uint32_t ft = weightOf(t);
    const Rgba8* p = bitmap.padded() + static_cast<std::ptrdiff_t>(ti) * stride + si;
    const std::uint32_t p00 = pack(p[0]);
    const std::uint32_t p10 = pack(p[1]);
    const std::uint32_t p01 = pack(p[stride]);
    const std::uint32_t p11 = pack(p[stride + 1]);
    // Inside a flat fill (or clear space) the four agree: nothing to blend.
    if (p00 == p10 && p00 == p01 && p00 == p11) {
        return p00;
    }
    return lerpPacked(lerpPacked(p00, p10, fs), lerpPacked(p01, p11, fs), ft);
}

// A 16.16 fixed-point coordinate, clamped in floating point first so the cast stays defined.
std::int32_t fixed(double v, std::int32_t max) {
    return static_cast<std::int32_t>(std::clamp(v, 0.0, static_cast<double>(max)));
}

bool isOne(float v, float length) {
    return std::fabs(std::fabs(v) - 1.0f) * length <= 0.6f;
}
bool isZero(float v, float length) {
    return std::fabs(v) * length <= 0.6f;
}

}  // namespace

bool isOneToOne(const Placement& at, int width, int height) {
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    return isOne(at.axisU.x, fw) && isZero(at.axisU.y, fw) && isZero(at.axisV.x, fh) && isOne(at.axisV.y, fh);
}

// --- mask

void CoverageMask::reset(int w, int h) {
    width = w;
    height = h;
    values.assign(static_cast<std::size_t>(w) * h, 0);
}

void CoverageMask::add(const Bitmap& bitmap, const Placement& at) {
    const Inverse inv(at);
    int x0, y0, x1, y1;
    const float bw = static_cast<float>(bitmap.width());
    const float bh = static_cast<float>(bitmap.height());
    if (!inv.valid || !pixelBounds(at, bw, bh, width, height, x0, y0, x1, y1)) {
        return;
    }
    const std::int32_t maxS = (bitmap.width() + 1) * 65536 - 1;
    const std::int32_t maxT = (bitmap.height() + 1) * 65536 - 1;
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - at.origin.y;
        const double u0 = inv.uv * dy - inv.uu * at.origin.x;
        const double v0 = inv.vv * dy - inv.vu * at.origin.x;
        int a = x0, b = x1;
        clipSpan(u0, inv.uu, -0.5, bw + 0.5, a, b);
        clipSpan(v0, inv.vu, -0.5, bh + 0.5, a, b);
        std::uint8_t* row = values.data() + static_cast<std::size_t>(y) * width;
        for (int x = a; x < b; ++x) {
            const double c = x + 0.5;
            const std::int32_t s = fixed((u0 + inv.uu * c + 0.5) * 65536.0, maxS);
            const std::int32_t t = fixed((v0 + inv.vu * c + 0.5) * 65536.0, maxT);
            row[x] = std::max(row[x], static_cast<std::uint8_t>(sample(bitmap, s, t) >> 24));
        }
    }
}

// --- canvas

void Canvas::setMask(const CoverageMask* mask, bool outside) {
    mask_ = mask;
    maskOutside_ = outside;
}

int Canvas::rowBottom() const {
    return std::min(rowBottom_, image_->height());
}

void Canvas::limitRows(int y0, int y1) {
    rowTop_ = std::max(0, y0);
    rowBottom_ = y1;
}

bool Canvas::keep(CanvasStep::Kind kind, const Placement& at, Color colour, const Bitmap* bitmap,
                  float size) {
    if (record_ == nullptr || probe_ != nullptr) {
        return false;
    }
    record_->push_back({kind, maskOutside_, index_, bitmap, mask_, at, colour, size});
    return true;
}

void Canvas::run(const CanvasStep& step) {
    setMask(step.mask, step.maskOutside);
    switch (step.kind) {
        case CanvasStep::Kind::Bitmap:
            drawBitmap(*step.bitmap, step.at, step.colour);
            break;
        case CanvasStep::Kind::Quad:
            fillQuad(step.at, step.colour);
            break;
        case CanvasStep::Kind::Disc:
            fillDisc(step.at.origin, step.size, step.colour);
            break;
        case CanvasStep::Kind::Segment:
            drawSegment(step.at.origin, step.at.axisU, step.size, step.colour);
            break;
    }
}

void Canvas::replay(const std::vector<CanvasStep>& steps, const Occlusion* occlusion) {
    for (const CanvasStep& step : steps) {
        cullBy(occlusion, step.index);
        run(step);
    }
    cullBy(nullptr, 0);
    setMask(nullptr, false);
}

void Canvas::probe(const std::vector<CanvasStep>& steps, Occlusion& occlusion) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        probeInto(&occlusion, step->index);
        run(*step);
    }
    probeInto(nullptr, 0);
    setMask(nullptr, false);
}

void Canvas::plot(int x, int y, Rgba8 src) {
    if (x < 0 || y < rowTop_ || x >= image_->width() || y >= rowBottom()) {
        return;
    }
    std::uint32_t p = pack(src);
    if (mask_ != nullptr) {
        const std::uint8_t m = mask_->values[static_cast<std::size_t>(y) * mask_->width + x];
        p = scalePacked(p, maskOutside_ ? 255u - m : m);
    }
    blendPacked(image_->at(x, y), p);
}

void Canvas::fillRun(int y, int x0, int x1, Rgba8 src) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image_->width());
    if (y < rowTop_ || y >= rowBottom() || x0 >= x1 || src.a == 0) {
        return;
    }
    Rgba8* row = image_->row(y);
    if (mask_ != nullptr) {
        for (int x = x0; x < x1; ++x) {
            plot(x, y, src);
        }
    } else if (src.a == 255) {
        fillPixels(row + x0, static_cast<std::size_t>(x1 - x0), src);
    } else {
        // One colour over the run, channel by channel in 16 bits (exact as overPacked), which
        // the compiler turns into vector code: the fade covers the whole screen.
        const auto k = static_cast<std::uint16_t>(255u - src.a);
        const auto blend = [k](std::uint8_t d, std::uint8_t s) {
            const auto t = static_cast<std::uint16_t>(d * k + 128);
            return static_cast<std::uint8_t>(s + ((t + (t >> 8)) >> 8));
        };
        for (Rgba8* p = row + x0; p != row + x1; ++p) {
            p->r = blend(p->r, src.r);
            p->g = blend(p->g, src.g);
            p->b = blend(p->b, src.b);
            p->a = blend(p->a, src.a);
        }
    }
}

void Canvas::probeInto(Occlusion* occlusion, int index) {
    probe_ = occlusion;
    cull_ = nullptr;
    index_ = index;
}

void Canvas::cullBy(const Occlusion* occlusion, int index) {
    cull_ = occlusion;
    probe_ = nullptr;
    index_ = index;
}

template <class F>
void Canvas::forPainted(int y, int x0, int x1, F&& f) const {
    if (cull_ != nullptr) {
        cull_->visible(y, x0, x1, index_, f);
    } else if (x0 < x1) {
        f(x0, x1);
    }
}

namespace {

// For a row of a draw scaled along the image's axes, unmirrored: the pixels of [a, b) whose
// four samples all lie in runs of `kind` in both content rows the row samples (paddedRow - 1
// and paddedRow), passed left to right as spans f(from, to). Pixel x samples content columns
// (s >> 16) - 1 and s >> 16, with s = sa + ds * (x - a).
template <class F>
void forSampledRuns(const Bitmap& bitmap, Bitmap::Run::Kind kind, int a, int b, std::int64_t sa,
                    std::int64_t ds, int paddedRow, F&& f) {
    if (ds <= 0 || paddedRow < 1 || paddedRow >= bitmap.height()) {
        return;
    }
    const auto ceilDiv = [](std::int64_t n, std::int64_t d) { return n >= 0 ? (n + d - 1) / d : -(-n / d); };
    const auto floorDiv = [](std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); };
    const std::span<const Bitmap::Run> above = bitmap.runs(paddedRow - 1);
    const std::span<const Bitmap::Run> below = bitmap.runs(paddedRow);
    std::size_t i = 0, j = 0;
    while (i < above.size() && j < below.size()) {
        const Bitmap::Run& r = above[i];
        const Bitmap::Run& q = below[j];
        if (r.kind != kind) {
            ++i;
            continue;
        }
        if (q.kind != kind) {
            ++j;
            continue;
        }
        // Columns [c0, c1) of that kind in both rows: s from (c0 + 1) << 16 to (c1 << 16) - 1.
        const int c0 = std::max(r.start, q.start);
        const int c1 = std::min(r.start + r.length, q.start + q.length);
        if (c0 < c1) {
            const std::int64_t from = a + ceilDiv((std::int64_t{c0 + 1} << 16) - sa, ds);
            const std::int64_t to = a + floorDiv((std::int64_t{c1} << 16) - 1 - sa, ds) + 1;
            const int xa = static_cast<int>(std::max<std::int64_t>(a, from));
            const int xb = static_cast<int>(std::min<std::int64_t>(b, to));
            if (xa < xb) {
                f(xa, xb);
            }
        }
        if (r.start + r.length < q.start + q.length) {
            ++i;
        } else {
            ++j;
        }
    }
}

// A draw sampled along the image's axes, untinted and unmasked: t is the same all along a row,
// so each row samples two content rows at columns and weights worked out once for the draw.
// The steps and their rounding are sample()'s and blendPacked()'s, so are the pixels.
class RowSampler {
public:
    RowSampler(const Bitmap& bitmap, std::int64_t maxS, std::int64_t maxT)
        : bitmap_(bitmap), maxS_(maxS), maxT_(maxT), scratch_(scratch()) {}

    // Row y of the image samples pixels [a, b) at s = sa + ds * (x - a), and at t.
    void startRow(int a, int b, std::int64_t sa, std::int64_t ds, std::int64_t t) {
        if (a != a_ || b != b_ || sa != sa_ || ds != ds_) {
            setColumns(a, b, sa, ds);
        }
        const auto ct = static_cast<std::int32_t>(std::clamp<std::int64_t>(t, 0, maxT_));
        weightT_ = weightOf(ct);
        upper_ = bitmap_.padded() + static_cast<std::ptrdiff_t>(ct >> 16) * bitmap_.stride();
    }

    // Pixels [from, to) of the row, within [a, b), blended over dst.
    void paint(Rgba8* dst, int from, int to) const;

private:
    // The weights of a pixel's left and right samples, (256 - f) four times then f four times:
    // one for each channel of the two samples side by side.
    struct Weights {
        std::array<std::uint16_t, 8> lanes;
    };
    struct Scratch {
        std::vector<std::int32_t> column;  // padded column of each pixel's left samples
        std::vector<Weights> weight;
    };
    // Each drawing thread keeps its own, grown to the widest row drawn.
    static Scratch& scratch() {
        thread_local Scratch kept;
        return kept;
    }

    void setColumns(int a, int b, std::int64_t sa, std::int64_t ds) {
        a_ = a;
        b_ = b;
        sa_ = sa;
        ds_ = ds;
        const auto n = static_cast<std::size_t>(b - a);
        scratch_.column.resize(n);
        scratch_.weight.resize(n);
        std::int64_t s = sa;
        for (std::size_t i = 0; i < n; ++i, s += ds) {
            const auto cs = static_cast<std::int32_t>(std::clamp<std::int64_t>(s, 0, maxS_));
            scratch_.column[i] = cs >> 16;
            const auto f = static_cast<std::uint16_t>(weightOf(cs));
            const auto g = static_cast<std::uint16_t>(256 - f);
            scratch_.weight[i] = {{g, g, g, g, f, f, f, f}};
        }
    }

    const Bitmap& bitmap_;
    std::int64_t maxS_;
    std::int64_t maxT_;
    Scratch& scratch_;
    int a_ = 0;
    int b_ = -1;
    std::int64_t sa_ = 0;
    std::int64_t ds_ = 0;
    std::uint32_t weightT_ = 0;
    const Rgba8* upper_ = nullptr;  // the upper content row sampled, padded
};

void RowSampler::paint(Rgba8* dst, int from, int to) const {
    const std::ptrdiff_t stride = bitmap_.stride();
    const std::int32_t* column = scratch_.column.data() + (from - a_);
    const Weights* weight = scratch_.weight.data() + (from - a_);
    const int n = to - from;
    dst += from;
    int i = 0;
#if defined(__SSE2__)
    // Two pixels at a time in 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i down = _mm_set1_epi16(static_cast<short>(weightT_));
    const __m128i up = _mm_set1_epi16(static_cast<short>(256 - weightT_));
    // One pixel's samples lerped across: its upper row's value in the low half, its lower's above.
    const auto across = [&](int k) {
        const Rgba8* p = upper_ + column[k];
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weight[k]));
        const __m128i top =
            _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero), w);
        const __m128i bottom = _mm_mullo_epi16(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), zero), w);
        return _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)),
                              8);
    };
    for (; i + 2 <= n; i += 2) {
        const __m128i a = across(i);
        const __m128i b = across(i + 1);
        const __m128i src = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(a, b), up),
                                                         _mm_mullo_epi16(_mm_unpackhi_epi64(a, b), down)),
                                           8);
        // Opaque, it covers dst; otherwise src + dst * (255 - alpha) / 255, rounded as overPacked().
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, full)) == 0xFFFF) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(src, zero));
            continue;
        }
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst + i)), zero);
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, alpha)), half);
        m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(_mm_add_epi16(src, m), zero));
    }
#endif
    for (; i < n; ++i) {
        const Rgba8* p = upper_ + column[i];
        const std::uint32_t f = weight[i].lanes[4];
        const std::uint32_t top = lerpPacked(pack(p[0]), pack(p[1]), f);
        const std::uint32_t bottom = lerpPacked(pack(p[stride]), pack(p[stride + 1]), f);
        blendPacked(dst[i], lerpPacked(top, bottom, weightT_));
    }
}

}  // namespace

void Canvas::drawBitmap(const Bitmap& bitmap, const Placement& at, Color tintColour) {
    const Tint tint(tintColour);
    const int bw = bitmap.width();
    const int bh = bitmap.height();
    if (tint.isInvisible() || bw <= 0 || bh <= 0) {
        return;
    }
    if (log_ != nullptr && probe_ == nullptr) {
        log_->push_back({&bitmap, toRgba8(tintColour, true), at});
    }
    if (keep(CanvasStep::Kind::Bitmap, at, tintColour, &bitmap, 0)) {
        return;
    }
    const bool tinted = !tint.isIdentity();
    const float fw = static_cast<float>(bw);
    const float fh = static_cast<float>(bh);

    // One bitmap pixel per image pixel, axes along the image's: copy rows, no filtering.
    if (isOneToOne(at, bw, bh)) {
        const bool mirrorX = at.axisU.x < 0;
        const bool mirrorY = at.axisV.y < 0;
        const int left = static_cast<int>(std::lround(at.origin.x - (mirrorX ? fw : 0.0f)));
        const int top = static_cast<int>(std::lround(at.origin.y - (mirrorY ? fh : 0.0f)));
        const int x0 = std::max(0, left);
        const int x1 = std::min(image_->width(), left + bw);
        const int y0 = std::max(rowTop_, top);
        const int y1 = std::min(rowBottom(), top + bh);
        if (probe_ != nullptr) {
            // A tint at full alpha keeps opaque pixels opaque; a mask does not.
            if (tint.a != 256 || mask_ != nullptr) {
                return;
            }
            for (int y = y0; y < y1; ++y) {
                const int sy = mirrorY ? bh - 1 - (y - top) : y - top;
                for (const Bitmap::Run& run : bitmap.runs(sy)) {
                    if (run.kind == Bitmap::Run::Kind::Opaque) {
                        const int a = mirrorX ? left + bw - run.start - run.length : left + run.start;
                        probe_->cover(y, a, a + run.length, index_);
                    }
                }
            }
            return;
        }
        for (int y = y0; y < y1; ++y) {
            const int sy = mirrorY ? bh - 1 - (y - top) : y - top;
            const Rgba8* src = bitmap.padded() + static_cast<std::ptrdiff_t>(sy + 1) * bitmap.stride() + 1;
            Rgba8* dst = image_->row(y);
            const std::uint8_t* maskRow =
                mask_ != nullptr ? mask_->values.data() + static_cast<std::size_t>(y) * mask_->width
                                 : nullptr;
            const bool byRuns = !mirrorX && !tinted && maskRow == nullptr && !bitmap.runs(sy).empty();
            forPainted(y, x0, x1, [&](int from, int to) {
                if (byRuns) {
                    blitRuns(bitmap.runs(sy), src, dst, left, from - left, to - left);
                    return;
                }
                for (int x = from; x < to; ++x) {
                    std::uint32_t p = pack(src[mirrorX ? bw - 1 - (x - left) : x - left]);
                    if ((p >> 24) == 0) {
                        continue;
                    }
                    if (tinted) {
                        p = tint.apply(p);
                    }
                    if (maskRow != nullptr) {
                        p = scalePacked(p, maskOutside_ ? 255u - maskRow[x] : maskRow[x]);
                    }
                    blendPacked(dst[x], p);
                }
            });
        }
        return;
    }

    // Any other placement: walk the covered pixels and sample bilinearly.
    const Inverse inv(at);
    int x0, y0, x1, y1;
    // Probing, a draw scaled along the image's axes, unmirrored, at full alpha and unmasked
    // covers the pixels whose four samples are all opaque (they blend to opaque).
    const bool covers = probe_ != nullptr && tint.a == 256 && mask_ == nullptr && inv.vu == 0 && inv.uu > 0;
    if ((probe_ != nullptr && !covers) || !inv.valid ||
        !pixelBounds(at, fw, fh, image_->width(), image_->height(), x0, y0, x1, y1)) {
        return;
    }
    y0 = std::max(y0, rowTop_);
    y1 = std::min(y1, rowBottom());
    const std::int32_t maxS = (bw + 1) * 65536 - 1;
    const std::int32_t maxT = (bh + 1) * 65536 - 1;
    // Stepped in 16.16 fixed point along each row; the clamps only guard rounding at the ends.
    const auto ds = static_cast<std::int64_t>(std::llround(inv.uu * 65536.0));
    const auto dt = static_cast<std::int64_t>(std::llround(inv.vu * 65536.0));
    std::optional<RowSampler> rows;
    if (probe_ == nullptr && dt == 0 && !tinted && mask_ == nullptr) {
        rows.emplace(bitmap, maxS, maxT);
    }
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - at.origin.y;
        const double u0 = inv.uv * dy - inv.uu * at.origin.x;
        const double v0 = inv.vv * dy - inv.vu * at.origin.x;
        int a = x0, b = x1;
        clipSpan(u0, inv.uu, -0.5, fw + 0.5, a, b);
        clipSpan(v0, inv.vu, -0.5, fh + 0.5, a, b);
        if (a >= b) {
            continue;
        }
        Rgba8* dst = image_->row(y);
        const std::uint8_t* maskRow =
            mask_ != nullptr ? mask_->values.data() + static_cast<std::size_t>(y) * mask_->width : nullptr;
        const std::int64_t sa = fixed((u0 + inv.uu * (a + 0.5) + 0.5) * 65536.0, maxS);
        const std::int64_t ta = fixed((v0 + inv.vu * (a + 0.5) + 0.5) * 65536.0, maxT);
        if (probe_ != nullptr) {
            coverSampledRow(bitmap, y, a, b, sa, ds, static_cast<int>(ta >> 16));
            continue;
        }
        if (rows) {
            rows->startRow(a, b, sa, ds, ta);
        }
        // Spans whose samples are all clear draw nothing: they are skipped (the first few).
        std::array<std::pair<int, int>, 32> clear;
        std::size_t clearCount = 0;
        if (dt == 0) {
            forSampledRuns(bitmap, Bitmap::Run::Kind::Clear, a, b, sa, ds, static_cast<int>(ta >> 16),
                           [&](int from, int to) {
                               if (clearCount < clear.size()) {
                                   clear[clearCount++] = {from, to};
                               }
                           });
        }
        const auto paint = [&](int from, int to) {
            if (rows) {
                rows->paint(dst, from, to);
                return;
            }
            // Stepped from the row's first pixel, so a culled row samples as a whole one does.
            std::int64_t s = sa + ds * (from - a);
            std::int64_t t = ta + dt * (from - a);
            for (int x = from; x < to; ++x, s += ds, t += dt) {
                std::uint32_t p =
                    sample(bitmap, static_cast<std::int32_t>(std::clamp<std::int64_t>(s, 0, maxS)),
                           static_cast<std::int32_t>(std::clamp<std::int64_t>(t, 0, maxT)));
                if ((p >> 24) == 0) {
                    continue;
                }
                if (tinted) {
                    p = tint.apply(p);
                }
                if (maskRow != nullptr) {
                    p = scalePacked(p, maskOutside_ ? 255u - maskRow[x] : maskRow[x]);
                }
                blendPacked(dst[x], p);
            }
        };
        forPainted(y, a, b, [&](int from, int to) {
            int x = from;
            for (std::size_t k = 0; k < clearCount && x < to; ++k) {
                if (clear[k].first > x) {
                    paint(x, std::min(to, clear[k].first));
                }
                x = std::max(x, clear[k].second);
            }
            if (x < to) {
                paint(x, to);
            }
        });
    }
}

void Canvas::coverSampledRow(const Bitmap& bitmap, int y, int a, int b, std::int64_t sa, std::int64_t ds,
                             int paddedRow) {
    forSampledRuns(bitmap, Bitmap::Run::Kind::Opaque, a, b, sa, ds, paddedRow,
                   [&](int from, int to) { probe_->cover(y, from, to, index_); });
}

void Canvas::fillQuad(const Placement& at, Color colour) {
    const Rgba8 src = toRgba8(colour, true);
    const Inverse inv(at);
    int x0, y0, x1, y1;
    if (src.a == 0 || !inv.valid ||
        !pixelBounds(at, 1, 1, image_->width(), image_->height(), x0, y0, x1, y1)) {
        return;
    }
    if (log_ != nullptr && probe_ == nullptr) {
        log_->push_back({nullptr, src, at});
    }
    if (keep(CanvasStep::Kind::Quad, at, colour, nullptr, 0)) {
        return;
    }
    y0 = std::max(y0, rowTop_);
    y1 = std::min(y1, rowBottom());
    // Widths of the quad across its u and v edges, in pixels: a pixel's distance to an edge
    // is its u (or v) distance times that width.
    const double area = std::fabs(static_cast<double>(at.axisU.x) * at.axisV.y -
                                  static_cast<double>(at.axisV.x) * at.axisU.y);
    const double widthU = area / std::max(1e-9, static_cast<double>(at.axisV.magnitude()));
    const double widthV = area / std::max(1e-9, static_cast<double>(at.axisU.magnitude()));
    const auto cover = [](double t, double width) {
        const double d = std::min(t, 1.0 - t) * width + 0.5;
        return std::clamp(std::min(d, width), 0.0, 1.0);
    };
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - at.origin.y;
        const double u0 = inv.uv * dy - inv.uu * at.origin.x;
        const double v0 = inv.vv * dy - inv.vu * at.origin.x;
        int a = x0, b = x1;
        clipSpan(u0, inv.uu, -0.5 / widthU, 1 + 0.5 / widthU, a, b);
        clipSpan(v0, inv.vu, -0.5 / widthV, 1 + 0.5 / widthV, a, b);
        // Inside by half a pixel from every edge: full coverage, filled as a run.
        int ia = a, ib = b;
        clipSpan(u0, inv.uu, 0.5 / widthU, 1 - 0.5 / widthU, ia, ib);
        clipSpan(v0, inv.vu, 0.5 / widthV, 1 - 0.5 / widthV, ia, ib);
        if (ia >= ib) {
            ia = ib = b;
        }
        if (probe_ != nullptr) {
            if (src.a == 255 && mask_ == nullptr && ia < ib) {
                probe_->cover(y, ia, ib, index_);
            }
            continue;
        }
        forPainted(y, a, b, [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                if (x >= ia && x < ib) {
                    const int end = std::min(ib, to);
                    fillRun(y, x, end, src);
                    x = end - 1;
                    continue;
                }
                const double c = x + 0.5;
                const double coverage = cover(u0 + inv.uu * c, widthU) * cover(v0 + inv.vu * c, widthV);
                if (coverage > 0) {
                    plot(x, y, scaled(src, static_cast<std::uint32_t>(coverage * 255.0 + 0.5)));
                }
            }
        });
    }
}

namespace {

bool isFinite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void Canvas::fillDisc(Vector2 centre, float radius, Color colour) {
    if (probe_ != nullptr || !isFinite(centre) || !std::isfinite(radius) ||
        keep(CanvasStep::Kind::Disc, {centre, {}, {}}, colour, nullptr, radius)) {
        return;
    }
    Rgba8 src = toRgba8(colour, true);
    if (radius < 0.5f) {
        // Too small to cover a pixel: keep its brightness by its area instead.
        src = scaled(src, static_cast<std::uint32_t>(radius / 0.5f * radius / 0.5f * 255.0f));
        radius = 0.5f;
    }
    if (src.a == 0) {
        return;
    }
    const int x0 = pixel(std::floor(centre.x - radius - 1), 0, image_->width());
    const int x1 = pixel(std::ceil(centre.x + radius + 1), 0, image_->width());
    const int y0 = pixel(std::floor(centre.y - radius - 1), rowTop_, rowBottom());
    const int y1 = pixel(std::ceil(centre.y + radius + 1), rowTop_, rowBottom());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            const float dy = static_cast<float>(y) + 0.5f - centre.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float coverage = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            if (coverage > 0) {
                plot(x, y, scaled(src, static_cast<std::uint32_t>(coverage * 255.0f + 0.5f)));
            }
        }
    }
}

void Canvas::drawSegment(Vector2 a, Vector2 b, float width, Color colour) {
    if (probe_ != nullptr || !isFinite(a) || !isFinite(b) || !std::isfinite(width) ||
        keep(CanvasStep::Kind::Segment, {a, b, {}}, colour, nullptr, width)) {
        return;
    }
    Rgba8 src = toRgba8(colour, true);
    if (width < 1.0f) {
        // A hairline: one pixel wide, as faint as it is thin.
        src = scaled(src, static_cast<std::uint32_t>(std::max(0.0f, width) * 255.0f));
        width = 1.0f;
    }
    if (src.a == 0) {
        return;
    }
    const float half = width * 0.5f;
    const Vector2 d = b - a;
    const float lengthSq = d.sqrMagnitude();
    const auto coverageAt = [&](float px, float py) {
        const Vector2 p{px - a.x, py - a.y};
        const float t = lengthSq > 0 ? std::clamp(Vector2::dot(p, d) / lengthSq, 0.0f, 1.0f) : 0.0f;
        const float dist = (p - d * t).magnitude();
        return std::clamp(half + 0.5f - dist, 0.0f, 1.0f);
    };
    // Step along the longer axis so that every pixel is visited once.
    const bool alongX = std::fabs(d.x) >= std::fabs(d.y);
    const float slope = alongX ? (d.x != 0 ? d.y / d.x : 0) : (d.y != 0 ? d.x / d.y : 0);
    const float reach = half * std::sqrt(1 + slope * slope) + 1.5f;
    const float majorA = alongX ? a.x : a.y;
    const float majorB = alongX ? b.x : b.y;
    const float minorA = alongX ? a.y : a.x;
    const int limit = alongX ? image_->width() : image_->height();
    const int minorLimit = alongX ? image_->height() : image_->width();
    // The rows a band draws bound y, which is the minor or the major coordinate.
    const int minorLo = alongX ? rowTop_ : 0;
    const int minorHi = alongX ? std::min(rowBottom(), minorLimit) : minorLimit;
    const int majorLo = alongX ? 0 : rowTop_;
    const int majorHi = alongX ? limit : std::min(rowBottom(), limit);
    const int m0 = pixel(std::floor(std::min(majorA, majorB) - half - 1), majorLo, majorHi);
    const int m1 = pixel(std::ceil(std::max(majorA, majorB) + half + 1), majorLo, majorHi);
    for (int m = m0; m < m1; ++m) {
        const float mc =
            std::clamp(static_cast<float>(m) + 0.5f, std::min(majorA, majorB), std::max(majorA, majorB));
        const float centre = minorA + (mc - majorA) * slope;
        const int n0 = pixel(std::floor(centre - reach), minorLo, minorHi);
        const int n1 = pixel(std::ceil(centre + reach), minorLo, minorHi);
        for (int n = n0; n < n1; ++n) {
            const int x = alongX ? m : n;
            const int y = alongX ? n : m;
            const float coverage = coverageAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (coverage > 0) {
                plot(x, y, scaled(src, static_cast<std::uint32_t>(coverage * 255.0f + 0.5f)));
            }
        }
    }
}

}  // namespace engine
