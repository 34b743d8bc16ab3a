#pragma once
// The picnic view on the whole game, opened from the camp map as the map's picnic spot does,
// with helpers to lay the table and to serve the family through the pointer.

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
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

// Hands out scripted draws (0 once the script is used up) and records each bound asked.
class ScriptedRandom final : public engine::RandomGenerator {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}

    float nextUnit() override { return 0; }
    std::uint32_t nextBelow(std::uint32_t n) override {
        bounds.push_back(n);
        const std::uint32_t v = next_ < draws_.size() ? draws_[next_++] : 0;
        return n == 0 ? 0 : v % n;
    }

    std::vector<std::uint32_t> bounds;

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

class PicnicTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/Picnic(Clone)";
    static constexpr std::string_view kMap = "Main/Map(Clone)";
    static constexpr const char* kNames[] = {"Father", "Mother", "Son"};

    // The map, as a finished road trip opens it, then the picnic as the map's spot opens it.
    // `beforeSetUp` runs once the view is made, before its set-up (its first frame); returns
    // once the set-up has run.
    PicnicController& OpenView(const std::function<void()>& beforeSetUp = {}) {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        driver.runUntil([&] { return find(kMap) != nullptr; });
        shell().NextViewInstantiate(get(kMap), ViewsType::Picnic);
        driver.runUntil([&] { return find(kView) != nullptr; });
        if (beforeSetUp) {
            beforeSetUp();
        }
        const std::size_t since = mark();
        driver.frames(1);
        const auto steps = StartFrames("CharacterStepsMother", since);
        setUpFrame = steps.empty() ? -1 : steps.front();
        return view();
    }
    // Scripts the drink draws, in the order the members ask (the view draws nothing else of 50).
    DrinkDraws& ScriptDrinks(std::vector<std::uint32_t> draws) {
        auto script = std::make_unique<DrinkDraws>(std::move(draws));
        DrinkDraws& ref = *script;
        scene().random().setGenerator(std::move(script));
        return ref;
    }

    static constexpr const char* kWalkers[] = {"Main/Picnic(Clone)/RightBorder/FatherSide",
                                               "Main/Picnic(Clone)/RightBorder/MotherSide",
                                               "Main/Picnic(Clone)/LeftBorder/PandaSide"};
    static constexpr const char* kSeated[] = {"Main/Picnic(Clone)/Father", "Main/Picnic(Clone)/Mother",
                                              "Main/Picnic(Clone)/Panda"};
    engine::GameObject& walker(int member) { return get(kWalkers[member]); }
    engine::GameObject& seated(int member) { return get(kSeated[member]); }
    // The set-up's hook for tests that need the family still walking: every walker waits far
    // past its screen edge.
    void SendWalkersFarAway() {
        for (int m = 0; m < 3; ++m) {
            engine::Transform& t = walker(m).transform();
            const engine::Vector3 p = t.localPosition();
            t.setLocalPosition({p.x > 0 ? 20.0f : -20.0f, p.y, p.z});
        }
    }
    // Frames of the stops of sources on that object at or after `since`.
    std::vector<std::int64_t> StopFrames(std::string_view object, std::size_t since = 0) const {
        std::vector<std::int64_t> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Stop && log[i].object == object) {
                out.push_back(log[i].frame);
            }
        }
        return out;
    }
    // The first start of that clip at or after `since`, if any (a copy: the log grows).
    std::optional<engine::SoundEvent> FirstStart(std::string_view clip, std::size_t since = 0) const {
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip) {
                return log[i];
            }
        }
        return std::nullopt;
    }

    PicnicController& view() { return *get(kView).getComponent<PicnicController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::Vector3 at(std::string_view path) { return inView(path).transform().position(); }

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
    void DropItem(PicnicItemController& item, engine::Vector2 objectAt, int steps = 20) {
        const engine::Vector2 grip = item.transform().position().xy();
        DragPointer(grip, objectAt - kSlotHold, steps);
    }
    void DropSlot(int k, engine::Vector2 objectAt) { DropItem(slot(k), objectAt); }
    // Presses the item, drags it a frame and releases it exactly `distance` right of its
    // target, as the item measures it, to the last bit. A small stage: the item is put at x
    // 1.5 * distance (its parents' transforms round that), and the target moved to the item's
    // x minus `distance`, which floats then subtract without rounding.
    template <class Item>
    void ReleaseAtDistance(Item& item, engine::Vector3& target, float distance) {
        const engine::Vector2 grip = item.transform().position().xy();
        driver.press(grip);
        driver.frames(1);
        driver.move(grip + engine::Vector2{0.01f, 0});
        driver.frames(1);
        engine::Transform& t = item.transform();
        t.setPosition({1.5f * distance, target.y, t.position().z});
        const engine::Vector3 at = t.position();
        target = {at.x - distance, at.y, target.z};
        EXPECT_EQ(engine::Vector2::distance(at.xy(), target.xy()), distance);
        driver.release();
        driver.frames(1);
    }

    // Onto its target, and until the phase's panel has gone and come back (or the bubbles show).
    void PlaceSlot(int k) { DropSlot(k, slot(k).targetPosition.xy()); }
    void RunUntilGlideEnds() { driver.seconds(1.5); }

    // The laying, phase by phase: each places its items and runs until the next phase's panel
    // stands still (after the dishes: until the bubbles show).
    void LayCloth(int k = 0) {
        RunUntilPanelStill();
        PlaceSlot(k);
        RunUntilNextPhase();
    }
    void LaySlots() {
        for (int k = 0; k < 3; ++k) {
            PlaceSlot(k);
            driver.seconds(1);
        }
        RunUntilNextPhase();
    }
    void LayDishes() {
        for (PicnicItemController* dish : dishes()) {
            DropItem(*dish, dish->targetPosition.xy());
            driver.seconds(1);
        }
        ASSERT_GE(driver.runUntil([&] { return engine::isActive(view().Speek); }, 10), 0);
    }
    void RunUntilNextPhase() {
        ASSERT_GE(driver.runUntil([&] { return !view().isCanMovingItems; }, 5), 0);
        RunUntilPanelStill();
    }
    // Lays the whole table with cloth `cloth`, each phase's items in slot order.
    void LayTheTable(int cloth = 0) {
        LayCloth(cloth);
        for (int phase = 0; phase < 3; ++phase) {
            LaySlots();
        }
        LayDishes();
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
        const engine::Ref<engine::GameObject> glasses[] = {view().Wineglass3, view().Wineglass2,
                                                           view().Wineglass1};
        return glasses[member]->transform().position() + engine::Vector3{-0.1f, 0.1f, 0};
    }
    engine::GameObject& bubble(int member) {
        const engine::Ref<engine::GameObject> b[] = {view().Speek, view().Speek2, view().Speek3};
        return *b[member];
    }
    engine::SpriteRenderer& icon(int member) {
        const engine::Ref<engine::SpriteRenderer> r[] = {
            view().SpeekItemSpriteRenderer, view().SpeekItemSpriteRenderer2, view().SpeekItemSpriteRenderer3};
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
    // Serves what the member's bubble shows now and runs until the member asks for the next
    // thing or closes the bubble (the frame it happens in).
    void ServeWanted(int member) {
        const std::string wanted = icon(member).sprite();
        if (wanted.rfind("Water_", 0) == 0) {
            DropServed(bottleOf(wanted), GlassPoint(member).xy());
        } else {
            const int c = member == 0
                              ? view().CurrentFatherItemIndex
                              : (member == 1 ? view().CurrentMotherItemIndex : view().CurrentSonItemIndex);
            DropServed(cakeOf(member, c - 1), PlatePoint(member).xy());
        }
        ASSERT_GE(driver.runUntil(
                      [&] { return !bubble(member).activeSelf() || icon(member).sprite() != wanted; }, 15),
                  0)
            << kNames[member] << " was not served " << wanted;
    }
    // Serves the whole family, a want of each member in turn, until every bubble has closed.
    void ServeEveryone() {
        for (int round = 0; round < 4; ++round) {
            for (int m = 0; m < 3; ++m) {
                if (bubble(m).activeSelf()) {
                    ServeWanted(m);
                }
            }
        }
    }

    // The frame the view's set-up ran in (the mother sets out in it).
    std::int64_t setUpFrame = -1;
};

}  // namespace camp::testing
