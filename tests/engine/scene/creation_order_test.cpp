/*
 * Checks that creationIndex follows the order in which components were made, not their place in
 * the tree, and that moving an object does not change it.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

TEST(CreationOrder, LaterComponentsHaveHigherIndexesWhereverTheyStandInTheTree) {
    Scene scene;
    GameObject& parent = scene.createObject("Parent");
    // The parent object is older, but its component is added after this one, so this one must have
    // the lower index.
    auto& first = scene.createObject("Late").addComponent<SpriteRenderer>("A");
    auto& second = parent.addComponent<SpriteRenderer>("B");
    const Template t{"Built",
                     [](GameObject& root) { root.addChild("Child").addComponent<SpriteRenderer>("C"); }};
    GameObject& built = scene.instantiate(t, &parent.transform());
    auto& third = *built.transform().child(0).gameObject().getComponent<SpriteRenderer>();

    EXPECT_LT(first.creationIndex(), second.creationIndex());
    EXPECT_LT(second.creationIndex(), third.creationIndex());

    const auto before = first.creationIndex();
    // The move puts the oldest component beneath the newer ones.
    first.transform().setParent(&built.transform());
    EXPECT_EQ(first.creationIndex(), before);
}

}  // namespace
}  // namespace engine
