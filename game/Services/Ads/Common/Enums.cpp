/*
 * Turns an ad kind into the plugin's own name for it.
 */
#include "game/Services/Ads/Common/Enums.h"

namespace Marn::Ads::Common {

std::string_view Enums::Name(EAdUnitType type) {
    switch (type) {
        case EAdUnitType::BANNER:
            return "_BANNER";
        case EAdUnitType::INTERSTITIAL:
            return "_INTERSTITIAL";
        case EAdUnitType::REWARD:
            return "_REWARD";
        case EAdUnitType::ERROR:
            return "_ERROR";
    }
    // Reached by a number outside the four, such as 7.
    return "";
}

}  // namespace Marn::Ads::Common
