#pragma once
// The wheel change view on the whole game, opened from the menu through the shell as the road
// trip opens it, with the child's steps and helpers to read what it played.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "WheelChangeSteps.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/RepairWheel/RepairWheelController.h"
#include "game/Controllers/RepairWheel/RepairWheelInstrumentController.h"
#include "support/GameTest.h"

namespace camp::testing {

class RepairWheelTest : public GameTest {
protected:
    static constexpr std::string_view kView = WheelChangeSteps::kView;

    RepairWheelTest() = default;
    explicit RepairWheelTest(engine::testing::DriverOptions options) : GameTest(std::move(options)) {}

    // Asks the shell for the view and runs until it is made (its creation frame has run).
    RepairWheelController& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::RepairWheel);
        EXPECT_TRUE(steps.Until([&] { return steps.IsOpen(); }, 5));
        return view();
    }
    // The same, then until the shell's tap blocker is off.
    RepairWheelController& OpenViewForTaps() {
        OpenView();
        WaitForTaps();
        return view();
    }
    void WaitForTaps() {
        EXPECT_TRUE(steps.Until([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }, 5));
    }

    RepairWheelController& view() { return steps.view(); }
    engine::GameObject& inView(std::string_view path) { return steps.inView(path); }
    engine::Transform& wrench() { return view().WrenchIcon->transform(); }
    engine::GameObject& bolt(int i) { return *view().BoldsInWheel.at(static_cast<std::size_t>(i)); }
    RepairWheelInstrumentController& instrument(engine::GameObject& o) {
        return *o.getComponent<RepairWheelInstrumentController>();
    }
    engine::SpriteRenderer& sprite(engine::GameObject& o) {
        return *o.getComponent<engine::SpriteRenderer>();
    }
    float spriteWidth(const engine::Ref<engine::Transform>& o) {
        return o->gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x;
    }
    engine::AudioSource& source() { return *get(kView).getComponent<engine::AudioSource>(); }
    std::vector<engine::GameObject*> panelBolts() {
        std::vector<engine::GameObject*> out;
        for (const auto& place : view().FreePlaceForBold) {
            out.push_back(place.get());
        }
        return out;
    }

    // --- sounds: an index into the log, and what the view's own source started since then
    std::size_t mark() const { return driver.sounds().size(); }
    std::vector<std::string> ViewClips(std::size_t since = 0) const {
        std::vector<std::string> out;
        for (const engine::SoundEvent& e : driver.sounds().since(since)) {
            if (e.kind == engine::SoundEvent::Kind::Start && e.object == kView) {
                out.push_back(e.clip);
            }
        }
        return out;
    }
    int Starts(std::string_view clip, std::size_t since = 0) const {
        const std::vector<std::string> clips = ViewClips(since);
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // Frames of the starts of that clip on the view's source since the mark.
    std::vector<std::int64_t> StartFrames(std::string_view clip, std::size_t since = 0) const {
        std::vector<std::int64_t> out;
        for (const engine::SoundEvent& e : driver.sounds().since(since)) {
            if (e.kind == engine::SoundEvent::Kind::Start && e.object == kView && e.clip == clip) {
                out.push_back(e.frame);
            }
        }
        return out;
    }
    std::vector<engine::SoundEvent> EventsSince(std::size_t since) const {
        const auto window = driver.sounds().since(since);
        return {window.begin(), window.end()};
    }
    bool MagicSince(std::size_t since) const {
        const std::vector<std::string> clips = ViewClips(since);
        return std::any_of(clips.begin(), clips.end(),
                           [](const std::string& c) { return c.rfind("MagicSound", 0) == 0; });
    }

    WheelChangeSteps steps{driver};
};

}  // namespace camp::testing
