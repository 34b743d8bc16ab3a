/*
 * Checks that motion is noticed exactly where it matters, through the epoch number each transform
 * carries. The first test applies a series of motions to a small hierarchy and compares epochs
 * before and after each. The second goes through a collider, which caches its world shape and has
 * to rebuild it when an ancestor moves or its parent changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A motion changes the epoch of the moved transform and its subtree, and of nothing else: a
// collider's cached world shape is redone only where something moved.
TEST(TransformEpoch, AMotionMarksItsOwnSubtreeOnly) {
    Scene scene;
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = parent.addChild("Child");
    GameObject& grandchild = child.addChild("Grandchild");
    GameObject& other = scene.createObject("Other");
    // The order here must match the marked arrays below, since both are read with the same index.
    const std::array<Transform*, 4> all{&parent.transform(), &child.transform(), &grandchild.transform(),
                                        &other.transform()};

    struct Case {
        const char* motion;
        std::function<void()> move;
        std::array<bool, 4> marked;  // parent, child, grandchild, other
    };
    // The cases share one scene and run in order. Re-parenting comes last because it takes the
    // grandchild out from under the child, after which turning the middle would no longer mark the
    // leaf.
    const Case cases[] = {
        {"another object moves",
         [&] {
             other.transform().setLocalPosition({1, 0, 0});
         },
         {false, false, false, true}},
        {"the root moves",
         [&] {
             parent.transform().setPosition({0, 2, 0});
         },
         {true, true, true, false}},
        {"the middle turns",
         [&] {
             child.transform().rotate({0, 0, 30});
         },
         {false, true, true, false}},
        {"the leaf scales",
         [&] {
             grandchild.transform().setLocalScale({2, 2, 1});
         },
         {false, false, true, false}},
        {"the middle turns in world axes",
         [&] {
             child.transform().rotate({0, 0, 10}, Space::World);
         },
         {false, true, true, false}},
        {"the leaf is re-parented",
         [&] { grandchild.transform().setParent(&parent.transform()); },
         {false, false, true, false}},
    };
    for (const Case& c : cases) {
        // Epochs are sampled afresh for each case, so marks left by earlier motions don't count.
        // Only a difference is tested, not how far the number moved.
        std::array<std::uint64_t, 4> before{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            before[i] = all[i]->epoch();
        }
        c.move();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Comparing for equality with the flag catches both a missed mark and a needless one.
            EXPECT_EQ(all[i]->epoch() != before[i], c.marked[i])
                << c.motion << ": " << all[i]->gameObject().name();
        }
    }
}

TEST(TransformEpoch, AColliderFollowsAnAncestorsMotion) {
    Scene scene;
    GameObject& root = scene.createObject("Root");
    GameObject& leaf = root.addChild("Middle").addChild("Leaf");
    auto& circle = leaf.addComponent<CircleCollider2D>(0.5f);
    EXPECT_TRUE(circle.overlapsPoint({0, 0}));  // shape cached here
    // Moves the grandparent, not the leaf. The circle of radius 0.5 is now centred on (5, 0), so a
    // shape left over from the query above would still claim the origin.
    root.transform().setPosition({5, 0, 0});
    EXPECT_FALSE(circle.overlapsPoint({0, 0}));
    EXPECT_TRUE(circle.overlapsPoint({5, 0}));
    leaf.transform().setParent(nullptr, false);  // keeps the local values: back at the origin
    EXPECT_TRUE(circle.overlapsPoint({0, 0}));
}

}  // namespace
}  // namespace engine
