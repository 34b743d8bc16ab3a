#pragma once
// The names the campfire view's code and its template share: the view's object, the drop
// zones, the tags of the notes, and the messages its pieces and buttons send, spelt as the
// controller's methods are.

#include <string_view>

namespace camp::bonfire {

inline constexpr std::string_view kViewName = "Bonfire(Clone)";

// A place in the ring or on the fire place is named as its piece followed by this.
inline constexpr std::string_view kPlaceSuffix = "Example";
// The drop zones: the ring for the stones, the fire place for the logs, the wood for the match.
inline constexpr std::string_view kStoneZone = "StoneExample";
inline constexpr std::string_view kLogZone = "FirewoodsExample";
inline constexpr std::string_view kMatchZone = "FirewoodExample";

// The match box's children the view looks up by name.
inline constexpr std::string_view kDrawerName = "Bottom";
inline constexpr std::string_view kFingerName = "FingerDirection";

// A running note, and one a tap has taken.
inline constexpr std::string_view kNoteTag = "Note";
inline constexpr std::string_view kBusyNoteTag = "BusyNote";

// The side figure that walks with the mother's footsteps.
inline constexpr std::string_view kMotherSideName = "Mother_Side";

inline constexpr std::string_view kRockIsTrigger = "RockIsTrigger";
inline constexpr std::string_view kFirewoodsIsTrigger = "FirewoodsIsTrigger";
inline constexpr std::string_view kClickBtnBack = "ClickBtnBack";
inline constexpr std::string_view kClickBtnNext = "ClickBtnNext";
inline constexpr std::string_view kItemIsUpBaord = "ItemIsUpBaord";
inline constexpr std::string_view kItemIsUp = "ItemIsUp";

}  // namespace camp::bonfire
