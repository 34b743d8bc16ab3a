#pragma once
// The butterfly garden on the whole game, opened from the camp map as the map's butterfly spot
// opens it, with helpers to play it: taps on the ground and on butterflies, the walk, the catch.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Map/MapFixture.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/animator.h"
#include "game/Controllers/Butterflies/ButterfliesController.h"
#include "game/Controllers/Butterflies/ButterflyController.h"

namespace camp::testing {

// The same unit for every float draw until the test changes it; integer draws give 0.
class SteadyRandom final : public engine::RandomGenerator {
public:
    explicit SteadyRandom(float first) : unit(first) {}
    float nextUnit() override { return unit; }
    std::uint32_t nextBelow(std::uint32_t) override { return 0; }
    float unit;
};

class ButterfliesTest : public MapTest {
protected:
    static constexpr std::string_view kView = "Main/Butterflies(Clone)";
    static constexpr float kWalkStep = 0.015f;

    explicit ButterfliesTest(engine::testing::DriverOptions options = {}) : MapTest(std::move(options)) {}

    // The map first (the back button returns to it), then the garden as the map opens it.
    // Returns once the shell's fade lets taps through.
    ButterfliesController& OpenView() {
        EnterMapBySwitch();
        WaitForTaps();
        shell().NextViewInstantiate(get(kMap), ViewsType::Butterflies);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 10), 0);
        WaitForTaps();
        return view();
    }
    // The view made at once under "Main", as the host makes it but without the switch: its
    // creation has run when this returns, its start comes with the next frame.
    ButterfliesController& MakeView() {
        scene().instantiate(shell().TemplateOf(ViewsType::Butterflies), &get("Main").transform());
        return view();
    }
    // Every float draw from now on gives `unit`: 0 draws each range's first bound, 1 its second.
    SteadyRandom& SteadyDraws(float unit) {
        auto generator = std::make_unique<SteadyRandom>(unit);
        SteadyRandom& steady = *generator;
        scene().random().setGenerator(std::move(generator));
        return steady;
    }

    ButterfliesController& view() { return *get(kView).getComponent<ButterfliesController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::GameObject& butterfly(std::string_view name) {
        return inView("ButterfliesInGarden/" + std::string(name));
    }
    ButterflyController& flyer(std::string_view name) {
        return *butterfly(name).getComponent<ButterflyController>();
    }
    engine::GameObject& standing() { return *view().Character; }
    engine::GameObject& side() { return *view().CharacterSide; }
    engine::Vector3 at(engine::GameObject& o) { return o.transform().position(); }
    bool Flag(engine::GameObject& figure, std::string_view flag) {
        return figure.getComponent<engine::Animator>()->getBool(flag);
    }
    std::string AskedFor() {
        return view().TargetItemNames[static_cast<std::size_t>(view().CurrentTargetitemIndex)];
    }
    // Whether exactly one of the two figures shows.
    bool OneFigure() { return standing().activeSelf() != side().activeSelf(); }

    // Hides every butterfly but those named, so that a tap elsewhere on the meadow is a tap on
    // the ground, and one on those named reaches them.
    void ClearTheGround(std::initializer_list<std::string_view> keep = {}) {
        for (const auto& b : view().Butterflies) {
            const bool kept = std::find(keep.begin(), keep.end(), b->gameObject().name()) != keep.end();
            b->gameObject().setActive(kept);
        }
    }
    // Holds the butterfly of that name at a point, and the child standing at another.
    void Place(std::string_view name, engine::Vector3 butterflyAt, engine::Vector3 childAt) {
        flyer(name).IsCanMoving = false;
        butterfly(name).transform().setPosition(butterflyAt);
        standing().transform().setPosition(childAt);
    }
    // A tap on the ground at a world point; the press has reached the view when this returns.
    void TapGround(engine::Vector2 p) {
        driver.tap(p);
        driver.frames(1);
    }
    // A tap on a butterfly where it is now; the press has reached the view when this returns.
    void TapButterfly(std::string_view name) {
        ASSERT_TRUE(driver.tap(std::string(kView) + "/ButterfliesInGarden/" + std::string(name))) << name;
        driver.frames(1);
    }
    // Until the walking child stands at the walk's end (its last step taken).
    int WalkUntilAt(engine::Vector3 target, double seconds = 30) {
        return driver.runUntil([&] { return side().activeSelf() && at(side()) == target; }, seconds);
    }
    // Taps the butterfly asked for and runs until its catch is over.
    void CatchTheAskedFor() {
        const std::string name = AskedFor();
        const int caught = view().CurrentTargetitemIndex;
        TapButterfly(name);
        ASSERT_GE(driver.runUntil([&] { return view().isTimer; }, 30), 0) << name;
        ASSERT_GE(driver.runUntil([&] { return view().CurrentTargetitemIndex == caught + 1; }, 3), 0) << name;
    }

    // Starts of that clip by the view's own sources at or after `since` (an index into sounds()).
    int StartsOf(std::string_view clip, std::size_t since = 0) const {
        int n = 0;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip) {
                ++n;
            }
        }
        return n;
    }
};

}  // namespace camp::testing
