#pragma once
// Every view (kAllViews), each opened from the menu the way the shell opens it, for the tests
// and benchmarks that draw every view.

#include <string>

#include "engine/scene/game_object.h"
#include "engine/testing/driver.h"
#include "game/Controllers/MainController.h"
#include "game/Core/ViewsType.h"

namespace camp::testing {

// The path of a view's root under the shell.
inline std::string ViewPath(ViewsType view) {
    return view == ViewsType::MainMenu ? "Main/MainMenu" : "Main/" + std::string(ToString(view)) + "(Clone)";
}

// Starts the switch from the menu to `view` (the menu itself: nothing to switch), on a driver
// with the main scene loaded.
inline void StartSwitchTo(engine::testing::Driver& driver, ViewsType view) {
    if (view != ViewsType::MainMenu) {
        driver.get("Main").getComponent<MainController>()->NextViewInstantiate(driver.get("Main/MainMenu"),
                                                                               view);
    }
}

// Plays frames until the view is there, then `seconds` more.
inline void WaitForView(engine::testing::Driver& driver, ViewsType view, double seconds) {
    const std::string path = ViewPath(view);
    driver.runUntil([&] { return driver.find(path) != nullptr; }, 20);
    driver.seconds(seconds);
}

inline void OpenView(engine::testing::Driver& driver, ViewsType view, double seconds) {
    StartSwitchTo(driver, view);
    WaitForView(driver, view, seconds);
}

}  // namespace camp::testing
