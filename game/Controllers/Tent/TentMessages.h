#pragma once
// The messages the tent view's objects send to its controller, spelt as the controller's
// methods are.

#include <string_view>

namespace camp::tent {

inline constexpr std::string_view kClickOnTestSideView = "ClickOnTestSideView";
inline constexpr std::string_view kClickBtnBack = "ClickBtnBack";
inline constexpr std::string_view kOnMouseDownItem = "OnMouseDownItem";
inline constexpr std::string_view kOnMouseUpItem = "OnMouseUpItem";
inline constexpr std::string_view kKolMoveToPlace = "KolMoveToPlace";
inline constexpr std::string_view kPegMoveToPlace = "PegMoveToPlace";
inline constexpr std::string_view kHammerMoveToPlace = "HammerMoveToPlace";

// The object names the instrument's behaviour tells apart.
inline constexpr std::string_view kFoldedTentName = "Tent1";
inline constexpr std::string_view kInstrumentName = "Instument";
inline constexpr std::string_view kInstrumentTag = "Instrument";
inline constexpr std::string_view kHintName = "Hint";
inline constexpr std::string_view kViewName = "Tent(Clone)";

}  // namespace camp::tent
