/*
 * Runs a scene without a player: it finds objects by name or path, turns world points into screen
 * points, feeds them to the pointer and advances frames of a fixed rate. Gestures are built from
 * press, move, release and frames, so the scene gets frames to react between pointer changes. Log
 * lines are collected under a mutex for the caller to read. Running stops at a quit request or at
 * the frame limit, and bad points throw instead of reaching the pointer.
 */
#include "engine/testing/driver.h"

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"

namespace engine::testing {

namespace {
// A new directory of its own (mkdtemp: a fresh name, mode 0700), never one another user could
// have prepared in the shared temporary directory.
std::filesystem::path freshTempDirectory() {
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable string, and
    // afterwards it holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "camptrip-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary settings directory in " +
                                 std::filesystem::temp_directory_path().string());
    }
    return pattern;
}
}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    // Installed before the scene is built so that lines logged during its construction are
    // collected too. The sink captures this, so the destructor has to put the previous one back.
    // The lock covers only the list, not the echo to stderr.
    previousSink_ = log::setSink([this](log::Level level, std::string_view text) {
        {
            const std::lock_guard guard(logsMutex_);
            logs_.push_back({level, std::string(text)});
        }
        if (options_.echoLog) {
            log::writeToStderr(level, text);
        }
    });
    scene_ = std::make_unique<Scene>();
    scene_->random().seed(options_.seed);
    scene_->screen().setSize(options_.screenWidth, options_.screenHeight);
    if (options_.settingsDirectory) {
        scene_->settings().open(*options_.settingsDirectory);
    } else {
        tempSettings_ = freshTempDirectory();
        scene_->settings().open(*tempSettings_);
    }
}

Driver::~Driver() {
    // The order matters: the scene goes first, while the sink and the settings directory still
    // exist; then the sink is restored before the members it uses are gone. The directory goes
    // last, and an error in removing it is ignored.
    scene_.reset();
    log::setSink(std::move(previousSink_));
    if (tempSettings_) {
        std::error_code ec;
        std::filesystem::remove_all(*tempSettings_, ec);
    }
}

std::vector<LogLine> Driver::logs() const {
    const std::lock_guard guard(logsMutex_);
    return logs_;
}

void Driver::clearLogs() {
    const std::lock_guard guard(logsMutex_);
    logs_.clear();
}

bool Driver::quitRequested() const {
    return scene_->platform().os().isQuitRequested();
}

// Both checks come before each frame, so a quit requested during one frame stops the rest. The
// limit flag is set only when a frame beyond the limit is asked for: with a limit of 10,
// frames(10) leaves it false and the next call sets it.
void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        if (quitRequested()) {
            return;
        }
        if (frameLimit_ && framesRun_ >= *frameLimit_) {
            frameLimitReached_ = true;
            return;
        }
        scene_->runFrame(frameTime());
        ++framesRun_;
    }
}

void Driver::seconds(double s) {
    frames(framesIn(s));
}

int Driver::framesIn(double seconds) const {
    // Rounds to the nearest frame: 0.5 seconds at 60 frames a second is 30 frames.
    const double frames = std::round(seconds * options_.fps);
    if (!(frames > 0)) {  // negative, zero or NaN
        return 0;
    }
    // Clamped first, because casting a double outside the range of int is undefined.
    return frames >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(frames);
}

void Driver::limitFrames(std::optional<std::int64_t> n) {
    // Counted from now, not from the start: a limit of 100 set after 40 frames stops at 140. A
    // negative count acts as 0, and no value lifts the limit.
    frameLimit_ = n ? std::optional<std::int64_t>(framesRun_ + std::max<std::int64_t>(*n, 0)) : std::nullopt;
    frameLimitReached_ = false;
}

// A path goes straight to the lookup that includes hidden objects; a bare name tries the plain
// lookup first, so a hidden namesake is only the fallback.
GameObject* Driver::find(std::string_view pathOrName) const {
    if (pathOrName.find('/') != std::string_view::npos) {
        return scene_->findIncludingHidden(pathOrName);
    }
    if (GameObject* o = scene_->find(pathOrName)) {
        return o;
    }
    return scene_->findIncludingHidden(pathOrName);
}

GameObject& Driver::get(std::string_view pathOrName) const {
    GameObject* o = find(pathOrName);
    if (o == nullptr) {
        throw std::runtime_error("no object " + std::string(pathOrName));
    }
    return *o;
}

namespace {
Collider2D* pointerCollider(const GameObject& o) {
    for (Collider2D* c : o.getComponents<Collider2D>()) {
        if (c->takesPointer() && c->isActiveCollider()) {
            return c;
        }
    }
    return nullptr;
}
}  // namespace

// For a bare name, takes the first object in depth-first order that also has an active collider
// taking the pointer, so a namesake without one is passed over.
GameObject* Driver::findPressable(std::string_view pathOrName) const {
    if (pathOrName.find('/') != std::string_view::npos) {
        GameObject* o = scene_->findIncludingHidden(pathOrName);
        return o != nullptr && pointerCollider(*o) != nullptr ? o : nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* root : scene_->roots()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty() && found == nullptr) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy() || o->isDestroyPending()) {
                // Its children are never pushed, so the whole subtree is skipped.
                continue;
            }
            if (o->name() == pathOrName && pointerCollider(*o) != nullptr) {
                found = o;
                break;
            }
            const auto& children = o->transform().children();
            // Pushed in reverse because the stack pops the last one first: children A, B are
            // visited as A, its subtree, then B.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                stack.push_back(&(*it)->gameObject());
            }
        }
        if (found != nullptr) {
            break;
        }
    }
    return found;
}

std::optional<Vector2> Driver::aimPoint(std::string_view pathOrName) const {
    const GameObject* o = findPressable(pathOrName);
    if (o == nullptr) {
        return std::nullopt;
    }
    return pointerCollider(*o)->center();
}

Vector2 Driver::toScreen(Vector2 world) const {
    const Camera* camera = scene_->mainCamera();
    // Without a camera, world coordinates serve directly as screen coordinates.
    if (camera == nullptr) {
        return world;
    }
    return camera->worldToScreen(Vector3{world}).xy();
}

Vector2 Driver::pointerPoint(Vector2 world) const {
    const bool inWorld = std::isfinite(world.x) && std::isfinite(world.y) &&
                         std::fabs(world.x) <= kMaxWorldCoordinate &&
                         std::fabs(world.y) <= kMaxWorldCoordinate;
    // The zero vector only fills the place of a refused point; it is never returned, since the
    // check below throws.
    const Vector2 screen = inWorld ? toScreen(world) : Vector2{};
    if (!inWorld || !Pointer::isUsablePoint(screen)) {
        std::ostringstream text;
        text << "pointer point " << world << " refused: world points must be finite and within "
             << kMaxWorldCoordinate << " units of the origin, and on screen within "
             << Pointer::kMaxScreenCoordinate << " pixels";
        throw std::invalid_argument(text.str());
    }
    return screen;
}

void Driver::press(Vector2 world) {
    scene_->pointer().press(pointerPoint(world));
}
void Driver::move(Vector2 world) {
    scene_->pointer().moveTo(pointerPoint(world));
}
void Driver::release() {
    scene_->pointer().release();
}

bool Driver::press(std::string_view pathOrName) {
    const auto at = aimPoint(pathOrName);
    if (!at) {
        return false;
    }
    press(*at);
    return true;
}

bool Driver::tap(std::string_view pathOrName) {
    if (!press(pathOrName)) {
        return false;
    }
    // One frame runs with the pointer held. None follows the release here, so the caller runs the
    // next one, unlike in click.
    frames(1);
    release();
    return true;
}

// The result is always true; a refused point throws instead.
bool Driver::tap(Vector2 world) {
    press(world);
    frames(1);
    release();
    return true;
}

void Driver::click(Vector2 pixel) {
    // Pixel rows count down from the top and screen y counts up from the bottom: at height 600,
    // row 100 becomes y 500.
    const Vector2 screen{pixel.x, static_cast<float>(scene_->screen().height()) - pixel.y};
    if (!Pointer::isUsablePoint(screen)) {
        std::ostringstream text;
        text << "pixel " << pixel << " refused: screen points must be finite and within "
             << Pointer::kMaxScreenCoordinate << " pixels of the origin";
        throw std::invalid_argument(text.str());
    }
    scene_->pointer().press(screen);
    frames(1);
    release();
    frames(1);
}

// The start is read once, so the path stays the same even if the object moves. With 4 steps the
// pointer goes to 1/4, 1/2, 3/4 and the end, one frame each after the frame of the press.
bool Driver::drag(std::string_view from, Vector2 to, int steps) {
    const auto start = aimPoint(from);
    if (!start) {
        return false;
    }
    pointerPoint(to);  // a refused end point throws before the press
    press(*start);
    frames(1);
    // Fewer than one step counts as one, which also avoids dividing by zero.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        move(lerp(*start, to, static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    release();
    return true;
}

bool Driver::drag(std::string_view from, std::string_view to, int steps) {
    const GameObject* target = find(to);
    if (target == nullptr) {
        return false;
    }
    // The target need not be pressable: its transform position serves unless a collider gives a
    // better point.
    Vector2 point = target->transform().position().xy();
    if (const auto aim = aimPoint(to)) {
        point = *aim;
    }
    return drag(from, point, steps);
}

// Keeps the order of the events and repeats a clip for each start.
std::vector<std::string> Driver::clipsStarted(std::size_t since) const {
    std::vector<std::string> out;
    for (const SoundEvent& e : sounds().since(since)) {
        if (e.kind == SoundEvent::Kind::Start) {
            out.push_back(e.clip);
        }
    }
    return out;
}

}  // namespace engine::testing
