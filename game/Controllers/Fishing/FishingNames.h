#pragma once
// The names the fishing view's code and its template share: the view's object, the messages
// its objects send to the controller (spelt as the controller's methods), tags and objects.

#include <string_view>

namespace camp::fishing {

inline constexpr std::string_view kViewName = "Fishing(Clone)";

inline constexpr std::string_view kClickBtnBack = "ClickBtnBack";
inline constexpr std::string_view kClickBtnHidePanel = "ClickBtnHidePanel";
inline constexpr std::string_view kSelected = "Selected";
inline constexpr std::string_view kSelectedItem = "SelectedItem";
inline constexpr std::string_view kTapped = "Tapped";

// Category icons on the main panel, choice icons on the second one.
inline constexpr std::string_view kSelectionTag = "Selection";
inline constexpr std::string_view kItemTag = "Item";

// Every ship's hook is named so: a fish bites on a contact with it.
inline constexpr std::string_view kHookName = "Hook";

// What a tap on the water does, once the panels are gone.
inline constexpr std::string_view kThrowheFishingRod = "ThrowheFishingRod";

}  // namespace camp::fishing
