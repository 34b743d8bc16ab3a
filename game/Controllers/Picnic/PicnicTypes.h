#pragma once
// What the picnic view's pieces tell each other: the kinds of table items and of wants, the
// names of the controller's messages, and the models the panel's items send with them.
//
// Three names carry the Cyrillic capital Es (U+0421) in place of the Latin C: the enum value
// `TableСloth`, the field `PlaceForTableСloth` and the message "SelectTableСloth". They are
// the system's own names and are matched byte for byte; `PrintTableCloth` is all Latin.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

// What a panel slot carries.
enum class PlateType : std::int32_t {
    TableСloth = 0,
    Plate = 1,
    Wineglass = 2,
    Water = 3,
    Cake = 4,
};

// What a served cake or bottle is wanted as.
enum class TypeWant : std::int32_t {
    Cake = 0,
    Water = 1,
    None = 2,
};

// Messages to PicnicController, by the names of its methods.
namespace picnic_message {
inline constexpr std::string_view kSelectTableСloth = "SelectTableСloth";
inline constexpr std::string_view kArrangePlates = "ArrangePlates";
inline constexpr std::string_view kArrangeWineglass = "ArrangeWineglass";
inline constexpr std::string_view kArrangeWater = "ArrangeWater";
inline constexpr std::string_view kArrangeDish = "ArrangeDish";
inline constexpr std::string_view kShowHint = "ShowHint";
inline constexpr std::string_view kHideHint = "HideHint";
inline constexpr std::string_view kItemOnPlace = "ItemOnPlace";
inline constexpr std::string_view kWantOnPlace = "WantOnPlace";
inline constexpr std::string_view kClickBtnBack = "ClickBtnBack";
}  // namespace picnic_message

// A plate, glass or bottle slot standing on its target.
struct ArrangeModel {
    engine::Ref<engine::GameObject> Object;
};

// The plate of a cake dish that reached the table; its parent is the dish.
struct ArrangeDishModel {
    engine::Ref<engine::GameObject> Object;
};

// Where the pressed item goes and what it looks like.
struct HintModel {
    engine::Vector3 Position;
    std::string Sprite;
};

}  // namespace camp
