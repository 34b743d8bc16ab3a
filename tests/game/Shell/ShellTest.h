#pragma once
// The shell with placeholder views, and helpers to watch a switch frame by frame.

#include <string>
#include <vector>

#include "support/AdsPlugin.h"
#include "support/GameTest.h"

namespace camp::testing {

class ShellTest : public GameTest {
protected:
    ShellTest() : GameTest(GameOptions{.driver = {}, .placeholderViews = true}) {}

    engine::GameObject& menu() { return get("Main/MainMenu"); }
    PlaceholderViewController& placeholder(std::string_view name) {
        return *get(name).getComponent<PlaceholderViewController>();
    }

    // Frames until the predicate holds (-1 when not within 30 s).
    template <class Pred>
    int framesUntil(Pred pred) {
        return driver.runUntil(pred);
    }
    // Under the engine's colour equality, as the switches themselves test it.
    int framesUntilAlpha(float alpha) {
        return framesUntil([&] { return shell().BackgroundBlack->color() == engine::Color{0, 0, 0, alpha}; });
    }
    int framesUntilBlack() { return framesUntilAlpha(1.0f); }
    int framesUntilClear() { return framesUntilAlpha(0.0f); }
    // A switch's fade ends within the colour tolerance, so "clear" may leave a trace of alpha.
    int framesUntilDarkening() {
        return framesUntil([&] { return fadeAlpha() > 0.001f; });
    }
    // The swap comes in the frame after the one that reached black.
    void untilSwap() {
        framesUntilBlack();
        driver.frames(1);
    }
    // Opens a view from the menu and waits until the screen is clear again.
    void open(ViewsType type) {
        shell().NextViewInstantiate(menu(), type);
        untilSwap();
        framesUntilClear();
    }
    int finishSounds(std::size_t since = 0) {
        int n = 0;
        for (const std::string& clip : driver.clipsStarted(since)) {
            n += clip.rfind("FinishSound", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    int interstitials() { return AdsRequestCount(FakeOf(scene()), "InterstitialShow"); }
    int childrenOfMain() { return get("Main").transform().childCount(); }
};

}  // namespace camp::testing
