#pragma once
// The boat race on the whole game, opened from a kept map as the map's boat spot opens it, with
// helpers to reach its phases, to swipe over the water and to read what each source played.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Map/MapFixture.h"
#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Boat/BoatController.h"
#include "game/Controllers/Boat/BoatTemplate.h"
#include "game/Controllers/Boat/CoinController.h"
#include "game/Controllers/Boat/SomeBoatController.h"

namespace camp::testing {

// A random source that hands out the draws it is given: integers (nextBelow) and units
// (nextUnit) from separate lists; past their ends, 0.
class BoatScriptedRandom final : public engine::RandomGenerator {
public:
    BoatScriptedRandom(std::vector<std::uint32_t> below, std::vector<float> units)
        : below_(std::move(below)), units_(std::move(units)) {}
    float nextUnit() override {
        ++unitsDrawn;
        return nextUnit_ < units_.size() ? units_[nextUnit_++] : 0;
    }
    std::uint32_t nextBelow(std::uint32_t n) override {
        ++belowDrawn;
        const std::uint32_t v = nextBelow_ < below_.size() ? below_[nextBelow_++] : 0;
        return n == 0 ? 0 : v % n;
    }

    int unitsDrawn = 0;
    int belowDrawn = 0;

private:
    std::vector<std::uint32_t> below_;
    std::vector<float> units_;
    std::size_t nextBelow_ = 0;
    std::size_t nextUnit_ = 0;
};

class BoatTest : public MapTest {
protected:
    static constexpr std::string_view kView = "Main/Boat(Clone)";
    static constexpr std::string_view kBoat = "Main/Boat(Clone)/SomeBoat";
    static constexpr std::string_view kBonusChannel = "Main/Boat(Clone)/AudioForBonus";
    static constexpr std::string_view kWater = "Main/Boat(Clone)/Water";
    static constexpr std::string_view kMusic = "Main/Boat(Clone)/Background";
    // A point over the water, clear of the buttons, where swipes begin.
    static constexpr engine::Vector2 kSwipeFrom{0.6f, -0.45f};

    // The course of the template, or the same course without coins, rockets and magnets, so
    // that only what a test puts on the lake is there.
    void UseBareCourse() { UseCounts(0, 0, 0); }
    // The template with other counts of coin rows, rockets and magnets.
    void UseCounts(int coinRows, int rockets, int magnets) {
        // The shell took its templates when the main scene was built.
        shell().Boat = engine::Template{"Boat", [=](engine::GameObject& root) {
                                            BoatTemplate().build(root);
                                            auto& v = *root.getComponent<BoatController>();
                                            v.CountCoin = coinRows;
                                            v.CountRocket = rockets;
                                            v.CountMagnet = magnets;
                                        }};
    }

    // A kept map first (the back button returns to it), then the race as the map opens it.
    // Returns right after the view is made, before its first frame.
    BoatController& OpenView() {
        EnterMapBySwitch();
        WaitForTaps();
        shell().NextViewInstantiate(get(kMap), ViewsType::Boat);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 10), 0);
        madeAt = scene().frame();
        madeSounds = driver.sounds().size();
        return view();
    }
    // Until the boat has reached the hint line and the screen takes swipes.
    void ReachTheHint() {
        ASSERT_GE(driver.runUntil([&] { return view().IsHint; }, 10), 0);
        WaitForTaps();
    }
    // The hint ended by a swipe up (the boat then heads for the top lane).
    void EndTheHint() {
        ReachTheHint();
        SwipeUp();
        ASSERT_FALSE(view().IsHint);
    }
    // Until the countdown is over and the race is on.
    void StartTheRace() {
        EndTheHint();
        ASSERT_GE(driver.runUntil([&] { return view().isShowStartTime; }, 10), 0);
        ASSERT_GE(driver.runUntil([&] { return view().isMapMoving; }, 4), 0);
    }

    // A press over the water, a move of `dy` in one frame, a release: the request (if any)
    // has reached the view when this returns.
    void Swipe(float dy, engine::Vector2 from = kSwipeFrom) {
        driver.press(from);
        driver.frames(1);
        driver.move({from.x, from.y + dy});
        driver.frames(1);
        driver.release();
        driver.frames(1);
    }
    void SwipeUp() { Swipe(0.4f); }
    void SwipeDown() { Swipe(-0.4f); }

    // Moves the lake so that `thing` (on the lake) starts `gap` ahead of the boat's bow.
    void BringAhead(const engine::Transform& thing, float gap) {
        const float bow = boat().transform().position().x + 0.25f;
        const engine::Vector3 lake = view().Map->position();
        const float left = thing.position().x - LeftHalfWidth(thing);
        view().Map->setPosition({lake.x + (bow + gap - left), lake.y, lake.z});
    }
    // Runs until the boat stands still in its lane, its lane change over.
    void SettleInLane() {
        ASSERT_GE(
            driver.runUntil(
                [&] {
                    return boat().transform().position().y ==
                           SomeBoatController::kLaneY[static_cast<std::size_t>(boat().CurrentIndexPosition)];
                },
                2),
            0);
        driver.seconds(0.25);
    }
    // Into a lane (0 top, 1 middle, 2 bottom) by swipes, and settled there.
    void SailInto(int lane) {
        while (boat().CurrentIndexPosition > lane) {
            SwipeUp();
        }
        while (boat().CurrentIndexPosition < lane) {
            SwipeDown();
        }
        SettleInLane();
    }

    BoatController& view() { return *get(kView).getComponent<BoatController>(); }
    SomeBoatController& boat() { return *get(kBoat).getComponent<SomeBoatController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    float lakeX() { return view().Map->position().x; }
    float boatY() { return boat().transform().position().y; }
    // The first object of that name on the lake, in tree order.
    engine::Transform& onLake(std::string_view name) {
        engine::Transform* found = FindIn(*view().Map, name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // A course object made on the lake from a template of the view, as the layout makes them.
    engine::Transform& Put(const engine::Template& t, std::string_view name, engine::Vector3 at) {
        engine::GameObject& o = scene().instantiate(t, at, &*view().Map);
        o.setName(std::string(name));
        return o.transform();
    }

    // The clips started on the source at that path since `since`, in order.
    std::vector<std::string> StartedOn(std::string_view path, std::size_t since) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == path) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }
    std::vector<std::string> Effects(std::size_t since) const { return StartedOn(kView, since); }
    std::vector<std::string> Bonus(std::size_t since) const { return StartedOn(kBonusChannel, since); }
    static int CountOf(const std::vector<std::string>& clips, std::string_view clip) {
        int n = 0;
        for (const std::string& c : clips) {
            n += c == clip ? 1 : 0;
        }
        return n;
    }

    std::int64_t madeAt = 0;
    std::size_t madeSounds = 0;

private:
    static engine::Transform* FindIn(engine::Transform& parent, std::string_view name) {
        for (engine::Transform* child : parent.children()) {
            if (child->gameObject().name() == name) {
                return child;
            }
            if (engine::Transform* found = FindIn(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // Half the width of what the boat touches of it: its contact collider's, else 0.
    static float LeftHalfWidth(const engine::Transform& thing) {
        for (auto* collider : thing.gameObject().getComponents<engine::Collider2D>()) {
            if (collider->takesContacts()) {
                return thing.position().x - collider->worldShape().min.x;
            }
        }
        return 0;
    }
};

}  // namespace camp::testing
