#pragma once
// The names, tags and messages that the wheel change view's controller, its instrument
// behaviour and its template agree on, spelled once.

#include <string_view>

#include "engine/scene/game_object.h"

namespace camp::repair_wheel {

// The view's root, which the instrument behaviour and the back button look up.
inline constexpr std::string_view kViewObject = "RepairWheel(Clone)";

// --- objects the instrument behaviour tells apart by name
inline constexpr std::string_view kJackIconName = "JackIcon";
inline constexpr std::string_view kWrenchName = "WrenchIcon";
inline constexpr std::string_view kArrowsName = "Arrows";
inline constexpr std::string_view kWheelName = "Wheel";
// A bolt of the bolt panel, which the child drags back onto the wheel.
inline constexpr std::string_view kPanelBoltName = "PlaceForBold";
// A bolt of the wheel; met by contact only.
inline constexpr std::string_view kWheelBoltName = "Bold";
// The release rule of an object of this name applies only to a template that holds one.
inline constexpr std::string_view kLoneWrenchName = "Wrench";

// --- the wrench's tags, in the order it wears them, and the panel bolts' tag
inline constexpr std::string_view kUntaggedTag = engine::kUntagged;
inline constexpr std::string_view kWrenchAndArrowTag = "WrenchAndArrow";
inline constexpr std::string_view kWrenchTag = "Wrench";
inline constexpr std::string_view kWrenchForTwistTag = "WrenchForTwist";
inline constexpr std::string_view kFreeBoltTag = "FreeBold";

// --- messages to the controller
inline constexpr std::string_view kClickJackIcon = "ClickJackIcon";
inline constexpr std::string_view kArrowsDown = "ArrowsDown";
inline constexpr std::string_view kArrowsUp = "ArrowsUp";
inline constexpr std::string_view kClickedWrechIcon = "ClickedWrechIcon";
inline constexpr std::string_view kClickedWrech = "ClickedWrech";
inline constexpr std::string_view kWrenchOnBold = "WrenchOnBold";
inline constexpr std::string_view kWrenchOnBold2 = "WrenchOnBold2";
inline constexpr std::string_view kBoldMouseUp = "BoldMouseUp";
inline constexpr std::string_view kChangeWheel = "ChangeWheel";
inline constexpr std::string_view kShowHintForBold = "ShowHintForBold";
inline constexpr std::string_view kClickBtnBack = "ClickBtnBack";

}  // namespace camp::repair_wheel
