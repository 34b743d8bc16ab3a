#pragma once
// The extras plugin's Java names, which the bridge reaches it by.

#include <string_view>

namespace Marn::Extra::Common {

struct Utils {
    Utils() = delete;

    // The plugin's extras class.
    static constexpr std::string_view MarnExtra = "com.marn.extras.MarnExtra";
    // The client interface, which the plugin calls back.
    static constexpr std::string_view IOnClient = "com.marn.extras.core.IOnClient";
};

}  // namespace Marn::Extra::Common
