#pragma once
// The ads bridge's enumerations, all 32 bits wide. What the plugin sends as one of them arrives
// as it came, also a number that names no value.
//
// The plugin's own value names start with an underscore ("_BANNER"), which C++ keeps for the
// compiler: the values here go without it, and Enums::Name gives the plugin's spelling back.

#include <cstdint>
#include <string_view>

namespace Marn::Ads {

// The store a build is for.
enum class StoreType : std::int32_t { GooglePlay = 0, Huawei = 1, Apple = 2 };
// Where the banner sits.
enum class BannerGravity : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5
};
// The app's content rating.
enum class ContentRating : std::int32_t { Children = 0, Teen = 1, Adult = 2 };

}  // namespace Marn::Ads

namespace Marn::Ads::Common {

struct Enums {
    Enums() = delete;

    // The kind of ad a notifier is for.
    enum class EAdUnitType : std::int32_t { BANNER = 0, INTERSTITIAL = 1, REWARD = 2, ERROR = -99 };
    // The network an ad came from: the first number of every notification.
    enum class EAdNetworkType : std::int32_t {
        CROSS_PROMOTION = 0,
        EXCHANGE = 1,
        MARN_ADVERTISING = 2,  // the maker's own network
        ADMOB = 3,
        FACEBOOK = 4,
        KEMBO_ADS = 5,
        ERROR = -99,
    };
    // The price tier of the ad unit: the second number of every notification.
    enum class EAdUnitPrice : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    // The plugin's name of the value: "_BANNER", "_INTERSTITIAL", "_REWARD", "_ERROR"; "" for a
    // number that names none.
    static std::string_view Name(EAdUnitType type);
};

}  // namespace Marn::Ads::Common
