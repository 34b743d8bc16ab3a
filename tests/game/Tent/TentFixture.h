#pragma once
// The tent view on the whole game, opened from the map as the map's tent spot does, with
// helpers to play its phases and to read what it played.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "engine/input/pointer.h"
#include "game/Controllers/Tent/TentController.h"
#include "game/Controllers/Tent/TentItemController.h"
#include "support/GameTest.h"

namespace camp::testing {

class TentTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/Tent(Clone)";
    static constexpr std::string_view kMap = "Main/Map(Clone)";
    static constexpr std::string_view kInstrument = "Main/Tent(Clone)/TopView/PanelInstruments/Instument";
    static constexpr std::string_view kFoldedTent = "Main/Tent(Clone)/SideView/Tent1";

    // The map first (the back button returns to it), then the tent from the map, and the
    // frame the view was made in. Returns once the shell's fade is over.
    TentController& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        driver.runUntil([&] { return find(kMap) != nullptr && fadeAlpha() < 1e-4f; });
        shell().NextViewInstantiate(get(kMap), ViewsType::Tent);
        driver.runUntil([&] { return find(kView) != nullptr; });
        madeAt = scene().frame();
        madeSounds = driver.sounds().size();
        driver.runUntil(
            [&] { return fadeAlpha() < 1e-4f && !shell().BackgroundBlackBoxCollider->isEnabled(); });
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

    void TapTent() {
        ASSERT_TRUE(driver.tap(kFoldedTent));
        driver.frames(1);
    }
    // Two taps, then until the panel has slid in with pole 0 and the ghost is up.
    void OpenTopView() {
        TapTent();
        TapTent();
        ASSERT_GE(driver.runUntil([&] { return view().TopView->activeSelf() && view().isAnimationHint; }, 2),
                  0);
        WaitForPanel();
    }
    // Until the panel stands still where it slides to.
    void WaitForPanel() {
        ASSERT_GE(driver.runUntil([&] { return !IsPanelMoving(); }, 3), 0);
    }
    bool IsPanelMoving() {
        const engine::Vector3 at = panel().position();
        driver.frames(1);
        return panel().position() != at;
    }

    // Presses the instrument where it lies, drags it so that it ends at `to` (the pointer rides
    // below and right of it by the type's offset), and lets go there.
    void DropInstrumentAt(engine::Vector2 to, int dragFrames = 20) {
        const engine::Vector2 from = *driver.aimPoint(kInstrument);
        driver.press(from);
        driver.frames(1);
        const float a = item().InstType == InstrumentType::Peg ? TentItemController::kPegOffset
                                                               : TentItemController::kKolOffset;
        const engine::Vector2 pointer = to - engine::Vector2{a, -a};
        for (int i = 1; i <= dragFrames; ++i) {
            driver.move(from + (pointer - from) * (static_cast<float>(i) / static_cast<float>(dragFrames)));
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }

    // Drops the current pole on its ghost and runs until it lies in the tent.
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
    // Drops the current peg on its target.
    void PlacePeg() {
        const int p = view().countPegInTent;
        DropInstrumentAt(view().PegModels[static_cast<std::size_t>(p)].StartTargerPosition.xy());
        driver.frames(1);
        if (p < TentController::kPegs - 1) {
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
    // Holds the finger at a point for some frames, then lifts it.
    void Hold(engine::Vector2 at, int frames) {
        driver.press(at);
        driver.frames(frames);
        driver.release();
        driver.frames(1);
    }
    // Drives in every peg, two frames each, where the finger points.
    void HammerAllPegs() {
        for (int h = 0; h < TentController::kPegs; ++h) {
            ASSERT_GE(driver.runUntil([&] { return isFingerShown(); }, 3), 0) << "peg " << h;
            Hold(view().PegModels[static_cast<std::size_t>(h)].StartTargerPosition.xy(), 2);
        }
    }
    // Until the side view is back and takes taps again.
    void WaitForSideView() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanCliceckedTent && isFingerShown(); }, 5), 0);
    }
    void PlayToTheSideViewAgain() {
        OpenTopView();
        PlaceAllKols();
        PlaceAllPegs();
        WaitForHammer();
        HammerAllPegs();
        WaitForSideView();
    }

    // The clips the view's own source started at or after `since` (an index into the sounds).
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

    std::int64_t madeAt = 0;
    std::size_t madeSounds = 0;
};

}  // namespace camp::testing
