#pragma once
// The plugin's Java names, which the bridge reaches it by.

#include <string_view>

namespace Marn::Ads::Common {

struct Utils {
    Utils() = delete;

    // The plugin's main class.
    static constexpr std::string_view MarnAds = "com.marnads.marnplugin.MarnAds";
    // The client interface, which the plugin calls back.
    static constexpr std::string_view IOnClient = "com.marnads.marnplugin.core.IOnClient";
    // The notifier registry class.
    static constexpr std::string_view NotifierAdUnitType = "com.marnads.marnplugin.core.NotifierAdUnitType";
    // The notification interface for one ad kind.
    static constexpr std::string_view IOnNotifier = "com.marnads.marnplugin.core.IOnNotifier";
};

}  // namespace Marn::Ads::Common
