#pragma once
// The kite view on the whole game, opened from a kept map as the map opens it, with helpers to
// reach its stages: the choice, each rail, the turn, the panel and each stage of the dressing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/quaternion.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Kite/ItemController.h"
#include "game/Controllers/Kite/KiteController.h"
#include "game/Controllers/Kite/KiteExampleController.h"
#include "game/Controllers/Kite/RailController.h"
#include "support/GameTest.h"

namespace camp::testing {

class KiteViewTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/Kite(Clone)";
    static constexpr std::string_view kMapView = "Main/Map(Clone)";

    explicit KiteViewTest(engine::testing::DriverOptions options = {}) : GameTest(options) {}

    // A kept map first (the shell makes it), then the view, asked for by that map.
    KiteController& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        EXPECT_GE(driver.runUntil([&] { return find(kMapView) != nullptr && !shell().isChangingLevel; }), 0);
        shell().NextViewInstantiate(get(kMapView), ViewsType::Kite);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }), 0);
        madeAt = scene().frame();
        return view();
    }
    // Until the screen is clear and takes taps again.
    void WaitForTaps() {
        EXPECT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);
    }
    // Open, and run until the examples may be chosen (and taps reach them).
    KiteController& OpenForTheChoice() {
        KiteController& v = OpenView();
        EXPECT_GE(driver.runUntil([&] { return v.isCanClicked; }, 10), 0);
        WaitForTaps();
        return v;
    }

    KiteController& view() { return *get(kView).getComponent<KiteController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::Transform& example(std::string_view name) {
        return inView("Examples/" + std::string(name)).transform();
    }
    engine::Transform& realKite(std::string_view name) {
        return inView("Kites/" + std::string(name)).transform();
    }
    kite::ItemController& stick() { return *view().Item; }
    engine::Transform& stickAt() { return stick().transform(); }
    kite::KiteExampleController& exampleController(std::string_view name) {
        return *example(name).gameObject().getComponent<kite::KiteExampleController>();
    }
    std::vector<kite::RailController*> rails(std::string_view name) {
        std::vector<kite::RailController*> out;
        for (const auto& rail : exampleController(name).Railds) {
            out.push_back(rail.get());
        }
        return out;
    }

    // Taps the example and runs until its first rail is offered and the stick can be taken.
    void Choose(std::string_view name) {
        ASSERT_TRUE(driver.tap(std::string(kView) + "/Examples/" + std::string(name))) << name;
        driver.frames(1);
        ASSERT_TRUE(view().isSelectedKiteExample);
        ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 10), 0);
    }
    // Drags the stick so that, released, it stands at `at` (it hangs beside the finger).
    void DropStickAt(engine::Vector2 at, int frames = 20) {
        ASSERT_TRUE(driver.drag(std::string(kView) + "/Stick", at + engine::Vector2{0.3f, -0.1f}, frames));
        driver.frames(1);
    }
    // Drops the stick on the rail being offered and runs until the next rail is offered, or,
    // after the last one, until the stick is parked.
    void FitRail() {
        kite::RailController* rail = view().SelectedKite->GetFirstFreeRail().get();
        ASSERT_NE(rail, nullptr);
        DropStickAt(rail->transform().position().xy());
        ASSERT_GE(driver.runUntil([&] { return rail->isOpen; }, 10), 0);
    }
    void FitEveryRail() {
        while (view().SelectedKite->GetFirstFreeRail()) {
            ASSERT_GE(driver.runUntil([&] { return stick().isCanMoving; }, 10), 0);
            FitRail();
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
    // Chosen and framed, until the panel has slid in with the materials.
    void ReachTheMaterials(std::string_view name = "DiamondKite") {
        OpenForTheChoice();
        Choose(name);
        FitEveryRail();
        RunUntilPanelIn();
    }
    // Until the panel has slid in (and may be used).
    void RunUntilPanelIn() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanSelectedItem; }, 10), 0);
        RunUntilStill(panel());
    }
    // Runs until the object has stood still for a frame, at most `seconds`.
    void RunUntilStill(engine::Transform& object, double seconds = 5) {
        engine::Vector3 last = object.position();
        driver.frames(1);
        EXPECT_GE(driver.runUntil(
                      [&] {
                          const engine::Vector3 now = object.position();
                          const bool still = now == last;
                          last = now;
                          return still;
                      },
                      seconds),
                  0);
    }
    engine::Transform& panel() { return inView("RightBorder/Panel").transform(); }
    engine::Transform& list() { return *view().ObjectForScrolling; }
    std::string item(int i) {
        return std::string(kView) + "/RightBorder/Panel/List/Item" + std::to_string(i);
    }
    // A tap on an item of the list (a press and release in place).
    void TapItem(int i) {
        ASSERT_TRUE(driver.tap(item(i))) << item(i);
        driver.frames(1);
    }
    // Chooses a material and runs the arrow's swap until the small decorations are offered.
    void ReachTheSmallDecorations(std::string_view name = "DiamondKite") {
        ReachTheMaterials(name);
        TapItem(1);
        RunUntilStill(*view().Arrow);
        ASSERT_TRUE(driver.tap(std::string(kView) + "/RightBorder/BtnArrow"));
        ASSERT_GE(driver.runUntil([&] { return view().isAnimationHint; }, 10), 0);
    }
    void ReachTheLongDecorations(std::string_view name = "DiamondKite") {
        ReachTheSmallDecorations(name);
        TapItem(1);
        TapItem(2);
        RunUntilPanelIn();
    }

    // The spots of the real kite of that name with that name ("Hint" or "Hint2"), in child order.
    std::vector<engine::SpriteRenderer*> spots(std::string_view kite, std::string_view name) {
        std::vector<engine::SpriteRenderer*> out;
        for (engine::Transform* child : realKite(kite).children()) {
            if (child->gameObject().name() == name) {
                out.push_back(child->gameObject().getComponent<engine::SpriteRenderer>());
            }
        }
        return out;
    }

    // Clips the view's own source started at or after `since` (an index into the sound log).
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
    int CountOf(const std::vector<std::string>& clips, std::string_view clip) const {
        int n = 0;
        for (const std::string& c : clips) {
            n += c == clip ? 1 : 0;
        }
        return n;
    }

    std::int64_t madeAt = 0;
};

}  // namespace camp::testing
