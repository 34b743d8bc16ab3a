#pragma once
// The tent view on the whole game, opened from the camp map as the map's tent spot opens it,
// with helpers to play its phases and to read what it played.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Map/MapFixture.h"
#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "engine/scene/message.h"
#include "game/Controllers/Tent/TentController.h"
#include "game/Controllers/Tent/TentItemController.h"

namespace camp::testing {

class TentTest : public MapTest {
protected:
    static constexpr std::string_view kView = "Main/Tent(Clone)";
    static constexpr std::string_view kInstrument = "Main/Tent(Clone)/TopView/PanelInstruments/Instument";
    static constexpr std::string_view kFoldedTent = "Main/Tent(Clone)/SideView/Tent1";
    static constexpr std::string_view kMusic = "Main/Tent(Clone)/BackgroundSound";

    // The map first (the back button returns to it), then the tent as the map opens it.
    // Returns once the shell's fade is over and taps reach the view.
    TentController& OpenView() {
        EnterMapBySwitch();
        WaitForTaps();
        shell().NextViewInstantiate(get(kMap), ViewsType::Tent);
        return WaitForView();
    }
    // The same, the walker walking to the map's tent spot first.
    TentController& OpenViewFromTheSpot() {
        EnterArrivedMap();
        engine::sendMessage(get(kMap), "TappedInView", std::string("Tent"));
        return WaitForView();
    }
    TentController& WaitForView() {
        driver.runUntil([&] { return find(kView) != nullptr; }, 60);
        madeSounds = driver.sounds().size();
        WaitForTaps();
        return view();
    }

    TentController& view() { return *get(kView).getComponent<TentController>(); }
    TentItemController& item() { return *get(kInstrument).getComponent<TentItemController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::Transform& instrument() { return get(kInstrument).transform(); }
    engine::Transform& panel() { return *view().PanelInstruments; }
    engine::Transform& finger() { return view().FingerHint->transform(); }
    bool isFingerShown() { return view().FingerHint->activeSelf(); }
    std::string TentSprite() { return view().TentSideView->sprite(); }

    // A tap on the folded tent; the release has reached it when this returns.
    void TapTent() {
        ASSERT_TRUE(driver.tap(kFoldedTent));
        driver.frames(1);
    }
    // Two taps, then until the panel has brought pole 0 in and the ghost is up.
    void OpenTopView() {
        TapTent();
        TapTent();
        ASSERT_GE(driver.runUntil([&] { return view().TopView->activeSelf() && view().isAnimationHint; }, 2),
                  0);
        WaitForPanel();
    }
    // Until the panel has stood still for a frame.
    void WaitForPanel() {
        engine::Vector3 at = panel().position();
        driver.frames(1);
        ASSERT_GE(driver.runUntil(
                      [&] {
                          const bool still = panel().position() == at;
                          at = panel().position();
                          return still;
                      },
                      3),
                  0);
    }

    // Presses the instrument where it lies, drags it over some frames so that it ends at `to`
    // (the pointer rides off it by the type's offset), and lets go there.
    void DropInstrumentAt(engine::Vector2 to, int dragFrames = 20) {
        const engine::Vector2 from = *driver.aimPoint(kInstrument);
        driver.press(from);
        driver.frames(1);
        const engine::Vector2 pointer = to - Offset();
        for (int i = 1; i <= dragFrames; ++i) {
            driver.move(from + (pointer - from) * (static_cast<float>(i) / static_cast<float>(dragFrames)));
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }
    // Where the dragged instrument rides, from the pointer.
    engine::Vector2 Offset() {
        const float a = item().InstType == InstrumentType::Peg ? TentItemController::kPegOffset
                                                               : TentItemController::kKolOffset;
        return {a, -a};
    }

    // Drops the current pole on its ghost and runs until it lies in the tent and the next
    // instrument is on the panel.
    void PlaceKol() {
        const int k = view().countKolInTent;
        DropInstrumentAt(view().KolModels[static_cast<std::size_t>(k)].MoveInTentPosition.xy());
        ASSERT_GE(driver.runUntil([&] { return view().countKolInTent == k + 1; }, 10), 0) << "pole " << k;
        WaitForPanel();
    }
    void PlaceAllKols() {
        for (int k = 0; k < TentController::kKols; ++k) {
            PlaceKol();
        }
    }
    // Drops the current peg right on its target.
    void PlacePeg() {
        const int p = view().countPegInTent;
        DropInstrumentAt(view().PegModels[static_cast<std::size_t>(p)].StartTargerPosition.xy());
        if (p < TentController::kPegs - 1) {
            ASSERT_EQ(view().countPegInTent, p + 1) << "peg " << p;
            WaitForPanel();
        }
    }
    void PlaceAllPegs() {
        for (int p = 0; p < TentController::kPegs; ++p) {
            PlacePeg();
        }
    }
    // Until the finger points at the first peg to drive in.
    void WaitForHammer() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanDown && isFingerShown(); }, 5), 0);
    }
    // Holds a finger down at a point for some frames, then lifts it.
    void Hold(engine::Vector2 at, int frames) {
        driver.press(at);
        driver.frames(frames);
        driver.release();
        driver.frames(1);
    }
    engine::Vector2 PegTarget(int h) {
        return view().PegModels[static_cast<std::size_t>(h)].StartTargerPosition.xy();
    }
    // Drives every peg in, two frames each, once the finger points at it.
    void HammerAllPegs() {
        for (int h = 0; h < TentController::kPegs; ++h) {
            ASSERT_GE(driver.runUntil([&] { return isFingerShown(); }, 3), 0) << "peg " << h;
            Hold(PegTarget(h), 2);
        }
    }
    // Until the side view is back and takes taps again.
    void WaitForSideView() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanCliceckedTent && isFingerShown(); }, 5), 0);
    }
    void PlayToTheHammer() {
        OpenTopView();
        PlaceAllKols();
        PlaceAllPegs();
    }
    void PlayToTheSideViewAgain() {
        PlayToTheHammer();
        WaitForHammer();
        HammerAllPegs();
        WaitForSideView();
    }

    // The clips an object's sources started at or after `since` (an index into the sounds).
    std::vector<std::string> ClipsOf(std::string_view object, std::size_t since) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == object) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }
    std::vector<std::string> ViewClips(std::size_t since) const { return ClipsOf(kView, since); }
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

    // Where the sound log stood when the view was made.
    std::size_t madeSounds = 0;
};

}  // namespace camp::testing
