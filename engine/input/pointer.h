#pragma once
// The one pointer (mouse or finger), and how its presses reach the game.
//
// The front end (or the test driver) reports presses, moves and releases in screen pixels,
// origin at the bottom left (engine/scene/screen.h). They are queued and dispatched in frame phase 4, in
// order:
//   down  goes to exactly one collider: the front-most live collider that takes the pointer
//         under the point (Physics2D::pointerTargetAt). A collider with no handler still
//         swallows the press. Nothing under the point: the press goes nowhere.
//   drag  every later frame while held, to the pressed object.
//   up    on release, to the pressed object wherever the pointer is then, even if its collider
//         was disabled meanwhile; never to an object that is hidden or destroyed.
// Each event reaches every live behaviour of the collider's object.
//
// A press on the bars around a screen that does not fill its display is dropped, and so is
// the release that ends it: nothing is pressed and the pointer is not held. A held pointer
// may be moved onto the bars and released there like anywhere else.
//
// A point that is not finite or lies more than kMaxScreenCoordinate pixels from the origin is
// refused with a warning (a press or move there is dropped): far beyond any screen, a world
// point made from it overflows once squared, and positions that follow it would turn into NaN.

#include <span>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class Scene;
class GameObject;
class Collider2D;

class Pointer {
public:
    static constexpr float kMaxScreenCoordinate = 1e7f;

    explicit Pointer(Scene& scene) : scene_(&scene) {}

    static bool isUsablePoint(Vector2 screen);

    // Input side.
    void press(Vector2 screen);
    void moveTo(Vector2 screen);
    void release();

    // Game side.
    Vector2 screenPosition() const { return position_; }
    bool isHeld() const { return held_; }
    // The pointer in world space on the main camera's plane (z of the camera plus `depth`).
    Vector3 worldPosition(float depth = 0) const;
    // What the current press went to, if anything.
    GameObject* pressedObject() const { return pressed_.get(); }
    // A press or a release, where it happened (a release where the pointer was then).
    struct Change {
        bool isPress = false;
        Vector2 at;

        friend bool operator==(const Change&, const Change&) = default;
    };
    // This frame's presses and releases, in order; valid until the next dispatch. A quick tap
    // brings its press and its release into one frame, and a release may share one with the
    // next press: readers that poll once a frame (the GUI) see each of them here.
    std::span<const Change> thisFramesChanges() const { return changes_; }

    // Frame phase 4.
    void dispatch();
    void reset();

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vector2 position;
    };

    Scene* scene_;
    std::vector<Event> queue_;
    std::vector<Event> processing_;
    Vector2 position_;
    std::vector<Change> changes_;
    bool held_ = false;
    bool queuedHeld_ = false;
    Ref<GameObject> pressed_;
};

}  // namespace engine
