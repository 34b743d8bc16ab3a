#pragma once
// A finished kite for tests of the views that fly it (the map, the boat race, hide-and-seek),
// made without playing the kite view: the real kite of the kite view's template, dressed, and
// left the way the kite view hands it over.
//
//     engine::Transform& kite = testing::MakeFinishedKite(scene());   // GameCore::Kite is set
//
// The kite is a direct child of "Main", shown, level, at z -7, with its parts as children: the
// two sail halves (children 0 and 1) showing a material, at z -8; the outline, the sticks and
// the filled "Hint" and "Hint2" spots at z -9. Any previous kite is destroyed, as the kite view
// does. Call it once "Main" is there (after loading the main scene).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/KiteTemplate.h"
#include "game/Core/GameCore.h"

namespace camp::testing {

inline engine::Transform& MakeFinishedKite(engine::Scene& scene, std::string_view name = "DiamondKite",
                                           engine::Vector2 at = {0, 0}) {
    engine::GameObject* main = scene.find("Main");
    EXPECT_NE(main, nullptr) << "the main scene is not loaded";
    if (GameCore::Kite) {
        scene.destroy(GameCore::Kite);
    }
    engine::GameObject& kite = scene.build(
        std::string(name),
        [name](engine::GameObject& root) { EXPECT_TRUE(BuildRealKite(root, name)) << name; },
        main != nullptr ? &main->transform() : nullptr);
    for (int i = 0; i < kite.transform().childCount(); ++i) {
        engine::GameObject& part = kite.transform().child(i).gameObject();
        part.setActive(true);
        auto* sprite = part.getComponent<engine::SpriteRenderer>();
        if (i < 2) {
            part.transform().child(0).gameObject().getComponent<engine::SpriteRenderer>()->setSprite(
                "SailStripes");
        } else if (part.name() == "Hint") {
            sprite->setSprite("BowRed");
        } else if (part.name() == "Hint2") {
            sprite->setSprite("TailRed");
        }
        const engine::Vector3 p = part.transform().localPosition();
        part.transform().setLocalPosition({p.x, p.y, i < 2 ? -1.0f : -2.0f});
    }
    kite.transform().setPosition({at.x, at.y, -7});
    GameCore::Kite = kite.transform();
    return kite.transform();
}

}  // namespace camp::testing
