#pragma once
// The picnic view on the whole game, opened from the camp map as the map's picnic spot does,
// with helpers to lay the table and to serve the family through the pointer.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Picnic/PicnicController.h"
#include "game/Controllers/Picnic/PicnicItemController.h"
#include "game/Controllers/Picnic/TargetItemController.h"
#include "support/GameTest.h"

namespace camp::testing {

// Scripted answers for the drink draws (a bound of 50); every other draw comes from a seeded
// generator, so the scripts do not depend on how often the rest of the game draws.
class DrinkDraws final : public engine::RandomGenerator {
public:
    explicit DrinkDraws(std::vector<std::uint32_t> draws) : draws_(draws.begin(), draws.end()) {}

    float nextUnit() override { return rest_.nextUnit(); }
    std::uint32_t nextBelow(std::uint32_t n) override {
        if (n != 50) {
            return rest_.nextBelow(n);
        }
        ++drawn;
        if (draws_.empty()) {
            return 49;  // unscripted: a cake
        }
        const std::uint32_t v = draws_.front();
        draws_.pop_front();
        return v;
    }

    int drawn = 0;

private:
    std::deque<std::uint32_t> draws_;
    engine::Pcg32 rest_{7};
};

class PicnicTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/Picnic(Clone)";
    static constexpr std::string_view kMap = "Main/Map(Clone)";
    static constexpr const char* kNames[] = {"Father", "Mother", "Son"};

    // The map, as a finished road trip opens it, then the picnic as the map's spot opens it.
    // Returns once the view has run its set-up (its first frame).
    PicnicController& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        driver.runUntil([&] { return find(kMap) != nullptr; });
        shell().NextViewInstantiate(get(kMap), ViewsType::Picnic);
        driver.runUntil([&] { return find(kView) != nullptr; });
        driver.frames(1);
        startFrame = scene().frame();
        return view();
    }
    // Scripts the drink draws, in the order the members ask (the view draws nothing else of 50).
    DrinkDraws& ScriptDrinks(std::vector<std::uint32_t> draws) {
        auto script = std::make_unique<DrinkDraws>(std::move(draws));
        DrinkDraws& ref = *script;
        scene().random().setGenerator(std::move(script));
        return ref;
    }

    PicnicController& view() { return *get(kView).getComponent<PicnicController>(); }
    engine::GameObject& inView(std::string_view path) { return get(std::string(kView) + "/" + std::string(path)); }
    engine::Vector3 at(std::string_view path) { return inView(path).transform().position(); }
    // Frames since the view's set-up.
    std::int64_t sinceStart() { return scene().frame() - startFrame; }

    // --- sounds
    // Frames of the starts of that clip at or after `since`, on any source.
    std::vector<std::int64_t> StartFrames(std::string_view clip, std::size_t since = 0) const {
        std::vector<std::int64_t> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip) {
                out.push_back(log[i].frame);
            }
        }
        return out;
    }
    // Clips started on one object's source at or after `since`.
    std::vector<std::string> ClipsOn(std::string_view object, std::size_t since = 0) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == object) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }
    std::size_t mark() const { return driver.sounds().size(); }

    // --- the panel
    static std::string SlotPath(int k) {
        return std::string(kView) + "/RightBorder/PanelForItems/PanelForItemsPlace" + std::to_string(k);
    }
    PicnicItemController& slot(int k) { return *get(SlotPath(k)).getComponent<PicnicItemController>(); }
    engine::GameObject& picture(int k) { return get(SlotPath(k) + "/Item"); }
    // The dishes made on the panel, in the order of their slots.
    std::vector<PicnicItemController*> dishes() {
        std::vector<PicnicItemController*> out;
        for (engine::Transform* child : view().PanelForItems->transform().children()) {
            if (child->gameObject().name() == "PlateForDish(Clone)") {
                out.push_back(child->gameObject().getComponent<PicnicItemController>());
            }
        }
        return out;
    }
    void RunUntilPanelStill() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanMovingItems; }, 20), 0);
    }

    // Drags with the pointer from `from` to `to` (world points), one frame a step, and releases;
    // the release has reached the game when this returns.
    void DragPointer(engine::Vector2 from, engine::Vector2 to, int steps = 20) {
        driver.press(from);
        driver.frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            driver.move(from + (to - from) * t);
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }
    // A panel item dragged so that the object itself is released at `objectAt`.
    static constexpr engine::Vector2 kSlotHold{-0.25f, 0.22f};
    void DropItem(PicnicItemController& item, engine::Vector2 objectAt) {
        const engine::Vector2 grip = item.transform().position().xy();
        DragPointer(grip, objectAt - kSlotHold);
    }
    void DropSlot(int k, engine::Vector2 objectAt) { DropItem(slot(k), objectAt); }
    // Onto its target, and until the phase's panel has gone and come back (or the bubbles show).
    void PlaceSlot(int k) { DropSlot(k, slot(k).targetPosition.xy()); }
    void RunUntilGlideEnds() { driver.seconds(1.5); }

    // Lays the whole table: cloth `cloth`, then each phase's three items in slot order, each
    // phase waiting for the panel to stand still.
    void LayTheTable(int cloth = 0) {
        RunUntilPanelStill();
        PlaceSlot(cloth);
        for (int phase = 0; phase < 3; ++phase) {
            ASSERT_GE(driver.runUntil([&] { return !view().isCanMovingItems; }, 5), 0);
            RunUntilPanelStill();
            for (int k = 0; k < 3; ++k) {
                PlaceSlot(k);
                driver.seconds(1);
            }
        }
        ASSERT_GE(driver.runUntil([&] { return !view().isCanMovingItems; }, 5), 0);
        RunUntilPanelStill();
        for (PicnicItemController* dish : dishes()) {
            DropItem(*dish, dish->targetPosition.xy());
            driver.seconds(1);
        }
        ASSERT_GE(driver.runUntil([&] { return engine::isActive(view().Speek); }, 10), 0);
    }

    // --- serving
    static constexpr float kCakeLift = 0.1f;
    static constexpr float kBottleLift = 0.5f;
    picnic::TargetItemController& served(std::string_view path) {
        return *inView(path).getComponent<picnic::TargetItemController>();
    }
    // A served cake or bottle dragged so that it is released at `objectAt`.
    void DropServed(picnic::TargetItemController& item, engine::Vector2 objectAt) {
        const float lift = item.type == TypeWant::Water ? kBottleLift : kCakeLift;
        const engine::Vector2 grip = item.transform().position().xy();
        DragPointer(grip, objectAt - engine::Vector2{-0.1f, lift});
    }
    // The table dish k + 1's cake c + 1: the cake the member k asks for as its cake c.
    picnic::TargetItemController& cakeOf(int member, int c) {
        return served("PlaceForDish" + std::to_string(member + 1) + "/Cake" + std::to_string(c + 1));
    }
    engine::Vector3 PlatePoint(int member) {
        const engine::Ref<engine::GameObject> plates[] = {view().Plate3, view().Plate2, view().Plate1};
        return plates[member]->transform().position() + engine::Vector3{0, 0.1f, 0};
    }
    engine::Vector3 GlassPoint(int member) {
        const engine::Ref<engine::GameObject> glasses[] = {view().Wineglass3, view().Wineglass2, view().Wineglass1};
        return glasses[member]->transform().position() + engine::Vector3{-0.1f, 0.1f, 0};
    }
    engine::GameObject& bubble(int member) {
        const engine::Ref<engine::GameObject> b[] = {view().Speek, view().Speek2, view().Speek3};
        return *b[member];
    }
    engine::SpriteRenderer& icon(int member) {
        const engine::Ref<engine::SpriteRenderer> r[] = {view().SpeekItemSpriteRenderer,
                                                         view().SpeekItemSpriteRenderer2,
                                                         view().SpeekItemSpriteRenderer3};
        return *r[member];
    }
    // The bottle that shows that closed picture.
    picnic::TargetItemController& bottleOf(std::string_view sprite) {
        for (const auto& b : view().Waters) {
            if (b->Sprite()->sprite() == sprite) {
                return *b;
            }
        }
        return *view().Waters.front();
    }
    // Serves what the member's bubble shows now and runs until the member has eaten or drunk.
    void ServeWanted(int member) {
        const std::string wanted = icon(member).sprite();
        if (wanted.rfind("Water_", 0) == 0) {
            DropServed(bottleOf(wanted), GlassPoint(member).xy());
            driver.seconds(7);
            return;
        }
        const int c = member == 0 ? view().CurrentFatherItemIndex
                                  : (member == 1 ? view().CurrentMotherItemIndex : view().CurrentSonItemIndex);
        DropServed(cakeOf(member, c - 1), PlatePoint(member).xy());
        driver.seconds(3);
    }

    std::int64_t startFrame = 0;
};

}  // namespace camp::testing
