#pragma once
// The extras plugin's button answers, 32 bits wide. A number the plugin sends that names no
// value arrives as it came.
//
// The plugin's own value names start with an underscore ("_YES"), which C++ keeps for the
// compiler: the values here go without it, and Name gives the plugin's spelling back.

#include <cstdint>
#include <string_view>

namespace Marn::Extra {

enum class EButtonResponse : std::int32_t { YES = 0, NO = 1, LAITER = 2, ESC = 3 };

// "_YES", "_NO", "_LAITER", "_ESC"; "" for a number that names none.
std::string_view Name(EButtonResponse response);

}  // namespace Marn::Extra
