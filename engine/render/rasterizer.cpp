/*
 * Draws a scene into an image in passes. draw() collects the live components into sorted lists,
 * records their canvas steps, bakes the bitmaps the recording found missing and records again,
 * then replays the steps in bands of rows on several threads. Finished bitmaps live in cache_ and
 * unfinished ones in pending_, as Bake objects shared with the background workers. A job posted to
 * those workers holds just its Bake, so the maps stay with the drawing thread and need no lock.
 * drawCount_ numbers the draws and dates cache entries, size histories and late bakes.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numbers>
#include <thread>

#include "engine/core/affine.h"
#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/look_baker.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/ui_image.h"
#include "engine/render/workers.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Limits of one baked bitmap; larger sprites are baked smaller and stretched, unless drawn
// one-to-one, where they are baked in tiles of kTile x kTile once larger than kTiledPixels.
constexpr int kMaxSide = 8192;
constexpr double kMaxPixels = 8.0 * 1024 * 1024;
constexpr int kTile = 512;
// Four tiles' worth, 1024 x 1024 pixels. drawLook and bakeAheadAt compare with the same limit, so
// that what is baked ahead has the form, whole or tiles, that drawing will ask for.
constexpr double kTiledPixels = 4.0 * kTile * kTile;
// A look that a frame misses is baked in strips of about this many pixels side by side, so that
// one large bitmap does not hold the frame up on one thread.
constexpr int kStripPixels = 16 * 1024;
// A tiled look baked ahead is baked whole up to this many screens' pixels.
constexpr double kWholeScreens = 2;
// What the store may hold before it forgets bitmaps not drawn lately.
constexpr std::size_t kCacheBudget = std::size_t{192} * 1024 * 1024;
// A drawer whose size changed this many times, each within kSteadyDraws of the last, is
// baked at stepped sizes while its size keeps changing: once it has kept one size for
// kSteadyBeforeExact draws it shows that size exactly again (baked late, see shownLook).
constexpr int kChangesForSteps = 3;
constexpr int kSteadyDraws = 30;
constexpr int kSteadyBeforeExact = 3;
// Bands of rows a frame is drawn in, per drawing thread: enough that a band heavy with
// sampled bitmaps does not keep the others waiting.
constexpr int kBandsPerThread = 8;

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The next size up on a scale of four steps per doubling.
int stepped(int n) {
    if (n <= 1) {
        return 1;
    }
    // The small slack stops rounding errors from lifting an exact step to the next one, so 64
    // stays 64. For 100, four times log2 is 26.6, rounded up to 27, and 2^(27/4) = 107.6 gives
    // 108.
    const double steps = std::ceil(4.0 * std::log2(static_cast<double>(n)) - 1e-9);
    return static_cast<int>(std::ceil(std::exp2(steps / 4.0) - 1e-9));
}

// A small hash for the particle bursts: the same seed and index always give the same spark.
float unitHash(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
    // The salt lets one spark draw several unrelated values from the same seed and index. The
    // result is in [0, 1], both ends included, taken from 24 bits, which a float holds exactly.
    std::uint32_t h = seed ^ (index * 0x9E3779B9u) ^ (salt * 0x85EBCA6Bu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Shrinks a size to the limits of one bitmap, keeping its aspect.
void fitOneBitmap(int& width, int& height) {
    // Each side is cut on its own, so a very long sprite may change its aspect here; the pixel
    // limit scales both sides together, and 8192 x 8192 becomes 2896 x 2896. Callers divide the
    // drawn size by the new width and height, which stretches the bitmap back into shape.
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
    if (const double pixels = static_cast<double>(width) * height; pixels > kMaxPixels) {
        const double k = std::sqrt(kMaxPixels / pixels);
        width = std::max(1, static_cast<int>(width * k));
        height = std::max(1, static_cast<int>(height * k));
    }
}

bool isLiveObject(const GameObject& o) {
    return o.activeInHierarchy() && !o.isDestroyPending();
}

// Each thread bakes with a font of its own: a font keeps the glyphs it has drawn.
Font& threadFont() {
    thread_local Font font;
    return font;
}

// Threads by default: a few, and fewer on a small machine.
int defaultDrawThreads() {
    // The core count may be reported as 0, which gives -1 here and is clamped to no extra threads.
    // 4 cores give 1 and 8 give 3, besides the thread that calls draw().
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 2 - 1, 0, 3);
}
int defaultBakeThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 4, 1, 2);
}

}  // namespace

// A bitmap to bake, by whichever thread comes first: a worker baking ahead, or a draw that
// needs it now and bakes it itself (or waits while a worker is at it).
struct Rasterizer::Bake {
    // Moves one way: claim() takes it from waiting to baking, publish() from baking to baked.
    // After that the bitmap stays put until the drawing thread moves it into the cache.
    enum State { kWaiting, kBaking, kBaked };

    CacheKey key;
    SpriteLook look;  // a copy: the catalog may change while a worker bakes
    BakeArea area;
    std::atomic<int> state{kWaiting};
    std::mutex mutex;
    std::condition_variable baked;
    Bitmap bitmap;
    bool keepUntilDrawn = false;  // baked ahead: kept over the budget until first drawn
    std::int64_t lateFrom = 0;    // the draw that asked for it late, if one did
    bool wanted = false;          // in this draw's missing_
    std::vector<Bitmap> strips;   // while a draw bakes it in strips

    // Whether this thread is the one to bake it.
    bool claim() {
        // Exactly one thread can win the exchange. On failure the state found is written into
        // `waiting`, which is why it is a local.
        int waiting = kWaiting;
        return state.compare_exchange_strong(waiting, kBaking);
    }
    // For a text the key's width holds the line height, as bakedText fills it in.
    Bitmap bakeWhole() const {
        return key.isText ? bakeText(key.name, key.width, threadFont())
                          : bakeLook(look, key.width, key.height, threadFont(), area);
    }
    void publish(Bitmap b) {
        {
            // The state changes under the lock that finish() checks it under, so a waiter cannot
            // miss the wake-up between its check and its sleep. The bitmap is stored first,
            // because isBaked() reads the state without the lock.
            const std::lock_guard lock(mutex);
            bitmap = std::move(b);
            state = kBaked;
        }
        baked.notify_all();
    }
    // Never waits: when another thread has the bake, it returns false at once. A job still queued
    // for a bitmap that a draw has baked meanwhile ends here.
    bool tryBake() {
        if (!claim()) {
            return false;
        }
        publish(bakeWhole());
        return true;
    }
    // The rows of the area in strips, to bake side by side once claimed; one strip for a text.
    int stripRows() const {
        // A 512 x 512 tile gets 16384 / 512 = 32 rows per strip, so 16 strips. A text's area is
        // left empty, as its size is unknown until the font renders it, and stripCount() then
        // gives 1.
        return key.isText ? std::max(1, area.height) : std::max(1, kStripPixels / std::max(1, area.width));
    }
    int stripCount() const { return std::max(1, (area.height + stripRows() - 1) / stripRows()); }
    // Threads call this side by side for different strips. Each writes its own element of
    // `strips`, which must have its full size before the first call.
    void bakeStrip(int i) {
        if (key.isText || stripCount() == 1) {
            strips[static_cast<std::size_t>(i)] = bakeWhole();
            return;
        }
        const int rows = stripRows();
        // The last strip takes the rows that are left. The part is given in the whole look's
        // pixels, so a tile's own corner is added.
        const BakeArea part{area.x, area.y + i * rows, area.width, std::min(rows, area.height - i * rows)};
        strips[static_cast<std::size_t>(i)] = bakeLook(look, key.width, key.height, threadFont(), part);
    }
    // The strips as one bitmap: the same pixels as the area baked whole.
    void publishStrips() {
        if (strips.size() == 1) {
            publish(std::move(strips[0]));
            strips.clear();
            return;
        }
        Bitmap whole(area.width, area.height);
        const int rows = stripRows();
        for (std::size_t i = 0; i < strips.size(); ++i) {
            const Bitmap& strip = strips[i];
            for (int y = 0; y < strip.height(); ++y) {
                // The padded buffer has a row above the content and a pixel before each row, hence
                // the + 1 on both.
                const Rgba8* from = strip.padded() + static_cast<std::ptrdiff_t>(y + 1) * strip.stride() + 1;
                std::copy(from, from + strip.width(), &whole.at(0, static_cast<int>(i) * rows + y));
            }
        }
        // Each strip was analysed for itself alone, so the joined bitmap needs its own pass.
        whole.analyse();
        strips.clear();
        publish(std::move(whole));
    }
    // On return the bitmap is baked: by this thread if nobody had begun, otherwise by the one at
    // it. If it was baked already, the wait ends at its first check.
    void finish() {
        if (tryBake()) {
            return;
        }
        std::unique_lock lock(mutex);
        baked.wait(lock, [this] { return state == kBaked; });
    }
    bool isBaked() const { return state == kBaked; }
};

// The tile number is not mixed in, so the tiles of one look at one size share a hash and are told
// apart by the key comparison.
std::size_t Rasterizer::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.name);
    h ^= static_cast<std::size_t>(k.width) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.height) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    return h ^ static_cast<std::size_t>(k.isText);
}

// The camera sits at the picture's centre and y turns over. At 100 pixels per unit in an 800 x 600
// picture, the point one unit right of and above the camera lands at (500, 200).
Vector2 Rasterizer::View::point(Vector3 world) const {
    return {(world.x - cameraX) * pixelsPerUnit + width * 0.5f,
            height * 0.5f - (world.y - cameraY) * pixelsPerUnit};
}

// For directions and lengths: scaled and turned over like a point, but without the camera's
// offset.
Vector2 Rasterizer::View::vector(Vector3 world) const {
    return {world.x * pixelsPerUnit, -world.y * pixelsPerUnit};
}

Rasterizer::Rasterizer()
    : cacheBudget_(kCacheBudget), drawThreads_(defaultDrawThreads()), bakeThreads_(defaultBakeThreads()) {}
Rasterizer::~Rasterizer() = default;

// Drops both pools; startThreads() makes new ones at the next draw. A bake still waiting in
// pending_ is not lost, since finish() bakes it on whichever thread needs it. One bake thread is
// the least, as posted jobs rely on it.
void Rasterizer::setThreads(int drawThreads, int bakeThreads) {
    drawThreads_ = std::max(0, drawThreads);
    bakeThreads_ = std::max(1, bakeThreads);
    drawWorkers_.reset();
    bakeWorkers_.reset();
}

void Rasterizer::startThreads() {
    if (!drawWorkers_) {
        drawWorkers_ = std::make_unique<Workers>(drawThreads_);
    }
    if (!bakeWorkers_) {
        bakeWorkers_ = std::make_unique<Workers>(bakeThreads_, true);
    }
}

// A worker in the middle of a bake keeps its Bake alive through the job's own pointer; with the
// pending_ entry gone, its result is simply dropped.
void Rasterizer::clearCache() {
    cache_.clear();
    histories_.clear();
    pending_.clear();
    cachedBytes_ = 0;
}

// True for a look held at any size or as any tile. A bitmap still in pending_ does not count.
bool Rasterizer::holds(std::string_view look) const {
    return std::any_of(cache_.begin(), cache_.end(),
                       [&](const auto& entry) { return !entry.first.isText && entry.first.name == look; });
}

void Rasterizer::draw(const Scene& scene, Image& image) {
    // Raised before anything is sized or stored, because the histories and the cache are dated
    // with it, and a history's 0 means never seen.
    ++drawCount_;
    sceneFrame_ = scene.frame();
    startThreads();
    adoptBakedAhead();
    Canvas canvas(image);
    canvas.logInto(log_);
    const Camera* camera = scene.mainCamera();
    // The negated comparison also catches a size that is not a number. Without a usable camera the
    // picture is black with just the GUI on it.
    if (camera == nullptr || image.width() <= 0 || image.height() <= 0 || !(camera->orthographicSize() > 0)) {
        image.fill({0, 0, 0, 255});
        drawTriangles(scene.guiDrawList(), image);
        return;
    }
    {  // 1. the camera's view of the image
        const Vector3 eye = camera->transform().position();
        // The orthographic size is half the visible height in world units: 5 in a picture 600
        // pixels high gives 60 pixels per unit. bakeAhead needs this scale, so the view is set
        // first.
        view_ = {eye.x, eye.y, static_cast<float>(image.height()) / (2 * camera->orthographicSize()),
                 static_cast<float>(image.width()), static_cast<float>(image.height())};
        bakeAhead(scene);
    }
    {  // 2. what is drawn, in draw order, and the masks' coverage
        collect(scene);
        buildMask(scene);
    }
    const std::size_t count = items_.size() + uiImages_.size();
    Color background = camera->background();
    background.a = 1;
    {  // 3. the world, then UI images over it, kept as steps; what is not baked yet is baked
        // side by side, and the steps kept again
        const std::size_t logged = log_ != nullptr ? log_->size() : 0;
        // While probing, baked() lists an unfinished bitmap in missing_ and returns null instead
        // of baking it on the spot. When nothing was missing, this first recording is already
        // complete.
        probing_ = true;
        record(canvas, count);
        probing_ = false;
        if (!missing_.empty()) {
            bakeMissing();
            if (log_ != nullptr) {
                // Cuts off what the first recording logged, or the second would log the same draws
                // twice.
                log_->resize(logged);
            }
            record(canvas, count);
        }
    }
    if (culling_) {
        occlusion_.reset(image.width(), image.height());
    }
    {  // 4. band by band: what each draw leaves to paint (front to back), the background where
        // nothing covers it, then the steps
        const Rgba8 clear = toRgba8(background);
        // With 3 extra threads this is 8 * 4 = 32 bands, but never more than there are rows.
        const int bands = std::min(image.height(), kBandsPerThread * (drawWorkers_->threads() + 1));
        drawWorkers_->forEach(bands, [&](int band) {
            // One band's end is computed exactly as the next one's start, so the bands meet
            // without gap or overlap: 100 rows in 32 bands start at 0, 3, 6 and so on.
            const int y0 = image.height() * band / bands;
            const int y1 = image.height() * (band + 1) / bands;
            Canvas rows(image);
            rows.limitRows(y0, y1);
            if (culling_) {
                // Has to come before the clearing and the replay, as both read the occlusion of
                // these rows. Bands touch separate rows of it, so they need no lock.
                rows.probe(steps_, occlusion_);
            }
            for (int y = y0; y < y1; ++y) {
                Rgba8* row = image.row(y);
                if (!culling_) {
                    fillPixels(row, static_cast<std::size_t>(image.width()), clear);
                    continue;
                }
                occlusion_.visible(y, 0, image.width(), -1, [&](int a, int b) {
                    fillPixels(row + a, static_cast<std::size_t>(b - a), clear);
                });
            }
            rows.replay(steps_, culling_ ? &occlusion_ : nullptr);
        });
    }
    {  // 5. the GUI over everything
        drawTriangles(scene.guiDrawList(), image);
    }
    {  // 6. what this draw asked for late, baked once its bands are drawn, not beside them
        for (std::shared_ptr<Bake>& bake : late_) {
            // The job takes over this pointer while pending_ holds another, so the next draw can
            // still find the bake and wait for it.
            bakeWorkers_->post([bake = std::move(bake)] { bake->tryBake(); });
        }
        late_.clear();
    }
    // Comes last because the bitmaps that baked() handed out are still in cache_, and evicting one
    // earlier could pull it from under the drawing.
    forgetOld();
}

// Starts from empty steps, so it can be run again. Each draw is numbered by its index, world items
// first and UI images after them, the drawing order that the occlusion compares.
void Rasterizer::record(Canvas& canvas, std::size_t count) {
    steps_.clear();
    canvas.recordInto(&steps_);
    for (std::size_t i = 0; i < count; ++i) {
        canvas.cullBy(nullptr, static_cast<int>(i));
        drawItem(canvas, i);
    }
    canvas.recordInto(nullptr);
    canvas.cullBy(nullptr, 0);
}

void Rasterizer::drawItem(Canvas& canvas, std::size_t index) {
    if (index >= items_.size()) {
        canvas.setMask(nullptr, false);
        drawUiImage(canvas, *uiImages_[index - items_.size()]);
        return;
    }
    const Item& item = items_[index];
    // The casts hold because visit() stores each kind together with a component it has just found
    // to be of that type. Only sprites use the mask, and drawSprite clears it again, so the other
    // kinds need not.
    switch (item.kind) {
        case Item::Kind::Sprite:
            drawSprite(canvas, static_cast<const SpriteRenderer&>(*item.component));
            break;
        case Item::Kind::Text:
            drawText(canvas, static_cast<const TextMesh&>(*item.component));
            break;
        case Item::Kind::Line:
            drawLine(canvas, static_cast<const LineRenderer&>(*item.component));
            break;
        case Item::Kind::Particles:
            drawParticles(canvas, static_cast<const ParticleSystem&>(*item.component));
            break;
    }
}

void Rasterizer::drawDisplay(const Scene& scene, Image& display) {
    const Screen& screen = scene.screen();
    display.resize(screen.displayWidth(), screen.displayHeight());
    if (!screen.hasBars()) {
        draw(scene, display);
        return;
    }
    // With bars, the scene is drawn into an image of the viewport's size, then copied onto a black
    // display.
    const PixelRect& at = screen.viewport();
    screenImage_.resize(at.width, at.height);
    draw(scene, screenImage_);
    display.fill({0, 0, 0, 255});
    // Image rows run from the top; the viewport's y from the bottom.
    const int top = display.height() - at.y - at.height;
    // In a display 600 high, a viewport of height 500 with y 20 starts at row 80.
    for (int y = 0; y < at.height; ++y) {
        const Rgba8* from = screenImage_.data() + static_cast<std::size_t>(y) * at.width;
        std::copy(from, from + at.width, display.row(top + y) + at.x);
    }
}

// --- what to draw, in which order

void Rasterizer::collect(const Scene& scene) {
    // Fills the lists that the rest of the draw reads. The walk has to finish before frameOf() is
    // used, because an animator found late may pose an object visited earlier.
    items_.clear();
    uiImages_.clear();
    poses_.clear();
    hasMask_ = false;
    for (const GameObject* root : scene.roots()) {
        visit(*root);
    }
    // By sorting order, then larger z first so that smaller z ends up on top, then by creation.
    // The last test makes the order definite, as std::sort may swap equal items from one frame to
    // the next.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return a.created < b.created;
    });
    std::sort(uiImages_.begin(), uiImages_.end(), [](const UiImage* a, const UiImage* b) {
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        return a->creationIndex() < b->creationIndex();
    });
}

void Rasterizer::visit(const GameObject& o) {
    // Returning here leaves out the children as well, so an inactive object hides its whole
    // subtree.
    if (!isLiveObject(o)) {
        return;
    }
    for (const auto& owned : o.components()) {
        const Component* c = owned.get();
        if (!c->isLive()) {
            continue;
        }
        const float z = o.transform().position().z;
        if (const auto* a = dynamic_cast<const Animator*>(c)) {
            showing_.clear();
            // showing_ is a member so that its storage is reused from one animator to the next.
            a->showingPoses(showing_);
            for (const Animator::TargetPose& pose : showing_) {
                addPose(pose);
            }
        } else if (const auto* s = dynamic_cast<const SpriteRenderer*>(c)) {
            if (!s->sprite().empty()) {
                items_.push_back({Item::Kind::Sprite, s->sortingOrder(), z, c->creationIndex(), c});
                // Noted so that buildMask() can skip its work when no sprite asks for the mask.
                hasMask_ = hasMask_ || s->maskInteraction() != MaskInteraction::None;
            }
        } else if (const auto* t = dynamic_cast<const TextMesh*>(c)) {
            if (!t->text().empty()) {
                items_.push_back({Item::Kind::Text, t->sortingOrder(), z, c->creationIndex(), c});
            }
        } else if (const auto* l = dynamic_cast<const LineRenderer*>(c)) {
            if (l->positionCount() > 0) {
                // A line's points are in world space and may lie at different depths, so it sorts
                // by their mean z and not by its object's.
                float sum = 0;
                for (const Vector3& p : l->positions()) {
                    sum += p.z;
                }
                items_.push_back({Item::Kind::Line, l->sortingOrder(),
                                  sum / static_cast<float>(l->positionCount()), c->creationIndex(), c});
            }
        } else if (const auto* p = dynamic_cast<const ParticleSystem*>(c)) {
            if (p->isPlaying()) {
                items_.push_back({Item::Kind::Particles, p->sortingOrder(), z, c->creationIndex(), c});
            }
        } else if (const auto* u = dynamic_cast<const UiImage*>(c)) {
            if (!u->sprite().empty()) {
                uiImages_.push_back(u);
            }
        }
    }
    for (const Transform* child : o.transform().children()) {
        visit(child->gameObject());
    }
}

// Runs after collect(), because a mask may be posed like a sprite. Adds the coverage of each live
// mask into mask_, which has the picture's size.
void Rasterizer::buildMask(const Scene& scene) {
    if (!hasMask_) {
        return;
    }
    mask_.reset(static_cast<int>(view_.width), static_cast<int>(view_.height));
    for (const SpriteMask* m : scene.findObjectsOfType<SpriteMask>()) {
        if (!m->isLive() || m->sprite().empty()) {
            continue;
        }
        const SpriteLook& look = scene.sprites().find(m->sprite());
        const Frame f = frameOf(m->transform());
        const Vector2 lo{-look.pivot.x * look.size.x, -look.pivot.y * look.size.y};
        int w = 0, h = 0;
        bakeSize(m, f.x.magnitude() * look.size.x, f.y.magnitude() * look.size.y, w, h);
        fitOneBitmap(w, h);
        if (w <= 0 || h <= 0) {
            continue;
        }
        // probing_ is off here, so baked() finishes the bitmap at once and returns no null.
        const Bitmap& bitmap = *bakedLook(look, w, h);
        // The origin is the look's top-left corner, and the axes are steps of one bitmap pixel;
        // the second is negated because bitmap rows run down.
        const Placement at{f.origin + f.x * lo.x + f.y * (lo.y + look.size.y), f.x * (look.size.x / w),
                           f.y * (-look.size.y / h)};
        mask_.add(bitmap, at);
    }
}

// Keeps one entry per target. Offsets and angles from several animators add up, while for the
// sprite the last one that names any wins, in the order visit() meets them.
void Rasterizer::addPose(const Animator::TargetPose& pose) {
    for (Animator::TargetPose& known : poses_) {
        if (known.target == pose.target) {
            known.pose.offset += pose.pose.offset;
            known.pose.degrees += pose.pose.degrees;
            if (!pose.pose.sprite.empty()) {
                known.pose.sprite = pose.pose.sprite;
            }
            return;
        }
    }
    poses_.push_back(pose);
}

// The pointer goes into poses_, so it holds until the next addPose() or collect().
const Pose* Rasterizer::poseOf(const Transform& t) const {
    for (const Animator::TargetPose& known : poses_) {
        if (known.target == &t) {
            return &known.pose;
        }
    }
    return nullptr;
}

// Gives the object's origin and its local x and y unit vectors in picture pixels. A pose on an
// ancestor moves its descendants too, so the whole parent chain is searched; if nothing on it is
// posed, the transform's own mapping is enough.
Rasterizer::Frame Rasterizer::frameOf(const Transform& t) const {
    bool isPosed = false;
    for (const Transform* a = &t; a != nullptr && !isPosed && !poses_.empty(); a = a->parent()) {
        isPosed = poseOf(*a) != nullptr;
    }
    if (!isPosed) {
        const Vector3 o = t.transformPoint({0, 0, 0});
        return {view_.point(o), view_.vector(t.transformPoint({1, 0, 0}) - o),
                view_.vector(t.transformPoint({0, 1, 0}) - o)};
    }
    // Each posed object's pose goes between its own local map and its children's.
    Affine3 map;
    // Walks from the object up to the root, multiplying on the left. For a child under a posed
    // parent this gives parent local * parent pose * child local, so the pose turns the child
    // about the parent's origin.
    for (const Transform* a = &t; a != nullptr; a = a->parent()) {
        if (const Pose* pose = poseOf(*a)) {
            map = Affine3::trs({pose->offset.x, pose->offset.y, 0}, Quaternion::euler(0, 0, pose->degrees),
                               Vector3::one()) *
                  map;
        }
        map = Affine3::trs(a->localPosition(), a->localRotation(), a->localScale()) * map;
    }
    const Vector3 o = map.apply({0, 0, 0});
    return {view_.point(o), view_.vector(map.apply({1, 0, 0}) - o), view_.vector(map.apply({0, 1, 0}) - o)};
}

// --- drawers

void Rasterizer::drawSprite(Canvas& canvas, const SpriteRenderer& renderer) {
    const Color tint = renderer.color();
    if (tint.a <= 0) {
        return;
    }
    std::string_view sprite = renderer.sprite();
    // An animator's sprite replaces the renderer's own just for drawing; the renderer itself is
    // not changed.
    if (const Pose* pose = poseOf(renderer.transform()); pose != nullptr && !pose->sprite.empty()) {
        sprite = pose->sprite;
    }
    const SpriteLook& look = renderer.scene().sprites().find(sprite);
    const Frame f = frameOf(renderer.transform());
    // Flipping mirrors the sprite about its pivot, which is the object's origin.
    const float sx = renderer.flipX() ? -1.0f : 1.0f;
    const float sy = renderer.flipY() ? -1.0f : 1.0f;
    // The box's lower left corner as seen from the pivot: a 2 x 1 look with its pivot in the
    // middle gives (-1, -0.5), and its top edge is then at 0.5.
    const Vector2 lo{-look.pivot.x * look.size.x, -look.pivot.y * look.size.y};
    const Vector2 axisX = f.x * sx;
    const Vector2 axisY = f.y * sy;
    // Uses the flipped axes, so for a mirrored sprite this is where the look's own top-left corner
    // lands, which is on the right of the picture.
    const Vector2 topLeft = f.origin + axisX * lo.x + axisY * (lo.y + look.size.y);
    switch (renderer.maskInteraction()) {
        case MaskInteraction::None:
            canvas.setMask(nullptr, false);
            break;
        case MaskInteraction::VisibleInsideMask:
            canvas.setMask(&mask_, false);
            break;
        case MaskInteraction::VisibleOutsideMask:
            canvas.setMask(&mask_, true);
            break;
    }
    drawLook(canvas, look, &renderer, topLeft, axisX, axisY, f.x.magnitude() * look.size.x,
             f.y.magnitude() * look.size.y, tint);
    canvas.setMask(nullptr, false);
}

void Rasterizer::drawLook(Canvas& canvas, const SpriteLook& look, const void* who, Vector2 topLeft,
                          Vector2 axisX, Vector2 axisY, float widthPixels, float heightPixels, Color tint) {
    // Too small to see, or not a number (a broken transform draws nothing).
    if (!(widthPixels >= 0.05f && heightPixels >= 0.05f) || !std::isfinite(topLeft.x) ||
        !std::isfinite(topLeft.y)) {
        return;
    }
    // The whole look as one step along each axis, from its top-left corner. axisY points up the
    // look, so it is negated to run down the rows.
    const Placement unit{topLeft, axisX * look.size.x, axisY * -look.size.y};
    // Off the picture: nothing to bake.
    const Vector2 corners[4] = {unit.origin, unit.origin + unit.axisU, unit.origin + unit.axisV,
                                unit.origin + unit.axisU + unit.axisV};
    // The bounds of all four corners, so that rotated and mirrored looks are tested correctly too.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (maxX < -1 || maxY < -1 || minX > view_.width + 1 || minY > view_.height + 1) {
        return;
    }
    // A solid look needs no bitmap at any size, so it neither takes cache space nor gets a size
    // history.
    if (isSolidLook(look)) {
        canvas.fillQuad(unit, multiply(look.layers[0].fill, tint));
        return;
    }
    int w = 0, h = 0;
    bakeSize(who, widthPixels, heightPixels, w, h);
    // One bitmap pixel's step on the picture. A look 100 pixels wide but sized at 108 gets steps
    // of 100/108, so it still covers 100 pixels.
    const Placement at{topLeft, unit.axisU * (1.0f / static_cast<float>(w)),
                       unit.axisV * (1.0f / static_cast<float>(h))};
    // Multiplied as doubles, since the product of two large sides would overflow an int. Tiles are
    // used at one-to-one only, where their seams fall on pixel borders.
    if (static_cast<double>(w) * h > kTiledPixels && isOneToOne(at, w, h)) {
        drawTiles(canvas, look, at, w, h, tint);
        return;
    }
    // Remembered because fitOneBitmap and shownLook may both change w and h. If they do, the steps
    // are worked out anew so that the bitmap still fills the same place.
    const int wanted = w;
    const int wantedHeight = h;
    fitOneBitmap(w, h);
    const Bitmap* bitmap = shownLook(look, who, w, h);
    // Null while probing: nothing is recorded now, and the second recording draws it.
    if (bitmap == nullptr) {
        return;
    }
    if (w == wanted && h == wantedHeight) {
        canvas.drawBitmap(*bitmap, at, tint);
    } else {
        canvas.drawBitmap(*bitmap,
                          {topLeft, unit.axisU * (1.0f / static_cast<float>(w)),
                           unit.axisV * (1.0f / static_cast<float>(h))},
                          tint);
    }
}

void Rasterizer::drawTiles(Canvas& canvas, const SpriteLook& look, const Placement& at, int width, int height,
                           Color tint) {
    // Placed as Canvas::drawBitmap places a one-to-one bitmap, so the tiles land on the very
    // pixels the whole bitmap would.
    const bool mirrorX = at.axisU.x < 0;
    const bool mirrorY = at.axisV.y < 0;
    const int left =
        static_cast<int>(std::lround(at.origin.x - (mirrorX ? static_cast<float>(width) : 0.0f)));
    const int top =
        static_cast<int>(std::lround(at.origin.y - (mirrorY ? static_cast<float>(height) : 0.0f)));
    // The content columns and rows on the picture.
    const auto shown = [](int start, int size, int limit, bool mirror, int& from, int& to) {
        // Cuts the placed range to the picture and turns it back into content columns. Start -100,
        // size 2000 and limit 800 give 100 to 900; mirrored, the same pixels show 1100 to 1900.
        const int a = std::max(0, start);
        const int b = std::min(limit, start + size);
        from = mirror ? start + size - b : a - start;
        to = mirror ? start + size - a : b - start;
    };
    int u0, u1, v0, v1;
    shown(left, width, static_cast<int>(view_.width), mirrorX, u0, u1);
    shown(top, height, static_cast<int>(view_.height), mirrorY, v0, v1);
    if (u0 >= u1 || v0 >= v1) {
        return;
    }
    // Tiles are numbered row by row with this many in a row; lookBake and bakeAheadAt count the
    // same way, and must, for a number to mean the same tile.
    const int across = (width + kTile - 1) / kTile;
    for (int ty = v0 / kTile; ty <= (v1 - 1) / kTile; ++ty) {
        for (int tx = u0 / kTile; tx <= (u1 - 1) / kTile; ++tx) {
            const int x = tx * kTile;
            const int y = ty * kTile;
            const int w = std::min(kTile, width - x);
            const int h = std::min(kTile, height - y);
            // Mirrored tiles are laid out from the far edge: the tile at content x 0 ends at left
            // + width.
            const float tileLeft = static_cast<float>(mirrorX ? left + width - x - w : left + x);
            const float tileTop = static_cast<float>(mirrorY ? top + height - y - h : top + y);
            const Placement tileAt{{tileLeft + (mirrorX ? static_cast<float>(w) : 0.0f),
                                    tileTop + (mirrorY ? static_cast<float>(h) : 0.0f)},
                                   {mirrorX ? -1.0f : 1.0f, 0},
                                   {0, mirrorY ? -1.0f : 1.0f}};
            // A missing tile is skipped without leaving the loop, so one probing pass lists them
            // all and they are baked together.
            if (const Bitmap* tile = bakedLook(look, width, height, ty * across + tx)) {
                canvas.drawBitmap(*tile, tileAt, tint);
            }
        }
    }
}

void Rasterizer::drawText(Canvas& canvas, const TextMesh& text) {
    if (text.color().a <= 0) {
        return;
    }
    const Frame f = frameOf(text.transform());
    int lineHeight = 0, unused = 0;
    // Only the height matters here. The width follows from the font, so a constant 1 is passed and
    // does not disturb the size history.
    bakeSize(&text, 1, text.height() * f.y.magnitude(), unused, lineHeight);
    fitOneBitmap(unused, lineHeight);
    if (lineHeight < 2) {
        return;
    }
    const Bitmap* baked = bakedText(text.text(), lineHeight);
    if (baked == nullptr || baked->width() == 0) {
        return;
    }
    const Bitmap& bitmap = *baked;
    // Local units per bitmap pixel; the text is centred on its object.
    const float k = text.height() / static_cast<float>(lineHeight);
    // Goes back from the object by half the text's size. The scale comes from the line height
    // actually baked, so a text baked at a stepped size still shows at its proper height.
    const Vector2 origin = f.origin + f.x * (-0.5f * bitmap.width() * k) + f.y * (0.5f * bitmap.height() * k);
    canvas.drawBitmap(bitmap, {origin, f.x * k, f.y * -k}, text.color());
}

void Rasterizer::drawLine(Canvas& canvas, const LineRenderer& line) {
    const float width = line.width() * view_.pixelsPerUnit;
    const auto& points = line.positions();
    // A single point has no segment, so it shows as a dot as wide as the line. Points are world
    // positions, and the object's transform plays no part.
    if (points.size() == 1) {
        canvas.fillDisc(view_.point(points[0]), width * 0.5f, line.color());
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.drawSegment(view_.point(points[i - 1]), view_.point(points[i]), width, line.color());
    }
}

void Rasterizer::drawParticles(Canvas& canvas, const ParticleSystem& particles) {
    // A burst of sparks flying out from the object, slowing, falling a little and fading.
    const double age = particles.age();
    // Age is negative when the burst is not playing; a duration of zero would divide by zero
    // below.
    if (age < 0 || particles.duration() <= 0) {
        return;
    }
    const float life = particles.duration();
    // Progress through the burst from 0 to 1. A looping burst wraps its age, so it repeats with
    // the same sparks until play() changes the seed.
    const float t = static_cast<float>(particles.loop() ? std::fmod(age, life) : age) / life;
    const float spread = particles.spread();
    const Vector3 at = particles.transform().position();
    const std::uint32_t seed = particles.burstSeed();
    const Color base = particles.color();
    for (int i = 0; i < particles.count(); ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        const float angle = unitHash(seed, index, 1) * 2.0f * std::numbers::pi_v<float>;
        const float speed = (0.35f + 0.65f * unitHash(seed, index, 2)) * spread * 2.2f;
        // Fast at first, then slowing: half way through its life a spark has covered 0.75 of its
        // travel.
        const float travel = speed * (1.0f - (1.0f - t) * (1.0f - t));
        const Vector3 p{at.x + std::cos(angle) * travel,
                        at.y + std::sin(angle) * travel - 0.8f * spread * t * t, at.z};
        // A spark shrinks to 0.4 of its radius by the end, while its alpha falls with t squared
        // and reaches 0.
        const float radius = (0.05f + 0.07f * unitHash(seed, index, 3)) * spread * (1.0f - 0.6f * t);
        const float light = 0.85f + 0.3f * unitHash(seed, index, 4);
        const Color c{base.r * light, base.g * light, base.b * light, base.a * (1.0f - t * t)};
        canvas.fillDisc(view_.point(p), radius * view_.pixelsPerUnit, c);
    }
}

void Rasterizer::drawUiImage(Canvas& canvas, const UiImage& ui) {
    const SpriteLook& look = ui.scene().sprites().find(ui.sprite());
    const float x0 = ui.min().x * view_.width;
    const float x1 = ui.max().x * view_.width;
    const float top = (1.0f - ui.max().y) * view_.height;
    const float bottom = (1.0f - ui.min().y) * view_.height;
    if (ui.color().a <= 0 || x1 <= x0 || bottom <= top) {
        return;
    }
    // The look's box is stretched over the rectangle.
    const Vector2 axisX{(x1 - x0) / look.size.x, 0};
    // Scaled so that drawLook's multiplication by the look's size gives the rectangle back: 200
    // pixels over 2 units is -100 here and +200 once negated there.
    const Vector2 axisY{0, -(bottom - top) / look.size.y};
    drawLook(canvas, look, &ui, {x0, top}, axisX, axisY, x1 - x0, bottom - top, ui.color());
}

// --- the store of baked bitmaps

void Rasterizer::bakeSize(const void* who, float widthPixels, float heightPixels, int& width, int& height) {
    SizeHistory& h = histories_[who];
    // Both recordings of a draw must ask for the same size. Counting the second as another draw
    // would also wear down the steadiness count and could ask for a bitmap the first did not list.
    if (h.lastSeen == drawCount_) {  // sized already in this draw's first pass
        width = h.bakedWidth;
        height = h.bakedHeight;
        return;
    }
    // Capped before rounding so that the result fits an int, and at least 1 because callers divide
    // by it.
    width = std::max(1, static_cast<int>(std::lround(std::min(widthPixels, 1e7f))));
    height = std::max(1, static_cast<int>(std::lround(std::min(heightPixels, 1e7f))));
    if (h.lastSeen != 0 && (width != h.width || height != h.height)) {
        // A change after a long steady stretch starts the count over at 1, so a sprite resized now
        // and then keeps exact sizes.
        h.changes = h.steady < kSteadyDraws ? h.changes + 1 : 1;
        h.steady = 0;
    } else if (++h.steady >= kSteadyDraws) {
        h.changes = 0;
    }
    h.width = width;
    h.height = height;
    h.lastSeen = drawCount_;
    // Widths 100, 101, 102, 103 make three changes, so the last is baked at 108, which also serves
    // 104 to 108. Once the size holds, two more draws stay stepped and the third is exact.
    if (h.changes >= kChangesForSteps && h.steady < kSteadyBeforeExact) {
        width = stepped(width);
        height = stepped(height);
    }
    h.bakedWidth = width;
    h.bakedHeight = height;
}

std::shared_ptr<Rasterizer::Bake> Rasterizer::lookBake(const SpriteLook& look, int width, int height,
                                                       int tile) const {
    auto bake = std::make_shared<Bake>();
    bake->key = {look.name, width, height, false, tile};
    bake->look = look;
    bake->area = {0, 0, width, height};
    if (tile >= 0) {
        // Undoes the numbering of drawTiles. In a look 1200 wide there are 3 tiles across, so tile
        // 4 is column 1 of row 1 and starts at (512, 512); the tiles in the last column are 176
        // wide.
        const int across = (width + kTile - 1) / kTile;
        bake->area.x = tile % across * kTile;
        bake->area.y = tile / across * kTile;
        bake->area.width = std::min(kTile, width - bake->area.x);
        bake->area.height = std::min(kTile, height - bake->area.y);
    }
    return bake;
}

// The look is copied only when a new Bake has to be made; a hit in the store costs a lookup.
const Bitmap* Rasterizer::bakedLook(const SpriteLook& look, int width, int height, int tile) {
    return baked({look.name, width, height, false, tile},
                 [&] { return lookBake(look, width, height, tile); });
}

const Bitmap* Rasterizer::shownLook(const SpriteLook& look, const void* who, int& width, int& height) {
    SizeHistory& h = histories_[who];
    // Chosen once per draw, so that the second recording shows the same size as the first, even
    // though bitmaps have been baked in between.
    if (h.shownAt != drawCount_) {  // the first pass over this draw chooses
        // Up to twice as large or small: sampled further, another size would show blurred.
        const auto near = [&](int w, int ht) {
            return width <= 2 * w && w <= 2 * width && height <= 2 * ht && ht <= 2 * height;
        };
        const auto ready = [&](int w, int ht) {
            // Counts bakes asked for before this draw. One asked for late in this same draw is
            // left out, so that a size is still stood in for while it bakes.
            return readyBy({look.name, w, ht, false, -1}, drawCount_ - 1);
        };
        // What it may show while its size bakes: the size it asked for on the frame before, or
        // for a drawer new to the store, a size its look was baked ahead at.
        int fromWidth = 0, fromHeight = 0;
        // Takes the size asked for last time, not the one shown then. With 100, 110 and 121 on
        // successive frames, the second shows 100 and asks for 110 late, and the third shows 110
        // and asks for 121.
        if (h.shownAt > 0 && h.shownFrame >= sceneFrame_ - 1) {
            fromWidth = h.askedWidth;
            fromHeight = h.askedHeight;
        } else if (h.shownAt == 0) {
            for (const float scale : expectedScales_) {
                const int w = aheadSize(look.size.x, scale);
                const int ht = aheadSize(look.size.y, scale);
                if (near(w, ht) && ready(w, ht)) {
                    fromWidth = w;
                    fromHeight = ht;
                    break;
                }
            }
        }
        h.shownAt = drawCount_;
        h.shownFrame = sceneFrame_;
        if (fromWidth > 0 && (width != fromWidth || height != fromHeight) && near(fromWidth, fromHeight) &&
            !ready(width, height) && ready(fromWidth, fromHeight)) {
            bakeLate(look, width, height);
            h.shownWidth = fromWidth;
            h.shownHeight = fromHeight;
        } else {
            h.shownWidth = width;
            h.shownHeight = height;
        }
        h.askedWidth = width;
        h.askedHeight = height;
    }
    width = h.shownWidth;
    height = h.shownHeight;
    return bakedLook(look, width, height);
}

// Goes by draw numbers and not by whether a worker has finished, so the size chosen does not
// depend on thread timing; baked() waits if the bitmap is still in the making. A bake not asked
// for late has 0 here and counts at once.
bool Rasterizer::readyBy(const KeyView& key, std::int64_t draw) const {
    if (cache_.contains(key)) {
        return true;
    }
    const auto it = pending_.find(key);
    return it != pending_.end() && it->second->lateFrom <= draw;
}

void Rasterizer::bakeLate(const SpriteLook& look, int width, int height) {
    if (pending_.contains(KeyView{look.name, width, height, false, -1})) {
        return;  // another drawer of this draw asked for it late already
    }
    std::shared_ptr<Bake> bake = lookBake(look, width, height, -1);
    bake->lateFrom = drawCount_;
    // Listed as pending right away, but handed to the workers only at the end of draw().
    pending_.emplace(bake->key, bake);
    late_.push_back(std::move(bake));
}

const Bitmap* Rasterizer::bakedText(std::string_view text, int lineHeight) {
    return baked({text, lineHeight, 0, true}, [&] {
        auto bake = std::make_shared<Bake>();
        bake->key = {std::string(text), lineHeight, 0, true};
        return bake;
    });
}

// The one way to a bitmap: from the cache, else from a bake under way, else from a new one. The
// pointer returned goes into cache_ and holds until the entry is evicted or the cache cleared.
template <typename MakeBake>
const Bitmap* Rasterizer::baked(const KeyView& key, const MakeBake& make) {
    if (const auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = drawCount_;
        // Once drawn, a bitmap baked ahead loses its protection and ages like the others.
        it->second.expected = false;
        return &it->second.bitmap;
    }
    auto pending = pending_.find(key);
    if (pending == pending_.end()) {
        std::shared_ptr<Bake> bake = make();
        pending = pending_.emplace(bake->key, bake).first;
    }
    // A copy of the pointer, because adopt() erases the pending_ entry.
    const std::shared_ptr<Bake> bake = pending->second;
    if (probing_ && !bake->isBaked()) {
        // Several drawers may want the same bitmap in one pass; the flag lists it once.
        if (!bake->wanted) {
            bake->wanted = true;
            missing_.push_back(bake);
        }
        return nullptr;
    }
    bake->finish();
    const Bitmap& bitmap = adopt(bake);
    return &bitmap;
}

// Moves a finished bitmap into the cache and counts its bytes once. The caller's pointer must not
// be the one inside pending_, since that entry is erased first and the bake is still read
// afterwards.
const Bitmap& Rasterizer::adopt(const std::shared_ptr<Bake>& bake) {
    pending_.erase(bake->key);
    auto [it, added] = cache_.try_emplace(bake->key);
    if (added) {
        it->second.bitmap = std::move(bake->bitmap);
        cachedBytes_ += it->second.bitmap.byteSize();
    }
    it->second.lastUsed = drawCount_;
    return it->second.bitmap;
}

void Rasterizer::bakeMissing() {
    if (missing_.empty()) {
        return;
    }
    // Those no worker has started, strip by strip; then those a worker is at, waited for.
    strips_.clear();
    for (const std::shared_ptr<Bake>& bake : missing_) {
        // Claiming comes before any baking, so no worker can start on these in the meantime.
        // missing_ keeps the bakes alive while the strips refer to them by plain pointer.
        if (bake->claim()) {
            bake->strips.resize(static_cast<std::size_t>(bake->stripCount()));
            for (int i = 0; i < bake->stripCount(); ++i) {
                strips_.push_back({bake.get(), i});
            }
        }
    }
    // One list over the strips of all bitmaps, so a single large one is shared among the threads
    // just as many small ones are.
    drawWorkers_->forEach(static_cast<int>(strips_.size()), [&](int i) {
        const Strip& strip = strips_[static_cast<std::size_t>(i)];
        strip.bake->bakeStrip(strip.index);
    });
    for (const std::shared_ptr<Bake>& bake : missing_) {
        // Only bakes claimed here have strips. For them finish() returns at once after publishing;
        // for the rest it waits for the worker.
        if (!bake->strips.empty()) {
            bake->publishStrips();
        }
        bake->finish();
    }
    for (const std::shared_ptr<Bake>& bake : missing_) {
        adopt(bake);
    }
    missing_.clear();
}

void Rasterizer::adoptBakedAhead() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        const std::shared_ptr<Bake> bake = it->second;
        // Steps on before the erase below, which would invalidate an iterator to the erased entry.
        // The copied pointer keeps the key readable during the erase.
        ++it;
        if (bake->isBaked()) {
            auto [at, added] = cache_.try_emplace(bake->key);
            if (added) {
                at->second.bitmap = std::move(bake->bitmap);
                at->second.expected = bake->keepUntilDrawn;
                // Counts as used now, so a fresh bitmap is not the first to be evicted.
                at->second.lastUsed = drawCount_;
                cachedBytes_ += at->second.bitmap.byteSize();
            }
            pending_.erase(bake->key);
        }
    }
}

// Bakes on the calling thread whatever no worker has begun and waits for the rest. Adopting comes
// after the loop because it erases from pending_.
void Rasterizer::finishBakingAhead() {
    for (const auto& [key, bake] : pending_) {
        bake->finish();
    }
    adoptBakedAhead();
}

void Rasterizer::bakeAhead(const Scene& scene) {
    const SpriteCatalog& sprites = scene.sprites();
    // The catalog's version changes what is expected, so between changes this costs one comparison
    // per draw.
    if (sprites.expectedVersion() == expectedVersion_) {
        return;
    }
    expectedVersion_ = sprites.expectedVersion();
    expectedScales_ = sprites.expectedScales();
    // Lifts the protection of what was expected before; bakeAheadOne then sets it again for
    // bitmaps still on the new list.
    for (auto& [key, baked] : cache_) {
        baked.expected = false;
    }
    for (const std::string& name : sprites.expected()) {
        const SpriteLook& look = sprites.find(name);
        if (look.isDefault || isSolidLook(look)) {
            continue;
        }
        for (const float scale : sprites.expectedScales()) {
            bakeAheadAt(look, scale);
        }
    }
}

// Rounds and caps as bakeSize does, so the size baked ahead matches the one asked for later: 2
// units at scale 1.5 and 60 pixels per unit give 180.
int Rasterizer::aheadSize(float units, float scale) const {
    const float pixels = view_.pixelsPerUnit * scale;
    return std::max(1, static_cast<int>(std::lround(std::min(units * pixels, 1e7f))));
}

void Rasterizer::bakeAheadAt(const SpriteLook& look, float scale) {
    const float pixels = view_.pixelsPerUnit * scale;
    if (!(pixels > 0) || !std::isfinite(pixels)) {
        return;
    }
    const int width = aheadSize(look.size.x, scale);
    const int height = aheadSize(look.size.y, scale);
    if (static_cast<double>(width) * height <= kTiledPixels) {
        bakeAheadOne(look, width, height, -1);
        return;
    }
    // Where it will be is not known: a look up to a few screens large is baked whole, in its
    // tiles; a larger one only in the tiles that a screen centred on its pivot shows.
    int u0 = 0, u1 = width, v0 = 0, v1 = height;
    if (static_cast<double>(width) * height > kWholeScreens * view_.width * view_.height) {
        // Where the look's left edge falls with its pivot at the centre of the screen. A look 3000
        // wide with a middle pivot on a screen of 800 starts at -1100, so columns 1100 to 1900
        // show.
        const int left =
            static_cast<int>(std::lround(view_.width * 0.5f - look.pivot.x * static_cast<float>(width)));
        const int top = static_cast<int>(
            std::lround(view_.height * 0.5f - (1 - look.pivot.y) * static_cast<float>(height)));
        u0 = std::max(0, -left);
        u1 = std::min(width, static_cast<int>(view_.width) - left);
        v0 = std::max(0, -top);
        v1 = std::min(height, static_cast<int>(view_.height) - top);
    }
    const int across = (width + kTile - 1) / kTile;
    // The test of the whole range is part of the condition, so an empty range bakes no tile.
    for (int ty = v0 / kTile; v0 < v1 && ty <= (v1 - 1) / kTile; ++ty) {
        for (int tx = u0 / kTile; u0 < u1 && tx <= (u1 - 1) / kTile; ++tx) {
            bakeAheadOne(look, width, height, ty * across + tx);
        }
    }
}

void Rasterizer::bakeAheadOne(const SpriteLook& look, int width, int height, int tile) {
    const KeyView key{look.name, width, height, false, tile};
    if (const auto it = cache_.find(key); it != cache_.end()) {
        // Already baked, so it is only marked to stay until it is drawn.
        it->second.expected = true;
        return;
    }
    if (pending_.contains(key)) {
        return;
    }
    std::shared_ptr<Bake> bake = lookBake(look, width, height, tile);
    bake->keepUntilDrawn = true;
    pending_.emplace(bake->key, bake);
    bakeWorkers_->post([bake] { bake->tryBake(); });
}

void Rasterizer::forgetOld() {
    // Histories are keyed by the drawers' addresses and are not told when a drawer goes away, so
    // entries unused for 600 draws are swept out now and then.
    if (drawCount_ % 600 == 0) {
        std::erase_if(histories_,
                      [&](const auto& entry) { return entry.second.lastSeen < drawCount_ - 600; });
    }
    if (cachedBytes_ <= cacheBudget_) {
        return;
    }
    std::vector<std::pair<std::int64_t, const CacheKey*>> byAge;
    for (const auto& [key, baked] : cache_) {
        // Spares what this draw used and what was baked ahead but not yet drawn, so the store may
        // stay over its budget when those alone exceed it.
        if (baked.lastUsed < drawCount_ && !baked.expected) {
            byAge.emplace_back(baked.lastUsed, &key);
        }
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, key] : byAge) {
        // Goes down to half the budget, not just below it, so that a full store is not trimmed on
        // each draw: by default it starts above 192 MiB and stops at 96 or less.
        if (cachedBytes_ <= cacheBudget_ / 2) {
            break;
        }
        const auto it = cache_.find(view(*key));
        // The bytes are taken off while the entry still exists. The key belongs to that entry, so
        // it must not be read after the erase.
        cachedBytes_ -= it->second.bitmap.byteSize();
        cache_.erase(it);
    }
}

}  // namespace engine
