#pragma once
// Hide-and-seek on the whole game, opened from a kept map as the map opens it, with helpers to
// reach its phases (the countdown over, the search), to walk, cross and find.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/HideAndSeek/CharacterControllerHideSeek.h"
#include "game/Controllers/HideAndSeek/HideAndSeekController.h"
#include "support/GameTest.h"

namespace camp::testing {

// The game's seeded draws, each integer bound and answer kept, so a test can replay a shuffle.
class RecordingRandom final : public engine::RandomGenerator {
public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    float nextUnit() override { return inner_.nextUnit(); }
    std::uint32_t nextBelow(std::uint32_t n) override {
        const std::uint32_t v = inner_.nextBelow(n);
        draws.emplace_back(n, v);
        return v;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> draws;  // (bound, answer)

private:
    engine::Pcg32 inner_;
};

// The hide places as the view builds them, before the shuffle: (hide, peek).
inline constexpr std::array<std::pair<engine::Vector3, engine::Vector3>, 6> kHidePlaces{{
    {{-9.525f, -0.92f, -4}, {-9.518f, -0.391f, -4}},
    {{-8.485f, -1, -4}, {-8.367f, -0.65f, -4}},
    {{-6.22f, 0.1f, -1}, {-6.42f, 0.1f, -1}},
    {{-7.84f, 0.19f, -1}, {-7.78f, 0.19f, -1}},
    {{1.27f, -0.03f, -1}, {1.27f, 0.23f, -1}},
    {{-9.263f, 0.148f, -1}, {-9.263f, 0.148f, -1}},
}};

// The index in that list of the place with this hide position, or -1.
inline int PlaceAt(engine::Vector3 hide) {
    for (std::size_t i = 0; i < kHidePlaces.size(); ++i) {
        if (kHidePlaces[i].first == hide) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class HideAndSeekTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/HideAndSeek(Clone)";
    static constexpr std::string_view kMapView = "Main/Map(Clone)";
    explicit HideAndSeekTest(engine::testing::DriverOptions options = {}) : GameTest(options) {}

    // A kept map first (the shell makes it), then the view, asked for by that map. Returns once
    // the view's start has run; startedAt is the frame of that start.
    HideAndSeekController& OpenView() {
        if (find(kMapView) == nullptr) {
            shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        }
        EXPECT_GE(driver.runUntil([&] { return find(kMapView) != nullptr && !shell().isChangingLevel; }), 0);
        shell().NextViewInstantiate(get(kMapView), ViewsType::HideAndSeek);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }), 0);
        driver.frames(1);  // the start hook
        startedAt = scene().frame();
        return view();
    }
    // Until the screen is clear and takes taps again.
    void WaitForTaps() {
        EXPECT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);
    }
    // Open, and run until the countdown has faded out: the hiders hidden, the child walking.
    HideAndSeekController& OpenForTheSearch() {
        HideAndSeekController& v = OpenView();
        EXPECT_GE(driver.runUntil([&] { return v.isCanClickedForMoveCharated; }, 15), 0);
        return v;
    }

    HideAndSeekController& view() { return *get(kView).getComponent<HideAndSeekController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    std::string path(std::string_view inViewPath) const {
        return std::string(kView) + "/" + std::string(inViewPath);
    }

    // The child: its root, front and side figures.
    engine::Transform& child() { return *view().MainCharacter.Object; }
    engine::Transform& front() { return *view().MainCharacter.MainCharacter; }
    engine::Transform& side() { return *view().MainCharacter.MainCharacterSide; }
    CharacterControllerHideSeek& hider(std::size_t i) { return *view().Characters.at(i); }
    std::string hiderPath(std::size_t i) { return path("Characters/" + hider(i).gameObject().name()); }
    // The hider hiding at the place of the table, or nullptr (one place stays empty).
    CharacterControllerHideSeek* hiderAtPlace(int place) {
        for (const auto& h : view().Characters) {
            if (h && h->isHide && PlaceAt(h->HidePosition) == place) {
                return h.get();
            }
        }
        return nullptr;
    }
    // Taps the hider (a press and release in place) and runs the frame its press reaches it.
    void TapHider(CharacterControllerHideSeek& h) {
        ASSERT_TRUE(driver.tap(path("Characters/" + h.gameObject().name())));
        driver.frames(1);
    }
    // A tap on the ground at a world point; the press has reached the view when this returns.
    void TapGround(engine::Vector2 world) {
        driver.tap(world);
        driver.frames(1);
    }
    // A tap where the hider's collider lies, taken or not.
    void TapWhereTheHiderIs(CharacterControllerHideSeek& h) {
        driver.tap(h.CurrentCollaider->center());
        driver.frames(1);
    }
    // A tap on a part of the view where nobody stands in front of it (friends gather on the
    // piers), the centre first.
    void TapPart(std::string_view inViewPath) {
        engine::GameObject& part = inView(inViewPath);
        const auto* collider = part.getComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << inViewPath;
        const engine::WorldShape& shape = collider->worldShape();
        std::vector<engine::Vector2> points{collider->center()};
        for (int i = 1; i < 10; ++i) {
            for (int j = 1; j < 10; ++j) {
                points.push_back({shape.min.x + (shape.max.x - shape.min.x) * static_cast<float>(i) / 10,
                                  shape.min.y + (shape.max.y - shape.min.y) * static_cast<float>(j) / 10});
            }
        }
        for (engine::Vector2 p : points) {
            if (scene().physics().pointerTargetAt(p) == collider) {
                driver.tap(p);
                driver.frames(1);
                return;
            }
        }
        FAIL() << inViewPath << " is covered all over";
    }
    // Runs until the crossing is over (the piers answer again), at most `seconds`.
    int RunUntilCrossed(double seconds = 40) {
        return driver.runUntil([&] { return !view().isSwimming && !view().IsBoatMoving; }, seconds);
    }
    // Finds the hider and runs until it follows the child.
    void FindAndWaitForFollowing(CharacterControllerHideSeek& h) {
        TapHider(h);
        ASSERT_FALSE(h.isHide);
        ASSERT_GE(driver.runUntil([&] { return h.isFollow; }, 20), 0) << h.gameObject().name();
    }

    // Clips the view's own sources started at or after `since` (an index into the sound log).
    std::vector<std::string> ViewClips(std::size_t since = 0) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == kView) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }
    bool Played(std::string_view clip, std::size_t since = 0) const {
        const std::vector<std::string> clips = ViewClips(since);
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }

    engine::Camera& camera() { return *scene().mainCamera(); }

    std::int64_t startedAt = 0;
};

}  // namespace camp::testing
