#pragma once
// The fishing view on the whole game, opened from the camp map as the map's fishing spot opens
// it, with helpers to play its phases and to read what it played.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Map/MapFixture.h"
#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "game/Controllers/Fishing/FishController.h"
#include "game/Controllers/Fishing/FishingControlController.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingNames.h"

namespace camp::testing {

class FishingTest : public MapTest {
protected:
    static constexpr std::string_view kView = "Main/Fishing(Clone)";
    static constexpr std::string_view kPanel = "Main/Fishing(Clone)/RightBorder/Panel";
    static constexpr std::string_view kComplete = "Main/Fishing(Clone)/RightBorder/BtnHidePanel";
    static constexpr std::string_view kBack = "Main/Fishing(Clone)/LeftBorder/BtnBack";
    // Open water right of the ship once the scene has zoomed out, and left of it.
    static constexpr engine::Vector2 kWaterRight{1.2f, -0.3f};
    static constexpr engine::Vector2 kWaterLeft{-1.3f, -0.6f};

    // The map first (the back button returns to it), then the view as the map opens it.
    // Returns in the frame the view has been made, before its first frame.
    FishingController& OpenView() {
        EnterMapBySwitch();
        WaitForTaps();
        shell().NextViewInstantiate(get(kMap), ViewsType::Fishing);
        driver.runUntil([&] { return find(kView) != nullptr; }, 60);
        madeSounds = driver.sounds().size();
        madeFrame = scene().frame();
        return view();
    }
    // Until the equipment panel has come in and takes taps, the screen clear.
    FishingController& OpenToThePanel() {
        OpenView();
        EXPECT_GE(driver.runUntil([&] { return view().isCanSelectedItem; }, 5), 0);
        WaitForTaps();
        return view();
    }

    FishingController& view() { return *get(kView).getComponent<FishingController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::GameObject& icon(std::string_view category) {
        return get(std::string(kPanel) + "/" + std::string(category));
    }
    engine::GameObject& choice(int i) {
        return get(std::string(kPanel) + "/Panel2/Item " + std::to_string(i + 1));
    }
    std::string IconSprite(std::string_view category) {
        return icon(category).getComponent<engine::SpriteRenderer>()->sprite();
    }
    std::vector<std::string> ChoiceSprites() {
        std::vector<std::string> out;
        for (const auto& item : view().ItemsInPanel2) {
            out.push_back(item->sprite());
        }
        return out;
    }
    engine::Transform& panel() { return *view().Panel; }
    engine::Transform& panel2() { return *view().Panel2; }
    engine::Transform& group() { return *view().ItemForScaling; }
    engine::Transform& hull() { return view().CurrentShip.ShipItself->transform(); }
    engine::Transform& rod() { return view().CurrentShip.FishingRod->transform(); }
    engine::Transform& hook() { return view().CurrentShip.Hook->transform(); }
    engine::Transform& bucket() { return view().CurrentShip.Bucket->transform(); }
    engine::LineRenderer& line() { return *view().Leska; }
    FishController& fish(int i) { return *view().Fishes[static_cast<std::size_t>(i)]; }
    bool TakesTaps() { return view().Control->Collider->isEnabled(); }
    bool IsLineShown() { return line().gameObject().activeSelf(); }

    // A tap on a category icon; its press has reached the view when this returns.
    void TapCategory(std::string_view category) {
        ASSERT_TRUE(driver.tap(std::string(kPanel) + "/" + std::string(category)));
        driver.frames(1);
    }
    // A category tap, then until its choices are out and take taps.
    void OpenCategory(std::string_view category) {
        TapCategory(category);
        ASSERT_GE(driver.runUntil([&] { return view().isCanShowOrHidePanel && view().isCanSelectedItem; }, 3),
                  0)
            << category;
    }
    void TapChoice(int i) {
        ASSERT_TRUE(driver.tap(std::string(kPanel) + "/Panel2/Item " + std::to_string(i + 1)));
        driver.frames(1);
    }
    // The first rod, hook and bucket, and until the completion button has come in.
    void Equip() {
        for (const char* category : {"Rods", "Hooks", "Buckets"}) {
            OpenCategory(category);
            TapChoice(0);
        }
        WaitForTheButton();
    }
    void WaitForTheButton() {
        engine::Vector3 at = view().BtnComplete->position();
        driver.frames(1);
        ASSERT_GE(driver.runUntil(
                      [&] {
                          const bool still = view().BtnComplete->position() == at;
                          at = view().BtnComplete->position();
                          return still;
                      },
                      2),
                  0);
    }
    // The completion button's press, and until its message has reached the view.
    void PressComplete() {
        const std::size_t since = driver.sounds().size();
        ASSERT_TRUE(driver.tap(kComplete));
        ASSERT_GE(driver.runUntil([&] { return HasPlayed("BtnComplete", since); }, 1), 0);
    }
    // Until the water takes the first cast.
    void PlayToTheWater() {
        OpenToThePanel();
        Equip();
        PressComplete();
        ASSERT_GE(driver.runUntil([&] { return view().NameForTapped == fishing::kThrowheFishingRod; }, 4), 0);
    }
    // A tap on the water; its press has reached the view when this returns.
    void TapWater(engine::Vector2 at) {
        ASSERT_TRUE(driver.tap(at));
        driver.frames(1);
    }
    // Until the line of the running cast is back and hidden.
    void WaitForTheLine() {
        ASSERT_GE(driver.runUntil([&] { return !IsLineShown(); }, 5), 0);
    }
    // The training cast into empty water, and until the clock runs.
    void PlayToTheClock() {
        PlayToTheWater();
        ParkTheFish();
        TapWater(kWaterRight);
        ASSERT_GE(driver.runUntil([&] { return view().GameResults->activeSelf(); }, 10), 0);
    }

    // Every fish stops swimming and waits far below the screen, where no hook comes.
    void ParkTheFish() {
        for (const auto& f : view().Fishes) {
            f->isMoving = false;
            f->transform().setPosition({-6, -4, -5.5f});
        }
        driver.frames(1);
    }
    // A parked fish put at a point, swimming (so that it bites) without going anywhere.
    FishController& FishAt(int i, engine::Vector2 at) {
        FishController& f = fish(i);
        f.transform().setPosition({at.x, at.y, f.transform().position().z});
        f.isMoving = true;
        return f;
    }

    // The clips started on the view's own source at or after `since` (an index into the sounds).
    std::vector<std::string> ViewClips(std::size_t since) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == kView) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }
    bool HasPlayed(std::string_view clip, std::size_t since) const {
        for (const std::string& c : ViewClips(since)) {
            if (c == clip) {
                return true;
            }
        }
        return false;
    }
    // The frame of the first start of that clip on the view's source at or after `since`, or -1.
    std::int64_t StartOf(std::string_view clip, std::size_t since = 0) const {
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip &&
                log[i].object == kView) {
                return log[i].frame;
            }
        }
        return -1;
    }
    // Seconds at 60 frames a second, as frames.
    static std::int64_t Frames(double seconds) { return static_cast<std::int64_t>(seconds * 60 + 0.5); }

    // Where the sound log stood, and the frame, when the view was made.
    std::size_t madeSounds = 0;
    std::int64_t madeFrame = 0;
};

}  // namespace camp::testing
