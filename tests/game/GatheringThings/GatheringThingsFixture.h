#pragma once
// The backpack view opened the way the menu's Play opens it, with helpers that play it like a
// child: wait for a member to arrive, drag the wanted item into the bag.

#include <string>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/GatheringThings/BagController.h"
#include "game/Controllers/GatheringThings/GatheringThingsController.h"
#include "game/Controllers/GatheringThings/ItemController.h"
#include "game/Core/ViewsType.h"
#include "support/GameTest.h"

namespace camp::testing {

class GatheringThingsTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Asks the shell for the view and runs until the view has had its first frame.
    void OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::GatheringThings);
        ASSERT_GE(driver.runUntil([this] { return find("GatheringThings(Clone)") != nullptr; }, 10), 0);
        driver.frames(1);
    }

    GatheringThingsController& view() {
        return *get("GatheringThings(Clone)").getComponent<GatheringThingsController>();
    }
    backpack::BagController& bag() { return *get("Bag").getComponent<backpack::BagController>(); }
    engine::Transform& character() { return get("Character").transform(); }
    engine::SpriteRenderer& icon() { return *view().itemSprite; }
    engine::SpriteRenderer& cloudSprite() { return *view().cloudSprite; }

    // The object name of the item the bag takes now.
    std::string Wanted() { return bag().TargetItem ? bag().TargetItem->name() : std::string{}; }

    // Runs until the member stands at the right edge with his idle figure shown.
    void WaitForArrival(CharacterType member, double maxSeconds = 20) {
        const std::string idle = view().Family[static_cast<std::size_t>(member)].name() + "(Clone)";
        ASSERT_GE(driver.runUntil(
                      [&] {
                          const engine::Transform* figure = character().find(idle);
                          return figure != nullptr && figure->gameObject().activeSelf();
                      },
                      maxSeconds),
                  0)
            << "no " << idle;
    }

    // Runs until the bag has slid out by its width.
    void WaitForBagOut() {
        const float out = view().BagStartPosition.x + view().bagSprite->bounds().size.x;
        ASSERT_GE(driver.runUntil([&] { return get("Bag").transform().position().x == out; }, 5), 0);
    }

    // Drags the item onto the bag's middle, following the bag if it slides; the item then sits
    // at about (-0.15, +0.2) from it.
    void DragToBag(const std::string& name) {
        const auto from = driver.aimPoint(name);
        ASSERT_TRUE(from.has_value()) << name;
        driver.press(*from);
        driver.frames(1);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            const engine::Vector2 bagAt = get("Bag").transform().position().xy();
            driver.move(engine::lerp(*from, bagAt, static_cast<float>(i) / kSteps));
            driver.frames(1);
        }
        driver.release();
    }

    // Drags the wanted item into the bag and runs until it has gone in.
    void PackWanted() {
        const std::string name = Wanted();
        engine::GameObject& thing = get(name);
        DragToBag(name);
        ASSERT_GE(driver.runUntil([&] { return !thing.activeSelf(); }, 10), 0) << name << " never went in";
    }

    // Holds the item, puts it exactly at `at` and lets go there.
    void ReleaseAt(const std::string& name, engine::Vector3 at) {
        ASSERT_TRUE(driver.press(name));
        driver.frames(2);
        get(name).transform().setPosition(at);
        driver.release();
        driver.frames(1);
    }

    // The frames of the sound log at which the clip started.
    std::vector<std::int64_t> StartFrames(const std::string& clip, std::size_t since = 0) {
        std::vector<std::int64_t> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip) {
                out.push_back(log[i].frame);
            }
        }
        return out;
    }
};

}  // namespace camp::testing
