#pragma once
// Draws a scene, as its main camera sees it, into an RGBA image. The window, screenshots and
// tests all draw through here, so a captured picture is what a player sees.
//
// What is drawn, each only while live (enabled, on an object active in the hierarchy):
//   - sprite renderers, text meshes, line renderers and playing particle bursts, in draw
//     order: sorting order, then the farther from the camera (larger z) first, then the
//     earlier created; sprite masks limit the renderers that interact with them;
//   - then UI images over the world, by sorting order, then the earlier created;
//   - then what the GUI's last pass drew (engine/render/draw_list.h), also without a camera.
// Objects that a live animator's showing motion poses (engine/render/animator.h) are drawn in
// that pose, with everything below them: moved and turned in their own units, and showing
// the pose's sprite in place of their own.
// The picture is the image's own size: it spans twice the camera's orthographic size from
// top to bottom and the image's aspect across. With no camera it is black. drawDisplay draws
// what the display shows: the picture at the screen's size in its place, with black bars
// around it where the screen does not fill the display (engine/scene/screen.h).
//
// Speed: each look is baked once per pixel size (engine/render/look_baker.h) and kept, and
// drawn by copying or sampling that bitmap; a renderer whose size keeps changing is baked at
// stepped sizes and sampled, so a pulsing button does not bake every frame. Texts likewise.
// A renderer drawn on the frame before whose new size is not baked yet shows, for that one
// draw, the bitmap of the size it asked for last, sampled at the new size, while the new
// size bakes on the threads that bake ahead (once the draw is done); its next draw takes the
// new bitmap, waiting for it if need be. A renderer new to the store likewise shows its look
// at a size it was baked ahead at, when that is within twice its own. So a look growing,
// shrinking or first shown at an odd size does not stall the frame on its bake, and which
// bitmap shows depends on the draws alone, never on the threads' timing.
// A look drawn one-to-one that is larger than a tile is baked in tiles, and only the tiles on
// the picture, so a look larger than the screen costs what the screen shows of it.
// Pixels that a later opaque draw paints over are neither cleared nor drawn (occlusion.h),
// whether it is copied or sampled along the picture's axes; the picture is the same with that
// culling off.
// The store forgets what has not been drawn for a while once it grows past its budget, the
// looks of screens no longer shown first.
// Threads: the bitmaps a frame finds missing are baked side by side, a large one in strips of
// rows, and the frame is drawn in bands of rows side by side (engine/render/workers.h); the
// looks that the scene's sprite catalog expects next (SpriteCatalog::expect) are baked ahead,
// at the scales it expects, on threads of their own while the frames go on, so the screen that
// shows them starts from a warm store (a tiled look of up to a couple of screens whole, a
// larger one where a screen centred on it shows it). The picture is the same whatever the
// threads.
// The cache assumes that a look does not change once drawn; clearCache() after changing one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/animator.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/occlusion.h"

namespace engine {

class Workers;

class Scene;
class Component;
class GameObject;
class Transform;
class Font;
class SpriteRenderer;
class TextMesh;
class LineRenderer;
class ParticleSystem;
class UiImage;
struct SpriteLook;

class Rasterizer {
public:
    Rasterizer();
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    void draw(const Scene& scene, Image& image);
    // Into an image of the display's size (the image is resized to it).
    void drawDisplay(const Scene& scene, Image& display);

    // On by default; off draws every pixel of every draw, for tests that compare the two.
    void setCulling(bool on) { culling_ = on; }
    // Each bitmap and quad that the next draws ask of the canvas, appended; nullptr stops. The
    // bitmaps are the store's: valid until the store forgets them.
    void setDrawLog(std::vector<CanvasDraw>* log) { log_ = log; }

    // Threads besides the caller that draw bands of a frame and bake what it misses (0: the
    // caller alone), and threads that bake ahead (at least one). By default a few of each.
    void setThreads(int drawThreads, int bakeThreads);
    // What the store may hold before it forgets bitmaps not drawn lately.
    void setCacheBudget(std::size_t bytes) { cacheBudget_ = bytes; }
    // Waits until what is baking ahead is baked (tests).
    void finishBakingAhead();

    void clearCache();
    std::size_t cachedBytes() const { return cachedBytes_; }
    // Whether the store holds a bitmap of that look, at any size (tests).
    bool holds(std::string_view look) const;

private:
    struct Item {
        enum class Kind { Sprite, Text, Line, Particles };
        Kind kind;
        int order;
        float z;
        std::uint64_t created;
        const Component* component;
    };
    // The camera's view of the image: world point -> image pixel.
    struct View {
        float cameraX = 0;
        float cameraY = 0;
        float pixelsPerUnit = 1;
        float width = 0;
        float height = 0;

        Vector2 point(Vector3 world) const;
        Vector2 vector(Vector3 world) const;
    };
    // An object's axes in image pixels per local unit.
    struct Frame {
        Vector2 origin;
        Vector2 x;
        Vector2 y;
    };
    // A tile of -1 is the whole bitmap.
    struct CacheKey {
        std::string name;
        int width;
        int height;
        bool isText;
        int tile = -1;
    };
    struct KeyView {
        std::string_view name;
        int width;
        int height;
        bool isText;
        int tile = -1;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const CacheKey& k) const { return (*this)(view(k)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a);
            const KeyView y = view(b);
            return x.width == y.width && x.height == y.height && x.isText == y.isText && x.tile == y.tile &&
                   x.name == y.name;
        }
    };
    struct Baked {
        Bitmap bitmap;
        std::int64_t lastUsed = 0;
        bool expected = false;  // baked ahead and not drawn yet: kept over the budget
    };
    struct Bake;
    struct SizeHistory {
        int width = 0;
        int height = 0;
        int changes = 0;
        int steady = 0;
        std::int64_t lastSeen = 0;
        int bakedWidth = 0;  // what this draw chose, for the second pass over the same draw
        int bakedHeight = 0;
        std::int64_t shownAt = 0;     // the draw that chose the bitmap below
        std::int64_t shownFrame = 0;  // and the scene's frame it drew
        int shownWidth = 0;           // the bitmap's size that draw shows
        int shownHeight = 0;
        int askedWidth = 0;  // the size last asked for: shown, or baking since
        int askedHeight = 0;
    };

    static KeyView view(const KeyView& k) { return k; }
    static KeyView view(const CacheKey& k) { return {k.name, k.width, k.height, k.isText, k.tile}; }

    void collect(const Scene& scene);
    void visit(const GameObject& object);
    // Sums the poses found on one target (several motions, several animators).
    void addPose(const Animator::TargetPose& pose);
    const Pose* poseOf(const Transform& t) const;
    void buildMask(const Scene& scene);
    Frame frameOf(const Transform& t) const;
    // Keeps the frame's draws in steps_.
    void record(Canvas& canvas, std::size_t count);
    // Draw `index` of this frame: the world's items, then the UI images.
    void drawItem(Canvas& canvas, std::size_t index);
    void drawSprite(Canvas& canvas, const SpriteRenderer& renderer);
    void drawText(Canvas& canvas, const TextMesh& text);
    void drawLine(Canvas& canvas, const LineRenderer& line);
    void drawParticles(Canvas& canvas, const ParticleSystem& particles);
    void drawUiImage(Canvas& canvas, const UiImage& image);
    // A look whose box has its top-left corner at `topLeft` and whose local axes are axisX and
    // axisY (image pixels per local unit); its box measures widthPixels x heightPixels.
    void drawLook(Canvas& canvas, const SpriteLook& look, const void* who, Vector2 topLeft, Vector2 axisX,
                  Vector2 axisY, float widthPixels, float heightPixels, Color tint);

    // Tile by tile, the tiles on the picture of a look baked at width x height.
    void drawTiles(Canvas& canvas, const SpriteLook& look, const Placement& at, int width, int height,
                   Color tint);

    // The size to bake at for a drawer showing something this large (see the header comment),
    // before the limits of one bitmap.
    void bakeSize(const void* who, float widthPixels, float heightPixels, int& width, int& height);
    // The bitmap from the store, baked now when it is not there; while probing, nullptr for
    // one not baked yet, which is baked with the others after the probe.
    const Bitmap* bakedLook(const SpriteLook& look, int width, int height, int tile = -1);
    // What a drawer shows of a look it asks for at width x height: that bitmap, or while it
    // bakes late, the one of the size the drawer last asked for (width and height become its
    // size).
    const Bitmap* shownLook(const SpriteLook& look, const void* who, int& width, int& height);
    // Whether the store has that bitmap, or is baking it from a draw up to `draw` (so the
    // drawers that want a bitmap another drawer of this draw asked for late show what they
    // showed before, too).
    bool readyBy(const KeyView& key, std::int64_t draw) const;
    const Bitmap* bakedText(std::string_view text, int lineHeight);
    template <typename MakeBake>
    const Bitmap* baked(const KeyView& key, const MakeBake& make);
    std::shared_ptr<Bake> lookBake(const SpriteLook& look, int width, int height, int tile) const;
    // Moves a finished bake from pending_ into the store.
    const Bitmap& adopt(const std::shared_ptr<Bake>& bake);
    void bakeMissing();
    // Starts baking what the catalog expects next, at the size each look takes unscaled.
    void bakeAhead(const Scene& scene);
    // At `scale` times its own size.
    void bakeAheadAt(const SpriteLook& look, float scale);
    // Pixels across `units` of a look baked ahead at `scale`.
    int aheadSize(float units, float scale) const;
    void bakeAheadOne(const SpriteLook& look, int width, int height, int tile);
    // On the threads that bake ahead, not kept past the budget as looks baked ahead are.
    void bakeLate(const SpriteLook& look, int width, int height);
    void adoptBakedAhead();
    void startThreads();
    void forgetOld();

    std::unordered_map<CacheKey, std::shared_ptr<Bake>, KeyHash, KeyEqual> pending_;
    std::vector<std::shared_ptr<Bake>> missing_;
    std::vector<std::shared_ptr<Bake>> late_;  // asked for late in this draw, posted after it
    struct Strip {
        Bake* bake;
        int index;
    };
    std::vector<Strip> strips_;  // of the missing bitmaps, baked side by side
    bool probing_ = false;
    std::uint64_t expectedVersion_ = 0;
    std::vector<float> expectedScales_;  // the catalog's, as of expectedVersion_
    std::size_t cacheBudget_;
    int drawThreads_;
    int bakeThreads_;
    std::unique_ptr<Workers> drawWorkers_;
    std::unique_ptr<Workers> bakeWorkers_;
    std::vector<CanvasStep> steps_;
    std::unordered_map<CacheKey, Baked, KeyHash, KeyEqual> cache_;
    std::unordered_map<const void*, SizeHistory> histories_;
    std::size_t cachedBytes_ = 0;
    std::int64_t drawCount_ = 0;
    std::int64_t sceneFrame_ = 0;  // the frame of the scene this draw shows

    // Per draw; kept to reuse their storage.
    std::vector<Item> items_;
    std::vector<const UiImage*> uiImages_;
    std::vector<Animator::TargetPose> showing_;
    std::vector<Animator::TargetPose> poses_;  // one per posed target
    CoverageMask mask_;
    bool hasMask_ = false;
    Occlusion occlusion_;
    bool culling_ = true;
    std::vector<CanvasDraw>* log_ = nullptr;
    Image screenImage_;  // drawDisplay's picture, when there are bars
    View view_;
};

}  // namespace engine
