/*
 * Turns a button answer into the plugin's own spelling, for text such as log lines.
 */
#include "game/Services/Extra/Common/Enums.h"

namespace Marn::Extra {

std::string_view Name(EButtonResponse response) {
    switch (response) {
        case EButtonResponse::YES:
            return "_YES";
        case EButtonResponse::NO:
            return "_NO";
        case EButtonResponse::LAITER:
            return "_LAITER";
        case EButtonResponse::ESC:
            return "_ESC";
    }
    // Reached for a number outside 0 to 3, such as 7, which the enum can still hold.
    return "";
}

}  // namespace Marn::Extra
