/*
 * Keeps the registry of colliders, picks the one under a point, and turns overlaps into enter,
 * stay and exit calls on behaviours. In each pass, updateContacts has findOverlaps collect the
 * pairs touching now and merges them with those of the last pass to choose each pair's event. The
 * merge depends on both lists being sorted by key, and contacts_ carries the result to the next
 * pass.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/hooks.h"

namespace engine {

namespace {

enum class ContactEvent { Enter, Stay, Exit };

// Calls the live behaviours of the collider's object; indexes, not iterators: a handler may
// add components.
void notify(Collider2D& self, Collider2D& other, ContactEvent event) {
    GameObject& object = self.gameObject();
    if (!object.hasBehaviours() || !object.activeInHierarchy() || object.isDestroyPending()) {
        return;
    }
    const auto components = object.components();
    // Counted once, so components a handler adds miss this event; the loop's second bound covers a
    // list that has shrunk.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (b == nullptr || !b->isLive()) {
            continue;
        }
        switch (event) {
            case ContactEvent::Enter:
                callHook(*b, "onTriggerEnter", [b, &other] { b->onTriggerEnter(other); });
                break;
            case ContactEvent::Stay:
                callHook(*b, "onTriggerStay", [b, &other] { b->onTriggerStay(other); });
                break;
            case ContactEvent::Exit:
                callHook(*b, "onTriggerExit", [b, &other] { b->onTriggerExit(other); });
                break;
        }
    }
}

// Sorts by the first id, then the second: ids 3 and 5 give 3 * 2^32 + 5 = 12884901893. The lower
// id must come first, and keys stay distinct as long as ids fit in 32 bits.
std::uint64_t pairKey(const Collider2D* a, const Collider2D* b) {
    return (a->id() << 32) | b->id();
}

}  // namespace

void Physics2D::add(Collider2D& collider) {
    // Ids only grow, so a higher id means a later registration; pointerTargetAt breaks ties by it.
    collider.id_ = nextId_++;
    colliders_.push_back(&collider);
}

void Physics2D::remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    // The survivor of a contact hears of its end now; the destroyed one hears nothing.
    const std::vector<Pair> touching = contacts_;
    // The handlers called below may change contacts_, hence the copy above and the erasing before
    // the first call.
    std::erase_if(contacts_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
    for (const Pair& p : touching) {
        if (p.a == &collider || p.b == &collider) {
            Collider2D& other = p.a == &collider ? *p.b : *p.a;
            // An earlier handler in this loop may have removed this one too, so only its address
            // is used until it is found.
            if (std::find(colliders_.begin(), colliders_.end(), &other) != colliders_.end()) {
                notify(other, collider, ContactEvent::Exit);
            }
        }
    }
}

Collider2D* Physics2D::pointerTargetAt(Vector2 world) const {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!c->takesPointer() || !c->isActiveCollider() || !c->overlapsPoint(world)) {
            continue;
        }
        const float z = c->transform().position().z;
        if (best == nullptr || z < bestZ || (z == bestZ && c->id() > best->id())) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

void Physics2D::findOverlaps(std::vector<Pair>& out) {
    out.clear();
    candidates_.clear();
    for (Collider2D* c : colliders_) {
        if (c->takesContacts() && c->isActiveCollider()) {
            c->worldShape();  // refresh the cached shape once for this pass
            candidates_.push_back(c);
        }
    }
    // Sweep along x over the shapes' bounds.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->shape_.min.x < b->shape_.min.x; });
    // The order by min.x lets the inner loop stop early: if a spans x 0 to 2, a shape starting at
    // 1 is tested, and one starting at 3 ends the search, as the rest start no further left.
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const WorldShape& a = candidates_[i]->shape_;
        for (std::size_t j = i + 1; j < candidates_.size() && candidates_[j]->shape_.min.x <= a.max.x; ++j) {
            const WorldShape& b = candidates_[j]->shape_;
            if (b.min.y > a.max.y || b.max.y < a.min.y ||
                &candidates_[i]->gameObject() == &candidates_[j]->gameObject()) {
                continue;
            }
            if (geometry::outlinesOverlap(a.points, a.radius, b.points, b.radius)) {
                Collider2D* x = candidates_[i];
                Collider2D* y = candidates_[j];
                out.push_back(x->id() < y->id() ? Pair{x, y, pairKey(x, y)} : Pair{y, x, pairKey(y, x)});
            }
        }
    }
    // The sweep finds pairs by position, but the merge needs them by key.
    std::sort(out.begin(), out.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
}

void Physics2D::updateContacts() {
    findOverlaps(current_);
    // Merge the last pass (previous_) with this one (current_), both sorted by ids.
    previous_.swap(contacts_);
    contacts_.clear();
    const std::vector<Pair>& previous = previous_;
    std::size_t i = 0;
    std::size_t j = 0;
    // If the last pass had 1-2 and 1-3 and this one has 1-3 and 2-3, then 1-2 exits, 1-3 stays and
    // 2-3 enters.
    while (i < previous.size() || j < current_.size()) {
        const bool takePrevious =
            j == current_.size() || (i < previous.size() && previous[i].key < current_[j].key);
        const bool both = i < previous.size() && j < current_.size() && previous[i].key == current_[j].key;
        if (both) {
            const Pair p = previous[i];
            ++i;
            ++j;
            // Kept even if a handler has just disabled one side, so that the next pass finds the
            // pair gone and sends its exit.
            contacts_.push_back(p);
            if (p.a->isActiveCollider() && p.b->isActiveCollider()) {
                notify(*p.a, *p.b, ContactEvent::Stay);
                if (p.a->isActiveCollider() && p.b->isActiveCollider()) {
                    notify(*p.b, *p.a, ContactEvent::Stay);
                }
            }
        } else if (takePrevious) {
            const Pair p = previous[i++];
            // The colliders' activity isn't asked here, as a disabled one may be why the pair
            // ended; notify still reaches its object if that is active.
            notify(*p.a, *p.b, ContactEvent::Exit);
            notify(*p.b, *p.a, ContactEvent::Exit);
        } else {
            const Pair p = current_[j++];
            // A pair skipped here gets no enter and isn't recorded, so no exit follows.
            if (p.a->isActiveCollider() && p.b->isActiveCollider()) {
                contacts_.push_back(p);
                notify(*p.a, *p.b, ContactEvent::Enter);
                notify(*p.b, *p.a, ContactEvent::Enter);
            }
        }
    }
}

}  // namespace engine
