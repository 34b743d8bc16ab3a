#pragma once
// The names of the messages the engine repair view's objects send each other, written once so
// that the sender and the receiver's table cannot drift apart.

#include <string_view>

namespace camp::motor {

// To the view's controller.
inline constexpr std::string_view kHoodOpened = "HoodOpened";
inline constexpr std::string_view kHoodClosed = "HoodClosed";
inline constexpr std::string_view kLetGoBrokenDetailAction = "LetGoBrokenDetailAction";  // the part
inline constexpr std::string_view kClickBtnBackAction = "ClickBtnBackAction";
inline constexpr std::string_view kClickKey = "ClickKey";

// To a part slot, from its broken part.
inline constexpr std::string_view kStartMovingBrokenDetail = "StartMovingBrokenDetail";
inline constexpr std::string_view kStopMovingBrokenDetail = "StopMovingBrokenDetail";
inline constexpr std::string_view kLetGoBrokenDetail = "LetGoBrokenDetail";  // the part

// The view object the parts find their controller on.
inline constexpr std::string_view kViewObject = "RepairMotor(Clone)";

}  // namespace camp::motor
