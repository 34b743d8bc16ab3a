#pragma once
// The game's one stored setting: "IsEnableMapView", 1 once the camp map has been reached.

#include <string_view>

namespace camp {

class PlayerPrefsController {
public:
    PlayerPrefsController() = delete;

    static constexpr std::string_view kIsEnableMapView = "IsEnableMapView";

    // True when the setting equals 1 (a missing setting reads as 0).
    static bool GetEnambleView();
    static void SetEnambleView(bool value);
};

}  // namespace camp
