#pragma once
// The campfire view on the whole game, opened from the camp map as the map's campfire spot
// opens it, with helpers to play its stages and to read what it played.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Map/MapFixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/GuitarController.h"
#include "game/Controllers/Bonfire/MatchController.h"
#include "game/Controllers/Bonfire/MathController.h"
#include "game/Controllers/Bonfire/PieceController.h"

namespace camp::testing {

class BonfireTest : public MapTest {
protected:
    using MapTest::MapTest;

    static constexpr std::string_view kView = "Main/Bonfire(Clone)";
    // A dragged piece rides this far from the finger.
    static constexpr engine::Vector2 kHold{-0.15f, 0.2f};
    static constexpr engine::Vector2 kFirePlace{0.02f, -0.42f};

    // The map first (the back button returns to it), then the campfire as the map opens it.
    // Returns in the frame the view has been made, before its first start.
    BonfireController& MakeView() {
        EnterMapBySwitch();
        WaitForTaps();
        shell().NextViewInstantiate(get(kMap), ViewsType::Bonfire);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 10), 0);
        madeFrame = scene().frame();
        madeSounds = driver.sounds().size();
        return view();
    }
    // The same, returning once the shell's fade lets taps through.
    BonfireController& OpenView() {
        MakeView();
        WaitForTaps();
        return view();
    }

    BonfireController& view() { return *get(kView).getComponent<BonfireController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    std::string Stone(int s) { return "Rocks/Stone" + std::to_string(s); }
    std::string Log(int l) { return "Firewoods/Firewood" + std::to_string(l); }
    bonfire::PieceController& piece(std::string_view path) {
        return *inView(path).getComponent<bonfire::PieceController>();
    }
    engine::Transform& match() { return *view().match; }
    bonfire::MathController& carried() {
        return *match().gameObject().getComponent<bonfire::MathController>();
    }
    engine::BoxCollider2D& swipeCollider() { return *view().matchController->CurrentCollider; }
    bonfire::GuitarController& guitar() { return *view().Guitar->getComponent<bonfire::GuitarController>(); }
    engine::AudioSource& crickets() { return *view().ObjectForCriketSound; }

    // Presses the object where a tap would, drags it over some frames so that it rides to
    // `to`, and lets go there; the release has reached the game when this returns.
    void DropAt(std::string_view path, engine::Vector2 to, int dragFrames = 8) {
        const engine::Vector2 from = AimAt(path);
        driver.press(from);
        driver.frames(1);
        const engine::Vector2 finger = to - kHold;
        for (int i = 1; i <= dragFrames; ++i) {
            driver.move(from + (finger - from) * (static_cast<float>(i) / static_cast<float>(dragFrames)));
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }

    // Until the stones have come in and their outline shows.
    void WaitForRocks() {
        ASSERT_GE(
            driver.runUntil([&] { return view().StoneExampleDottedLine->gameObject().activeSelf(); }, 3), 0);
    }
    // Every stone dropped on the ring in turn, then until the logs have come in.
    void PlaceAllStones() {
        WaitForRocks();
        for (int s = 1; s <= BonfireController::kStones; ++s) {
            DropAt(Stone(s), kFirePlace);
        }
        WaitForFirewood();
    }
    void WaitForFirewood() {
        ASSERT_GE(driver.runUntil([&] { return inView("FirePlace/FirewoodPlaces").activeSelf(); }, 4), 0);
    }
    void PlaceAllLogs() {
        for (int l = 1; l <= BonfireController::kLogs; ++l) {
            DropAt(Log(l), kFirePlace);
        }
    }
    // Until the finger sways and the swipe is taken.
    void WaitForFingerHint() {
        ASSERT_GE(driver.runUntil([&] { return swipeCollider().isEnabled(); }, 8), 0);
    }
    void PlayToTheStrike() {
        OpenView();
        PlaceAllStones();
        PlaceAllLogs();
        WaitForFingerHint();
    }
    // Where a tap on the object aims: the middle of its collider, or of the object itself when
    // its collider takes no press now.
    engine::Vector2 AimAt(std::string_view path) {
        const std::string full = std::string(kView) + "/" + std::string(path);
        const auto aim = driver.aimPoint(full);
        return aim ? *aim : get(full).transform().position().xy();
    }
    // A swipe over the swipe collider from its middle, by `by`, over some frames.
    void Swipe(engine::Vector2 by, int frames = 6) {
        const engine::Vector2 from = AimAt("Mathces/MatchStrike");
        driver.press(from);
        driver.frames(1);
        for (int i = 1; i <= frames; ++i) {
            driver.move(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            driver.frames(1);
        }
        driver.release();
        driver.frames(1);
    }
    void WaitForLitMatch() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanMovingMatch; }, 5), 0);
    }
    void PlayToTheLitMatch() {
        PlayToTheStrike();
        Swipe({0.6f, 0});
        WaitForLitMatch();
    }
    // The lit match dropped on the wood, then until the fire burns.
    void LightTheFire() {
        DropAt("Match", kFirePlace);
        ASSERT_GE(driver.runUntil([&] { return view().Fire->activeSelf(); }, 3), 0);
    }
    // Until the guitar has come and the play starts: "BtnNext" shows in that frame.
    void WaitForGuitar() {
        ASSERT_GE(driver.runUntil([&] { return view().BtnNext->activeSelf(); }, 6), 0);
    }
    void PlayToTheGuitar() {
        PlayToTheLitMatch();
        LightTheFire();
        WaitForGuitar();
    }
    // Until the hint shows and taps on the guitar are taken.
    void WaitForHint() {
        ASSERT_GE(driver.runUntil([&] { return view().isCanClicked; }, 6), 0);
    }
    // A tap on the guitar; the press has reached it when this returns.
    void TapGuitar() {
        ASSERT_TRUE(driver.tap(std::string(kView) + "/Guitar"));
        driver.frames(1);
    }

    // Runs frame by frame while the object moves to the goal, each step `speed` a second (the
    // last may be shorter); returns the frames it took to get there, -1 when it did not.
    int FollowMotion(const engine::Transform& object, engine::Vector3 goal, float speed, double seconds = 5) {
        const float step = speed * static_cast<float>(driver.frameTime());
        engine::Vector3 was = object.position();
        const int limit = driver.framesIn(seconds);
        for (int frames = 0; frames < limit; ++frames) {
            if (object.position() == goal) {
                return frames;
            }
            driver.frames(1);
            const float moved = engine::Vector3::distance(was, object.position());
            if (object.position() != goal && std::abs(moved - step) > 1e-5f) {
                ADD_FAILURE() << object.gameObject().name() << " moved " << moved << " in a frame, not "
                              << step;
                return -1;
            }
            was = object.position();
        }
        ADD_FAILURE() << object.gameObject().name() << " never reached " << goal;
        return -1;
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
    // The frame of the first start of that clip on the object at or after `since`, or -1.
    std::int64_t StartOf(std::string_view clip, std::size_t since = 0,
                         std::string_view object = kView) const {
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip &&
                log[i].object == object) {
                return log[i].frame;
            }
        }
        return -1;
    }
    int CountOf(std::string_view clip, std::size_t since = 0) const {
        int n = 0;
        for (const std::string& c : ViewClips(since)) {
            n += c == clip ? 1 : 0;
        }
        return n;
    }

    // The frame the view was made in, and where the sound log stood then.
    std::int64_t madeFrame = 0;
    std::size_t madeSounds = 0;
};

}  // namespace camp::testing
