#pragma once
// Drawing primitives over an image: bitmaps through an affine placement, solid quads, discs
// and thick segments, all anti-aliased, clipped to the image, and optionally limited by a
// coverage mask. Colours blend premultiplied over the opaque image.
//
// Image coordinates: pixel (x, y) covers [x, x + 1] x [y, y + 1], rows from the top.

#include <cstdint>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/image.h"
#include "engine/render/occlusion.h"

namespace engine {

// Where a bitmap lands: its content point (u, v) (bitmap pixels, v down) goes to
// origin + u * axisU + v * axisV. For a quad, (u, v) run over the unit square.
struct Placement {
    Vector2 origin;
    Vector2 axisU;
    Vector2 axisV;
};

// One 8-bit coverage value per image pixel.
struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    void reset(int w, int h);
    // Adds a bitmap's alpha (the larger value wins).
    void add(const Bitmap& bitmap, const Placement& at);
};

// One draw as it was asked of the canvas: a bitmap through a placement, or a solid quad (no
// bitmap) of a premultiplied colour. For references that draw the same frame another way.
struct CanvasDraw {
    const Bitmap* bitmap = nullptr;
    Rgba8 colour;
    Placement at;
};

// One draw kept to be drawn later, perhaps band by band on several threads: what draw `index`
// asked of the canvas and under which mask. A disc keeps its centre in at.origin, a segment its
// ends in at.origin and at.axisU; `size` is the disc's radius or the segment's width.
struct CanvasStep {
    enum class Kind : std::uint8_t { Bitmap, Quad, Disc, Segment };
    Kind kind = Kind::Bitmap;
    bool maskOutside = false;
    int index = 0;
    const Bitmap* bitmap = nullptr;
    const CoverageMask* mask = nullptr;
    Placement at;
    Color colour;
    float size = 0;
};

class Canvas {
public:
    explicit Canvas(Image& image) : image_(&image) {}

    // Limits the draws that follow to the mask's coverage, or to what it leaves out; nullptr
    // lifts the limit.
    void setMask(const CoverageMask* mask, bool outside);

    // Culling, in two passes over the same draws. Probing: the draws that follow write nothing
    // and report, as draw `index`, the pixels they would paint opaquely whatever lies beneath
    // (one-to-one bitmaps and solid quads, unmasked, at full alpha). Culled: the draws that
    // follow, as draw `index`, skip the pixels that a later draw paints over. nullptr ends
    // either.
    void probeInto(Occlusion* occlusion, int index);
    void cullBy(const Occlusion* occlusion, int index);
    // Appends each bitmap and quad drawn (not probed) to `log`; nullptr stops.
    void logInto(std::vector<CanvasDraw>* log) { log_ = log; }

    // Keeps the draws that follow in `steps` instead of drawing them; nullptr draws again.
    void recordInto(std::vector<CanvasStep>* steps) { record_ = steps; }
    // Draws kept steps, each as its draw culled by `occlusion` (or not, given nullptr).
    void replay(const std::vector<CanvasStep>& steps, const Occlusion* occlusion);
    // Probes kept steps into `occlusion`, front to back (the last step first).
    void probe(const std::vector<CanvasStep>& steps, Occlusion& occlusion);
    // Draws touch only rows [y0, y1) from here on: bands drawn apart make the whole picture.
    void limitRows(int y0, int y1);

    void drawBitmap(const Bitmap& bitmap, const Placement& at, Color tint);
    void fillQuad(const Placement& at, Color colour);
    void fillDisc(Vector2 centre, float radius, Color colour);
    void drawSegment(Vector2 a, Vector2 b, float width, Color colour);

private:
    void plot(int x, int y, Rgba8 premultiplied);
    void fillRun(int y, int x0, int x1, Rgba8 premultiplied);
    // Calls f(a, b) for the parts of [x0, x1) in row y that this draw must paint.
    template <class F>
    void forPainted(int y, int x0, int x1, F&& f) const;
    // Probing a sampled draw: covers the pixels [a, b) of row y whose four samples are opaque.
    void coverSampledRow(const Bitmap& bitmap, int y, int a, int b, std::int64_t sa, std::int64_t ds,
                         int paddedRow);

    // The rows drawn, clipped to the image: [rowTop(), rowBottom()).
    int rowTop() const { return rowTop_; }
    int rowBottom() const;
    void run(const CanvasStep& step);
    bool keep(CanvasStep::Kind kind, const Placement& at, Color colour, const Bitmap* bitmap, float size);

    Image* image_;
    int rowTop_ = 0;
    int rowBottom_ = 1 << 30;
    std::vector<CanvasStep>* record_ = nullptr;
    const CoverageMask* mask_ = nullptr;
    bool maskOutside_ = false;
    Occlusion* probe_ = nullptr;
    const Occlusion* cull_ = nullptr;
    int index_ = 0;
    std::vector<CanvasDraw>* log_ = nullptr;
};

// True when a placement of a bitmap this large puts one bitmap pixel on each image pixel, axes
// along the image's (mirrored or not): such a draw copies rows and never filters.
bool isOneToOne(const Placement& at, int width, int height);

}  // namespace engine
