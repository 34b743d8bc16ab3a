/*
 * Turns queued presses, moves and releases into pointer state and hook calls. press(), moveTo()
 * and release() only append to queue_, with queuedHeld_ telling whether the pointer will be down
 * once the queue is played. dispatch() then replays the events in order, updating position_, held_
 * and pressed_ and recording changes_. The two held flags can differ while events wait, so the
 * input side tests queuedHeld_, not held_.
 */
#include "engine/input/pointer.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

enum class PointerEvent { Down, Drag, Up };

void notify(GameObject& object, PointerEvent event) {
    // A hook may add or remove components. The starting count leaves out those added meanwhile,
    // the second test guards against a shrunken list, and each component is looked up afresh.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        if (!object.activeInHierarchy() || object.isDestroyPending()) {
            return;
        }
        auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (b == nullptr || !b->isLive()) {
            continue;
        }
        switch (event) {
            case PointerEvent::Down:
                callHook(*b, "onPointerDown", [b] { b->onPointerDown(); });
                break;
            case PointerEvent::Drag:
                callHook(*b, "onPointerDrag", [b] { b->onPointerDrag(); });
                break;
            case PointerEvent::Up:
                callHook(*b, "onPointerUp", [b] { b->onPointerUp(); });
                break;
        }
    }
}

bool refused(std::string_view what, Vector2 screen) {
    if (Pointer::isUsablePoint(screen)) {
        return false;
    }
    std::ostringstream text;
    text << "pointer: ignored a " << what << " at " << screen << ": screen points must be finite and within "
         << Pointer::kMaxScreenCoordinate << " pixels of the origin";
    log::warning(text.str());
    return true;
}

}  // namespace

bool Pointer::isUsablePoint(Vector2 screen) {
    return std::isfinite(screen.x) && std::isfinite(screen.y) &&
           std::fabs(screen.x) <= kMaxScreenCoordinate && std::fabs(screen.y) <= kMaxScreenCoordinate;
}

void Pointer::press(Vector2 screen) {
    if (refused("press", screen)) {
        return;
    }
    if (const Screen& s = scene_->screen(); s.hasBars() && !s.contains(screen.x, screen.y)) {
        return;  // a press on the bars: the game has nothing there
    }
    // A second press without a release between gets one put in, so each Down is closed before the
    // next: press, press, release is queued as Down, Up, Down, Up.
    if (queuedHeld_) {
        queue_.push_back({Kind::Up, screen});
    }
    queue_.push_back({Kind::Down, screen});
    queuedHeld_ = true;
}

void Pointer::moveTo(Vector2 screen) {
    if (refused("move", screen)) {
        return;
    }
    queue_.push_back({Kind::Move, screen});
}

void Pointer::release() {
    if (!queuedHeld_) {
        return;
    }
    // Carries no position: dispatch() uses the one reached by then.
    queue_.push_back({Kind::Up, {}});
    queuedHeld_ = false;
}

Vector3 Pointer::worldPosition(float depth) const {
    const Camera* camera = scene_->mainCamera();
    if (camera == nullptr) {
        return {position_.x, position_.y, depth};
    }
    return camera->screenToWorld({position_.x, position_.y, depth});
}

void Pointer::dispatch() {
    // Swapping lets hooks queue new events while the loop below runs; those wait for the next
    // dispatch.
    processing_.swap(queue_);
    queue_.clear();
    changes_.clear();
    bool pressedThisFrame = false;
    for (const Event& e : processing_) {
        switch (e.kind) {
            case Kind::Move:
                position_ = e.position;
                break;
            case Kind::Down: {
                position_ = e.position;
                held_ = true;
                pressedThisFrame = true;
                changes_.push_back({true, e.position});
                pressed_.reset();
                if (Collider2D* target = scene_->physics().pointerTargetAt(worldPosition().xy())) {
                    // Set before the hooks run, so that pressedObject() already answers inside
                    // onPointerDown.
                    pressed_ = target->gameObject();
                    notify(target->gameObject(), PointerEvent::Down);
                }
                break;
            }
            case Kind::Up: {
                held_ = false;
                changes_.push_back({false, position_});
                // The copy keeps the target while pressed_ is cleared ahead of the hooks, so
                // pressedObject() is null inside onPointerUp.
                const Ref<GameObject> target = pressed_;
                pressed_.reset();
                if (GameObject* o = target.get();
                    o != nullptr && o->activeInHierarchy() && !o->isDestroyPending()) {
                    notify(*o, PointerEvent::Up);
                }
                break;
            }
        }
    }
    processing_.clear();
    // One drag a frame however many moves came, and none in the frame of a press: a press in frame
    // 1 and three moves in frame 2 give one drag, at the last position.
    if (held_ && !pressedThisFrame) {
        if (GameObject* o = pressed_.get(); o != nullptr && o->activeInHierarchy()) {
            notify(*o, PointerEvent::Drag);
        }
    }
}

// Ends a press without calling onPointerUp; position_ keeps its last value.
void Pointer::reset() {
    queue_.clear();
    held_ = false;
    queuedHeld_ = false;
    changes_.clear();
    pressed_.reset();
}

}  // namespace engine
