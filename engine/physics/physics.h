#pragma once
// The scene's 2D physics: the registry of colliders, point queries, and trigger contacts.
//
// Trigger contacts, computed once per frame (frame phase 3) between live colliders that take
// part in contacts:
//   enter  on the first frame a pair overlaps (also when a collider is enabled or shown while
//          already overlapping);
//   stay   on every later frame while it overlaps;
//   exit   on the first frame it no longer overlaps, or once one of the two is disabled or
//          hidden; when one is destroyed, the other gets its exit right then.
// Events go to the live behaviours of each collider's own object, the lower-id collider's
// first, pair by pair in a fixed order (by the ids of the two colliders). Before each pair
// both colliders are checked again, so each pair sees the effects of the handlers before it:
// a collider disabled by a handler gets no further enter or stay that frame, and its
// contacts end in the next pass. A collider destroyed (or hidden) leaves at once: the other
// side of each of its contacts gets its exit in the next pass, or, for a destroyed collider,
// when it goes at the end of the frame if that comes first.
// Re-parenting does not end a contact, so it sends no new enter.

#include <cstdint>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // The collider a press at this world point goes to: among live colliders that take the
    // pointer and contain the point, the one nearest the camera (lowest world z); on equal z,
    // the one registered last. nullptr when there is none.
    Collider2D* pointerTargetAt(Vector2 world) const;

    // Frame phase 3.
    void updateContacts();

    std::size_t contactCount() const { return contacts_.size(); }

private:
    friend class Collider2D;  // registers itself
    void add(Collider2D& collider);
    void remove(Collider2D& collider);

    struct Pair {
        Collider2D* a;  // lower id
        Collider2D* b;
        std::uint64_t key;  // the two ids, for ordering
    };

    void findOverlaps(std::vector<Pair>& out);

    std::vector<Collider2D*> colliders_;
    std::vector<Pair> contacts_;  // touching after the last pass, sorted by ids
    std::vector<Pair> current_;   // reused buffers
    std::vector<Pair> previous_;
    std::vector<Collider2D*> candidates_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
